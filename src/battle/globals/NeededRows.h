// Rows of the settings tables that the code reads by a fixed id or name and cannot do without. The
// packer's audit checks its content for them, and the hot update refuses tables that lack one. A
// row that the code begins to need belongs here too.
#pragma once

#include <string_view>
#include <vector>

#include "battle/combat/Ids.h"
#include "engine/assets/Archive.h"

namespace moonleaf {

// Those read with a fallback, such as ComConfig's patrol and copies, are not needed.
struct NeededRows {
  std::string_view table;
  std::vector<int> ids;
};

// Items that only the scripts know by id, as Lua/Game/Rules.lua numbers them.
namespace ScriptItemId {
inline constexpr int kBlueprint = 10001;
inline constexpr int kStartingWeapon = 100101;
}  // namespace ScriptItemId

inline const NeededRows kNeededRows[] = {
    {"ComConfig",
     {ConfigId::kWaves, ConfigId::kPickUpsShown, ConfigId::kRevive, ConfigId::kAdFree,
      ConfigId::kPrices, ConfigId::kMystery, ConfigId::kArena, ConfigId::kNinjaShuriken}},
    {"Ninjutsu", {SkillId::kCure}},
    // The shop's currencies and the lucky cat's prizes show their names.
    {"Props",
     {ItemId::kCoins, ItemId::kJade, ItemId::kBattleExp, ItemId::kReviveCoin,
      ScriptItemId::kBlueprint, ScriptItemId::kStartingWeapon}},
    {"Equipment", {ScriptItemId::kStartingWeapon}},
};

// The row of Bio that the menus read by its Name.
inline constexpr std::string_view kHeroRowName = "Player";

// Vets the settings tables of a hot update before any is written; for a ZAsync worker: it parses
// into locals and leaves the loaded tables alone. False, with an error naming the table and the
// row, when one of the archive's tables lacks a needed row. A table that the archive does not hold
// is not looked at.
bool HasNeededRows(const Archive::Entries& tables);

}  // namespace moonleaf
