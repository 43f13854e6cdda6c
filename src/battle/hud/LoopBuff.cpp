/*
 * Each frame switches the orbs by learned skill, then turns the active children to even angles.
 */
#include "battle/hud/LoopBuff.h"

#include "battle/combat/Skill.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void LoopBuff::OnUpdate() {
  const int shown = CheckBuff(SkillId::kFireOrb, fire) + CheckBuff(SkillId::kIceOrb, ice) +
                    CheckBuff(SkillId::kThunderOrb, thunder);
  if (shown == 0) return;
  for (int place = 0; SceneObject * orb : Owner().Children()) {
    // Half a turn is shared out, as opposite orbs fill the other half: three shown stand at 0, 60
    // and 120 degrees.
    if (orb->Active()) orb->SetLocalRotation(place++ * 360.0f / (2 * shown));
  }
}

bool LoopBuff::CheckBuff(int skillID, Ref<SceneObject> buff) const {
  const bool shows = isCanShow && Skill::Learned(skillID);
  SetActiveX(buff, shows);
  return shows;
}

}  // namespace moonleaf
