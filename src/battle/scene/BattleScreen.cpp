/*
 * Passes texts to the toast and the tooltip, flashes the hurt overlay, and redraws the wave bar
 * from the room's BioWave.
 */
#include "battle/scene/BattleScreen.h"

#include "battle/scene/BioWave.h"
#include "battle/scene/Room.h"
#include "engine/animation/UiTween.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/I18N.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/TipInfo.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {

void BattleScreen::PlayTip(const std::string& titleText, const std::string& dscText) {
  if (toastMgr) toastMgr->Toast(tip->Root(), tipParent.Get(), titleText, dscText);
}

void BattleScreen::ShowTipInfo(const std::string& title, const std::string& dsc, Vec2 pos) {
  SetActiveX(tipinfo->Owner().Parent(), true);
  tipinfo->Init(title, dsc, pos);
}

void BattleScreen::HideTipInfo() { SetActiveX(tipinfo->Owner().Parent(), false); }

void BattleScreen::PlayHurtBox() {
  if (!HurtBox) return;
  // A hit during an earlier fade stops that fade and starts over at full strength, held for 0.3
  // seconds.
  Tween::KillAll(*HurtBox);
  HurtBox->alpha = 1;
  UiTween::Fade(*HurtBox, 0, 0.2f).SetDelay(0.3f);
}

void BattleScreen::UpdateWaveBar() {
  const BioWave* waves = scene_.room.bioWave.Get();
  // Without waves the bar goes off, and the return below then keeps the null pointer from being
  // read.
  SetActiveX(WaveBar, waves && waves->wave.size() > 1);
  if (!IsActive(WaveBar)) return;
  // curWaveNum counts released waves, so of three the last is out at 3, and no countdown is left
  // to show.
  const bool isLast = waves->curWaveNum >= std::ssize(waves->wave);
  waveText->SetText(isLast ? I18N::Get("battle_5")
                           : I18N::Get("battle_3", waves->curWaveNum, waves->wave.size()));
  coolText->SetText(I18N::Get("battle_4", CeilToInt(waves->curTime)));
  SetActive(coolText, !isLast);
}

}  // namespace moonleaf
