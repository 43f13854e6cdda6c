/*
 * Ties members of the creature components to names in text, through constants that Describe
 * builds. Each description also names a base class, so those of Monster and Player build on Bio.
 * Constants in one source file are initialised from top to bottom, which puts the description of
 * Bio ahead of the two that extend it. The names are plain strings, so renaming a C++ member does
 * not change them.
 */
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/hud/LoopBuff.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// Both the hero and the monsters derive from Bio, so the weapons, rates and points listed here
// belong to either. id and isDead are given as properties, not as fields.
const auto kBio = Describe<Bio, Component>("Bio")
                      .Field("bt", &Bio::bt)
                      .Field("pt", &Bio::pt)
                      .Field("at", &Bio::at)
                      .Field("tt", &Bio::tt)
                      .Field("displayCollider", &Bio::displayCollider)
                      .Field("ShootPoint", &Bio::ShootPoint)
                      .Field("outLine", &Bio::outLine)
                      .Field("rangedWeapon", &Bio::rangedWeapon)
                      .Field("rangedWeaponEx", &Bio::rangedWeaponEx)
                      .Field("meleeWeapon", &Bio::meleeWeapon)
                      .Field("ninjaRangedWeapon", &Bio::ninjaRangedWeapon)
                      .Field("godTime", &Bio::godTime)
                      .Field("BombRate", &Bio::BombRate)
                      .Field("LaserRate", &Bio::LaserRate)
                      .Field("DomainRate", &Bio::DomainRate)
                      .Field("isDeadDestroy", &Bio::isDeadDestroy)
                      .Field("isShowByEliteMode", &Bio::isShowByEliteMode)
                      .Field("isShowByChapterMode", &Bio::isShowByChapterMode)
                      .Property("id", &Bio::id)
                      .Property("isDead", &Bio::isDead)
                      .Method("GetPos", &Bio::GetPos)
                      .Method("IsMonster", &Bio::IsMonster)
                      .Method("SetHP", &Bio::SetHP);

// Adds nothing to the entries of Bio: oldAttr is left out, so this description gives no way to set
// it.
const auto kMonster = Describe<Monster, Bio>("Monster");

// playerValue is not listed, as InitHealthNumber fills it in when the hero starts.
const auto kPlayer = Describe<Player, Bio>("Player")
                         .Field("levelUpAni", &Player::levelUpAni)
                         .Field("reviveAni", &Player::reviveAni)
                         .Field("JumpDownAni", &Player::JumpDownAni)
                         .Field("Shield", &Player::Shield)
                         .Field("loopBuff", &Player::loopBuff)
                         .Field("arrowPoint", &Player::arrowPoint)
                         .Field("skill_01", &Player::skill_01)
                         .Field("skill_02", &Player::skill_02);

const auto kBioAnimation = Describe<BioAnimation, Component>("BioAnimation")
                               .Field("spine", &BioAnimation::spine)
                               .Field("isNeedTurnFace", &BioAnimation::isNeedTurnFace)
                               .Field("isWall", &BioAnimation::isWall);

// bio and bone are not listed, as BioAnimation supplies them.
const auto kSpineAnimation = Describe<SpineAnimation, Component>("SpineAnimation")
                                 .Field("aimBoneName", &SpineAnimation::aimBoneName)
                                 .Field("isFilyX", &SpineAnimation::isFilyX)
                                 .Field("changeColorTime", &SpineAnimation::changeColorTime);

}  // namespace
}  // namespace moonleaf
