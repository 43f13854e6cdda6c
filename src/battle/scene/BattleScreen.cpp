#include "battle/scene/BattleScreen.h"

#include "engine/animation/UiTween.h"
#include "engine/ui/CanvasGroup.h"

namespace moonleaf {

void BattleScreen::PlayHurtBox() {
  if (!HurtBox) return;
  Tween::KillAll(*HurtBox);
  HurtBox->alpha = 1;
  UiTween::Fade(*HurtBox, 0, 0.2f).SetDelay(0.3f);
}

}  // namespace moonleaf
