/*
 * Holds the skills and scroll books of the run, rebuilds them from the store and saves them after
 * each gain. Stored skills pass the study rules again on their way in, while books are rebuilt
 * from their level rows. The worn weapon's skill shares the bag but is filtered out on saving,
 * since it is derived from the equipment each time. Learning goes one step further than adding: it
 * compares the hero's maximum health before and after, and heals the difference.
 */
#include "battle/scene/SkillBag.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/NoodlesBook.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Clearing.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/scene/StoredLists.h"
#include "engine/core/Convert.h"
#include "framework/log/Log.h"
#include "framework/settings/TableText.h"
#include "framework/ui/I18N.h"

namespace moonleaf {

void SkillBag::InitSkill() {
  allSkill_.clear();
  for (const NinjutsuSetting& row : NinjutsuSettings::GetAll()) {
    allSkill_.push_back(std::make_shared<Skill>(row));
  }
}

void SkillBag::ReadSkillBag() {
  curSkillBag.clear();
  // Comes after the clearing, which would drop the weapon's skill, and before the stored skills,
  // so that skill is already in the bag when they are checked.
  RealyWeaponSpecialEffect();
  for (const int id : StoredLists::ReadIds(RunSave::SkillBag.Get())) {
    const SkillPtr skill = Skill::FromId(id);
    if (skill) Readmit(skill, "出现了不符合规则的技能列表存档！");
  }
}

void SkillBag::Readmit(const SkillPtr& skill, std::string_view refusal) {
  // Checked against the bag as filled so far, so the stored order matters. A refused skill is only
  // logged and the others still load.
  if (CheckCanStudy(*skill, {}, true)) {
    curSkillBag.push_back(skill);
  } else {
    Log::Warning(refusal);
  }
}

void SkillBag::RealyWeaponSpecialEffect() {
  constexpr int kWeaponSlot = 1;
  const EquipmentSetting* worn = EquipmentSettings::Get(Globals::GetWearEquipID(kWeaponSlot));
  const auto* power = worn ? WeaponSpecialPowerSettings::Get(worn->ArmsType) : nullptr;
  if (!power) return;
  // These attributes belong to the run and not to the hero, so they carry over when the hero is
  // made anew for the next room.
  AttrTypeGroup& attr = *scene_.run.curPlayerAttr;
  attr.SpeedFactor = power->SpeedFactor;
  attr.AttackFactor = power->AttackFactor;
  attr.weapon = FromValue<WeaponType>(power->Prefab);

  weaponSkill_ = Skill::FromId(power->SpecialPower);
  if (weaponSkill_) Readmit(weaponSkill_, "出现了不符合规则的武器特殊技能！");
}

void SkillBag::ReadNoodlesBookBag() {
  curNoodlesBookBag.clear();
  for (const auto& [levelId, ranNum] : StoredLists::ReadPairs(RunSave::NoodlesBag.Get())) {
    const GameLevelsSetting* row = GameLevelsSettings::Get(levelId);
    // The store holds just the level id and the random number; the event comes from the table, so
    // a book whose row or event is gone is dropped.
    if (!row || TableText::IsNone(row->ReelEvent)) continue;
    curNoodlesBookBag.push_back(std::make_shared<NoodlesBook>(row->Id, row->ReelEvent, ranNum));
  }
}

void SkillBag::SaveSkillBag() const {
  std::vector<int> ids;
  for (const SkillPtr& skill : curSkillBag) {
    // Compares pointers, not ids: it is this very object that is left out.
    if (skill != weaponSkill_) ids.push_back(skill->Id());
  }
  RunSave::SkillBag.Set(Join(ids, "|"));
}

void SkillBag::SaveNoodlesBookBag() const {
  StoredLists::Pairs books;
  for (const auto& book : curNoodlesBookBag) books.emplace_back(book->levelID, book->ranNum);
  RunSave::NoodlesBag.Set(StoredLists::WritePairs(books));
}

SkillPtr SkillBag::FindCurSkill(int id) const {
  const auto found = std::ranges::find(curSkillBag, id, &Skill::Id);
  return found == curSkillBag.end() ? nullptr : *found;
}

void SkillBag::AddSkill(const SkillPtr& skill) {
  curSkillBag.push_back(skill);
  SaveSkillBag();
  scene_.screen.PlayTip(I18N::Get(skill->config.Name), I18N::Get(skill->config.Description));
}

void SkillBag::LearnSkill(const SkillPtr& skill) {
  // Read before the bag changes, as the gain is the difference between the two maxima. Needs a
  // hero in the room.
  const float before = Calc::GetFinalHpMax(scene_.room.curPlayer.Get());
  AddSkill(skill);
  for (const auto& [attrId, value] : skill->attr) {
    HealGainedHealth(attrId, before, "因技能{0}中增加hp最大值的效果等回血 {1}",
                     I18N::Get(skill->config.Name));
    if (skill->Id() == SkillId::kBandage) scene_.clearing.BindSkill(true);
  }
}

void SkillBag::LearnNoodlesBook(const NoodlesBookPtr& book) {
  const float before = Calc::GetFinalHpMax(scene_.room.curPlayer.Get());
  curNoodlesBookBag.push_back(book);
  SaveNoodlesBookBag();
  for (const auto& [attrId, value] : book->attr) {
    // The note has no {0}, so the source stays empty.
    HealGainedHealth(attrId, before, "因封印卷轴中增加hp最大值的效果回血 {1}");
  }
}

void SkillBag::HealGainedHealth(int attrId, float hpMaxBefore, std::string_view note,
                                std::string_view source) const {
  // Only attributes that raise health lead to a heal; the others are passed over.
  if (attrId != AttrId::Hp && attrId != AttrId::HpPercent) return;
  Player& hero = *scene_.room.curPlayer;
  const float gain = Calc::GetFinalHpMax(&hero) - hpMaxBefore;
  // A maximum that went from 100 to 120 heals 20. One that stayed or fell changes nothing here, so
  // learning never hurts the hero through this path.
  if (gain <= 0) return;
  auto heal = Calc::HurtInfo::ForcedHeal(&hero, hero, gain);
  heal.flyName = "MaxHP";
  heal.battlefield = Format(note, source, heal.value);
  hero.TransformHP(heal);
}

}  // namespace moonleaf
