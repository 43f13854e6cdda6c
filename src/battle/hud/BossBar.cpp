#include "battle/hud/BossBar.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace moonleaf {

void BossBar::OnUpdate() {
  if (Time::Scale() == 0 || !Globals::gameScene) return;
  Globals::gameScene->room.isPassClear ? ShowCleared() : UpdateInfo();
}

void BossBar::UpdateInfo() {
  float health = 0;
  float maxHealth = 0;
  bool hasElite = false;
  for (const Ref<Monster>& monster : Globals::gameScene->room.curMonsterList) {
    if (!monster || monster->isMaker) continue;
    health += monster->attr->curHp;
    maxHealth += Calc::GetFinalHpMax(monster.Get());
    hasElite |= monster->isElite;
  }
  SetHp(health, maxHealth);
  ico->SetSprite(hasElite ? eliteIco : normalIco);
  bar->SetSprite(hasElite ? eliteBar : normalBar);
  barBg->SetSprite(hasElite ? eliteBarBg : normalBarBg);
}

void BossBar::SetHp(float curVal, float maxValue) {
  sliders_.Show(*hpBar, *Stain, curVal, maxValue);
  text->SetText(Format("{0}/{1}", CeilToInt(curVal), CeilToInt(maxValue)));
}

void BossBar::ShowCleared() {
  sliders_.Stop();
  hpBar->SetValue(0);
  Stain->SetValue(0);
  text->SetText(Format("0/{0}", CeilToInt(hpBar->MaxValue())));
}

}  // namespace moonleaf
