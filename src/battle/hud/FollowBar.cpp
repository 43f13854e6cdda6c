/*
 * Ties the bar to a creature, passes health on to the two sliders and the number, and each frame
 * shows or hides all three with the creature.
 */
#include "battle/hud/FollowBar.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void FollowBar::init(Bio& creature) {
  bio = creature;
  SetHp(creature.attr->curHp);
  Follow();
}

void FollowBar::SetHp(float curVal, float maxValue, bool /*noAni*/) {
  sliders_.Show(*hpBar, *Stain, curVal, maxValue);
  WriteHealth(text, curVal);
}

void FollowBar::OnUpdate() {
  // Without a creature the parts keep their last visibility.
  if (!bio) return;
  const bool visible = IsCreatureShown();
  SetActive(hpBar, visible);
  SetActive(Stain, visible);
  SetActive(text, visible);
}

}  // namespace moonleaf
