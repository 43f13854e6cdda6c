/*
 * Stores attribute values and works out what they are worth when read. Init ties each attribute to
 * its table row and its group, and BindBio tells the group whose numbers it holds. Val then takes
 * the hero's or the monster's path by the group's bioTyoe, so the bonuses are never written back
 * into the stored value.
 */
#include "battle/combat/AttrTypeGroup.h"

#include "battle/combat/NoodlesBook.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/scene/SkillBag.h"
#include "framework/log/Log.h"
#include "framework/settings/TableText.h"

namespace moonleaf {
namespace {

struct Entry {
  int id;
  AttrType AttrTypeGroup::*member;
};

#define MOONLEAF_ATTRIBUTE_ENTRY(id, name) {id, &AttrTypeGroup::name},
// Built from the shared attribute list, so a new entry there is reached by Init, ResetAll and
// SetValue without further code.
constexpr Entry kAll[] = {MOONLEAF_ATTRIBUTES(MOONLEAF_ATTRIBUTE_ENTRY)};
#undef MOONLEAF_ATTRIBUTE_ENTRY

float BonusIn(const auto& bonuses, int id) {
  const float* bonus = bonuses.Find(id);
  return bonus ? *bonus : 0;
}

// Each day's arena favours one kind of weapon.
float ArenaWeaponBonus(const Player* hero) {
  if (!hero || Globals::playMode() != Globals::GamePlayMode::Arena) return 0;
  const int kind = Globals::ArenaWeaponType;
  const std::string& worn = hero->weaponAniNameEnd;
  const bool favoured = (kind == 1 && worn == Player::shuriken) ||
                        (kind == 2 && worn == Player::bow) || (kind == 3 && worn == Player::arrow);
  return favoured ? Globals::ArenaWeaponRate : 0;
}

}  // namespace

float AttrType::Val() const {
  const GameScene* scene = Globals::gameScene.Get();
  // Outside a battle, or before Init has set the group, the bare stored value counts.
  if (!scene || !group_) return value_;
  return group_->bioTyoe == BioType::player ? HeroVal(*scene) : MonsterVal(CurRoom());
}

float AttrType::HeroVal(const GameScene& scene) const {
  float result = value_;
  // Bonuses add up, and a skill that is in the bag twice counts twice: 100 with two bonuses of 10
  // reads as 120. The row's range limits the stored value, not this sum.
  for (const SkillPtr& skill : scene.skills.curSkillBag) result += BonusIn(skill->attr, id_);
  for (const auto& book : scene.skills.curNoodlesBookBag) result += BonusIn(book->attr, id_);
  result += Globals::GetAttrExtVal(id_, 0);
  if (id_ == AttrId::IncreasedDamage) result += ArenaWeaponBonus(CurHero());
  return result;
}

float AttrType::MonsterVal(const Room& room) const {
  const float result = value_ + BonusIn(room.levelAttrExt, id_);
  const Bio* bio = group_->bio.Get();
  if (!bio) return result;
  // A forced value replaces the whole sum. With 100 stored, 20 from the room and 30 for elites, an
  // elite reads 150, but a forced 80 reads 80.
  if (const float* forced = bio->MapAttrExt.Find(id_)) return *forced;
  return bio->isElite ? result + BonusIn(room.elitelevelAttrExt, id_) : result;
}

// Without a row there is no range to keep.
void AttrType::SetVal(float value) {
  if (!config_ || (value >= config_->Min && value <= config_->Max)) {
    value_ = value;
    return;
  }
  const std::string note =
      value > config_->Max ? Format("< Max {0}", config_->Max) : Format("< Min {0}", config_->Min);
  Log::Warning("{0}({1}): new value {2} {3}", config_->Name, config_->NameZH, value, note);
}

void AttrType::ResetVal() { SetVal(config_ ? config_->DefaultValue : 0); }

void AttrType::SetDefaultValue(const AttrTypeGroup& group) {
  config_ = AttrTypeSettings::Get(id_);
  if (!config_) Log::Error("not find {0} for AttrTypeSettings !", id_);
  // Cleared first, because ResetVal goes through the range check: a refused default then leaves 0
  // and not an earlier value.
  value_ = 0;
  ResetVal();
  group_ = &group;
}

void AttrTypeGroup::Init() {
  for (const Entry& entry : kAll) (this->*entry.member).SetDefaultValue(*this);
}

void AttrTypeGroup::ResetAll() {
  for (const Entry& entry : kAll) (this->*entry.member).ResetVal();
}

void AttrTypeGroup::BindBio(Bio& creature) {
  bio = creature;
  bioTyoe = creature.bt;
}

void AttrTypeGroup::SetValue(int id, float val) {
  const auto* entry = std::ranges::find(kAll, id, &Entry::id);
  if (entry == std::end(kAll)) return Log::Warning("attrtype id: {0} not find", id);
  (this->*entry->member).SetVal(val);
}

SkillPtr AttrTypeGroup::FindBuff(int skillId) const {
  const auto found = std::ranges::find(buff, skillId, &Skill::Id);
  return found == buff.end() ? nullptr : *found;
}

AttrMap ReadAttrMap(std::string_view text) {
  AttrMap map;
  for (const auto& [id, value] : TableText::Attributes(text)) map.Set(id, value);
  return map;
}

}  // namespace moonleaf
