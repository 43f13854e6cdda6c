/*
 * Picks a bullet's look from the skills in the hero's bag. Each skill that kLooks lists replaces
 * the look found before it, and SetAni applies the last one.
 */
#include "battle/weapons/PlayerBullet.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/SkillBag.h"
#include "battle/weapons/Bullet.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

using enum PlayerBullet::EffType;

constexpr std::pair<int, PlayerBullet::EffType> kLooks[] = {
    {SkillId::kFire, Fire},    {SkillId::kInferno, Fire},    {SkillId::kPoison, Poison},
    {SkillId::kVenom, Poison}, {SkillId::kThunder, Thunder}, {SkillId::kStorm, Thunder},
    {SkillId::kFrost, Ice},
};

}  // namespace

void PlayerBullet::InitType() const {
  EffType type = Normal;
  for (const SkillPtr& skill : Globals::gameScene->skills.curSkillBag) {
    for (const auto& [id, look] : kLooks) {
      if (id == skill->Id()) type = look;
    }
  }
  SetAni(type);
}

void PlayerBullet::SetAni(EffType type) const {
  const auto chosen = static_cast<size_t>(type);
  // A look beyond the end of effAni switches all of them off. One beyond an effect list leaves the
  // bullet's effect alone: with three entries, Ice (4) changes nothing.
  for (size_t i = 0; i < effAni.size(); ++i) effAni[i]->SetActive(i == chosen);
  if (chosen < effByBio.size()) bullet->effByBio = effByBio[chosen];
  if (chosen < effByEnv.size()) bullet->effByEnv = effByEnv[chosen];
}

}  // namespace moonleaf
