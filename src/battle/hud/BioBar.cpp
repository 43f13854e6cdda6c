/*
 * Sizes the health sprite to the creature's share of its maximum health and lets the stain follow
 * over aniTime. init has to come first, as it sets the creature and records the full widths that
 * later sizes are multiples of.
 */
#include "battle/hud/BioBar.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/scene/BattleScreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Text.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void BioBar::init(Bio& creature) {
  bio = creature;
  // Read before SetHp below changes the size, so that this is the full width.
  originHPWidth = hp->size.x;
  if (stain) originStainWidth = stain->size.x;
  if (creature.isElite && elitehp) hp->sprite = elitehp;
  SetActiveX(eliteico, creature.isElite);
  SetHp(creature.attr->curHp);
}

void BioBar::SetHp(float curVal, float maxValue, bool noAni) {
  const float old = std::exchange(rate, Clamp01(Ratio(curVal, maxValue)));
  hp->size.x = rate * originHPWidth;
  WriteHealth(text, curVal);
  if (!stain) return;
  if (noAni) {
    stain->size.x = rate * originStainWidth;
  } else if (curAniTime <= 0) {
    // The length is fixed when a shrink begins; a hit during it moves only rate, and with it the
    // stain's end point.
    partLen = (old - rate) * originStainWidth;
    curAniTime = aniTime;
  }
}

void BioBar::OnUpdate() {
  if (!bio) return;
  const bool visible = IsCreatureShown();
  for (const Ref<Component> part : {Ref<Component>(bg), {hp}, {stain}, {text}}) {
    SetActive(part, visible);
  }
  SetActiveX(eliteico, visible && bio->isElite);
  if (curAniTime > 0) ShrinkStain();
}

void BioBar::ShrinkStain() {
  curAniTime = std::max(0.0f, curAniTime - Time::Delta());
  // With a full width of 100, a fall from 0.8 to 0.5 sets partLen to 30; at half time the stain is
  // 50 + 15 = 65 wide. Healing during a shrink can push the sum past the full width, hence the
  // clamp.
  const float width = rate * originStainWidth + partLen * Ratio(curAniTime, aniTime);
  stain->size.x = std::clamp(width, 0.0f, originStainWidth);
}

SceneObject* BioBar::FlyParent() {
  return Globals::gameScene ? Globals::gameScene->screen.NumParent.Get() : nullptr;
}

void BioBar::PlaceFly(SceneObject& fly) { fly.SetPosition(bio->GetPos()); }
void BioBar::SwitchDebug(bool isShow) { SetActiveX(debug, isShow); }

void BioBar::SetDebug(std::string info) {
  SetActive(textdebug, true);
  if (textdebug) textdebug->text = std::move(info);
}

}  // namespace moonleaf
