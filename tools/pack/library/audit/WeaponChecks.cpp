// A monster's weapons as its row and its template name them. A name that leads nowhere would
// leave the creature in its attack for good.
#include <iterator>

#include "Needs.h"
#include "audit/Auditor.h"
#include "audit/TemplateTree.h"
#include "framework/settings/TableText.h"

namespace moonleaf::pack::audit {
namespace {

using namespace needs;

// The places in the list of ranged weapons that the Skill cell names. Without groups the weapons
// take turns, beginning with the first.
std::vector<int> WeaponsNamedBy(std::string_view skill) {
  if (TableText::IsNone(skill)) return {0};
  std::vector<int> named;
  for (const auto& [weapons, weight] : TableText::WeightedEntries(skill)) {
    std::ranges::copy(TableText::Ints(weapons, '-'), std::back_inserter(named));
  }
  return named;
}

// Nothing for a creature without a monster's mind, such as the hero.
std::optional<int> RangedWeaponsOf(const Value& creature) {
  std::optional<int> count;
  ForEachObject(creature, [&](const Value& object) {
    ForEachComponent(object, "Monster", [&](const Value& monster) {
      count = static_cast<int>(monster["rangedWeapon"].AsList().size());
    });
  });
  return count;
}

}  // namespace

void Auditor::CheckCreatureWeapons() {
  const Table* bios = TableOf("Bio");
  if (!bios) return;
  const int skill = bios->Column("Skill"), atkType = bios->Column("AtkType");
  if (std::min(skill, atkType) < 0) return Blame("Setting/Bio.csv", "lacks a column of weapons");
  for (const auto& row : bios->rows) {
    const std::string path = "Monster/" + row.at(1) + ".prefab.json";
    if (!Has(path)) continue;
    const Value creature = FlatTemplateAt(path);
    if (row.at(atkType) != kMeleeAtkType) CheckAttackGroups(row, skill, creature);
    CheckCharges(path, creature);
  }
}

void Auditor::CheckAttackGroups(const std::vector<std::string>& row, int skill,
                                const Value& creature) {
  const std::optional<int> count = RangedWeaponsOf(creature);
  if (!count) return;
  for (const int index : WeaponsNamedBy(row.at(skill))) {
    if (index < 0 || index >= *count) {
      Blame("Setting/Bio.csv", "Skill of row {} names ranged weapon {}, but Monster/{} has {}",
            row[0], index, row.at(1), *count);
    }
  }
}

void Auditor::CheckCharges(const std::string& path, const Value& creature) {
  ForEachObject(creature, [&](const Value& object) {
    ForEachComponent(object, "MeleeWeapon", [&](const Value& weapon) {
      if (weapon["meleeWeaponType"].ToString() != kChargeType) return;
      const ValueList stages = weapon["aniName"].AsList();
      const bool named = std::ranges::all_of(
          stages, [](const Value& stage) { return stage.IsString() && !stage.AsString().empty(); });
      if (stages.size() != kChargeStages || !named) {
        Blame(path, "aniName of a charge must name its {} stages", kChargeStages);
      }
    });
  });
}

}  // namespace moonleaf::pack::audit
