/*
 * Ties text names to the battle's enum values and to one component, through constants at namespace
 * scope that are built as the program starts. No function here has to be called: building each
 * constant is the whole work. They sit in an unnamed namespace, so other code cannot refer to them
 * directly.
 */
#include "battle/combat/CombatTypes.h"
#include "battle/weapons/WeaponType.h"
#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace moonleaf {
namespace {

// The text is written apart from the enumerator, so renaming one leaves the other as it was. Case
// counts too: "Npc" has a capital, "player" has none. A new enumerator needs its own pair here.
const DescribeEnum<BioType> kBioType("BioType", {{"player", BioType::player},
                                                 {"normal", BioType::normal},
                                                 {"boss", BioType::boss},
                                                 {"Npc", BioType::Npc}});

const DescribeEnum<TeamType> kTeamType("TeamType", {{"Neutra", TeamType::Neutra},
                                                    {"Our", TeamType::Our},
                                                    {"Enemy", TeamType::Enemy}});

const DescribeEnum<AtkType> kAtkType("AtkType", {{"melee", AtkType::melee},
                                                 {"ranged", AtkType::ranged},
                                                 {"all", AtkType::all}});

const DescribeEnum<PlatformType> kPlatformType("PlatformType", {{"ground", PlatformType::ground},
                                                                {"air", PlatformType::air}});

const DescribeEnum<HurtType> kHurtType("HurtType", {{"bump", HurtType::bump},
                                                    {"bullet", HurtType::bullet},
                                                    {"fire", HurtType::fire},
                                                    {"poison", HurtType::poison},
                                                    {"thunder", HurtType::thunder},
                                                    {"ice", HurtType::ice}});

// Makes one pair from each entry of the weapon list, so that an entry `X` becomes {"X",
// WeaponType::X}. Text and enumerator cannot drift apart, and a weapon added to the list is named
// here without an edit.
#define MOONLEAF_WEAPON_CONSTANT(name) {#name, WeaponType::name},
const DescribeEnum<WeaponType> kWeaponType("WeaponType",
                                           {MOONLEAF_WEAPON_TYPES(MOONLEAF_WEAPON_CONSTANT)});
#undef MOONLEAF_WEAPON_CONSTANT

// A mark that templates may carry; it does nothing.
class AttrTypeDisplay : public Component {};

const auto kAttrTypeDisplay = Describe<AttrTypeDisplay, Component>("AttrTypeDisplay");

}  // namespace
}  // namespace moonleaf
