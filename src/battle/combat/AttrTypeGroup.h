// A creature's numbers. An attribute stores a value within the range of its table row; reading it
// adds whatever bonuses apply at that moment.
#pragma once

#include <string>
#include <vector>

#include "battle/combat/Attributes.h"
#include "battle/combat/CombatTypes.h"
#include "battle/weapons/WeaponType.h"
#include "engine/core/Guid.h"
#include "engine/core/Object.h"

namespace moonleaf {

class GameScene;
class Room;
struct AttrTypeSetting;

struct IDReg {
  int ID;
};

class AttrType {
 public:
  // The hero's gains skills, noodle books and account extras; any other the room's corrections.
  float Val() const;
  // A value outside the row's range is refused with a warning.
  void SetVal(float value);
  void ResetVal();

 private:
  friend class AttrTypeGroup;

  explicit AttrType(IDReg marker) : id_(marker.ID) {}

  void SetDefaultValue(const AttrTypeGroup& group);
  float HeroVal(const GameScene& scene) const;
  float MonsterVal(const Room& room) const;

  const AttrTypeSetting* config_ = nullptr;
  const AttrTypeGroup* group_ = nullptr;
  int id_;
  float value_ = 0;
};

class AttrTypeGroup {
 public:
  AttrTypeGroup() = default;
  AttrTypeGroup(const AttrTypeGroup&) = delete;
  AttrTypeGroup& operator=(const AttrTypeGroup&) = delete;

  // Binds every attribute to its row and gives it its default.
  void Init();
  void ResetAll();
  void BindBio(Bio& creature);
  void SetValue(int id, float val);

  // The first effect with that skill id that the creature is under, or null.
  SkillPtr FindBuff(int skillId) const;

  std::string guid = NewGuid();
  bool isResetTempAttr = false;  // the next creature to take the group starts at full health
  float curHp = 0;
  float shiledCD = 0;      // seconds until the shield toggles
  float SpeedFactor = 1;   // of the worn weapon: divides the attack interval
  float AttackFactor = 1;  // and multiplies the damage of bullets
  WeaponType weapon = WeaponType::Empty;
  Ref<Bio> bio;
  BioType bioTyoe = BioType::player;
  std::vector<SkillPtr> buff;  // the effects that the creature is under

#define MOONLEAF_ATTRIBUTE_MEMBER(id, name) AttrType name{IDReg{id}};
  MOONLEAF_ATTRIBUTES(MOONLEAF_ATTRIBUTE_MEMBER)
#undef MOONLEAF_ATTRIBUTE_MEMBER
};

// Reads "id^value|id^value"; of a repeated id the last value counts.
AttrMap ReadAttrMap(std::string_view text);

}  // namespace moonleaf
