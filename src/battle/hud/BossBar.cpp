/*
 * Sums the health of the room's monsters on each running frame and shows it on two sliders and a
 * label, or zeroes them once the pass is clear. The maxima of monsters that are gone stay in the
 * total, so the bar falls instead of rescaling as they die. Clearing the pass empties that memory,
 * so the next count starts afresh.
 */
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
  CurRoom().isPassClear ? ShowCleared() : UpdateInfo();
}

void BossBar::UpdateInfo() {
  float health = 0;
  float maxHealth = 0;
  bool hasElite = false;
  for (const Ref<Monster>& monster : CurRoom().curMonsterList) {
    // A monster that is gone cannot be asked for isMaker. If it was a summoned one it was never
    // remembered, so Remember returns an empty Seen that adds nothing.
    if (monster && monster->isMaker) continue;
    const Seen seen = Remember(monster);
    maxHealth += seen.maximum;
    hasElite |= seen.isElite;
    // With two monsters of maximum 100, one gone and the other at 40, the label reads 40/200.
    if (monster) health += monster->attr->curHp;
  }
  SetHp(health, maxHealth);
  ico->SetSprite(hasElite ? eliteIco : normalIco);
  bar->SetSprite(hasElite ? eliteBar : normalBar);
  barBg->SetSprite(hasElite ? eliteBarBg : normalBarBg);
}

// A monster that is gone is dead, and keeps the maximum and the look that it had.
BossBar::Seen BossBar::Remember(const Ref<Monster>& monster) {
  const auto known = std::ranges::find(seen_, monster.Id(), &Seen::id);
  if (!monster) return known == seen_.end() ? Seen{} : *known;
  const Seen now{monster.Id(), Calc::GetFinalHpMax(monster.Get()), monster->isElite};
  if (known == seen_.end()) {
    seen_.push_back(now);
  } else {
    *known = now;
  }
  return now;
}

void BossBar::SetHp(float curVal, float maxValue) {
  sliders_.Show(*hpBar, *Stain, curVal, maxValue);
  text->SetText(Format("{0}/{1}", CeilToInt(curVal), CeilToInt(maxValue)));
}

void BossBar::ShowCleared() {
  seen_.clear();
  sliders_.Stop();
  hpBar->SetValue(0);
  Stain->SetValue(0);
  text->SetText(Format("0/{0}", CeilToInt(hpBar->MaxValue())));
}

}  // namespace moonleaf
