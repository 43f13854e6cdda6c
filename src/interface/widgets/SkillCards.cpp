/*
 * Fills the skill cards from a skill's setting row. The big card first sets itself up as a small
 * one, then adds description, board and stars. With an end callback it hides these, lets the
 * marquee roll, and reveals them before it reports back; without one it is revealed at once.
 */
#include "interface/widgets/SkillCards.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/TableText.h"
#include "framework/ui/I18N.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/Marquee.h"

namespace moonleaf {

namespace {

std::string IconOf(const NinjutsuSetting& row) { return "Icon/skill/" + row.Icon + ".png"; }
std::string BoardOf(const NinjutsuSetting& row) {
  return "Icon/skillboard/" + row.Staricon + ".png";
}

}  // namespace

void SetSkillIcon(Ref<Image> image, const NinjutsuSetting& row) {
  Globals::SetSprite(image.Get(), IconOf(row));
}

// IconOf and BoardOf build a path from any name, so names of none are sorted out here first.
void LoadCardPictures(const NinjutsuSetting& row) {
  if (!TableText::IsNone(row.Icon)) Globals::LoadSync(IconOf(row));
  if (!TableText::IsNone(row.Staricon)) Globals::LoadSync(BoardOf(row));
}

void SmallSkillItem::Init(SkillPtr shown, Callback onClick) {
  // `shown` is empty after the move; the lines below must read `skill`.
  skill = std::move(shown);
  clickCallback = std::move(onClick);
  title->SetText(I18N::Get(skill->config.Name));
  SetSkillIcon(ico, skill->config);
}

void SmallSkillItem::OnClick() {
  // Without a callback there is no click sound either.
  if (!clickCallback) return;
  Globals::PlayClick();
  Invoke(clickCallback, skill);
}

void BigSkillItem::Init(int index, SkillPtr shown, Callback onClick, Action playOveCallback) {
  SmallSkillItem::Init(std::move(shown), std::move(onClick));
  const NinjutsuSetting& row = skill->config;
  dsc->SetText(I18N::Get(row.Description));
  // Measured after the text is set. With `lineNum` 8 a width of 7.5 is centred and one of 8 is
  // not.
  if (Globals::GetTextWidth(dsc->GetText()) < static_cast<float>(lineNum)) {
    dsc->SetAlignment(TextAnchor::UpperCenter);
  }
  SpineUtil::ResetAni(ani);
  Globals::SetSprite(bg.Get(), BoardOf(row));
  // With Star 3, children 0 to 2 show and the rest are hidden.
  for (int i = 0; i < starContent->ChildCount(); ++i) starContent->Child(i).SetActive(i < row.Star);

  ShowRevealed(!playOveCallback);
  if (playOveCallback) {
    PlayMarqueeAni(index, std::move(playOveCallback));
  } else {
    SetActive(ico, true);
  }
}

void BigSkillItem::ShowRevealed(bool isRevealed) const {
  btn->SetEnabled(isRevealed);
  SetActive(dsc, isRevealed);
  SetActive(bg, isRevealed);
  SetActive(unknow, !isRevealed);
  starContent->SetActive(isRevealed);
}

void BigSkillItem::PlayMarqueeAni(int index, Action done) {
  // Holds its own copy of `done`, as the roll ends after this method has returned. The card is
  // revealed and clickable before `done` runs.
  const auto end = [=, this] {
    ShowRevealed(true);
    done();
  };
  // The title follows the icons as they pass.
  const auto step = [this](const SkillPtr& passing) {
    title->SetText(I18N::Get(passing->config.Name));
  };
  Globals::RandomPlay("slot");
  marquee->Init(skill);
  marquee->Play(static_cast<float>(index), end, step);
}

void BigSkillItem::PlayAni(Action playOver) {
  SpineUtil::ResetAni(ani);
  SpineUtil::PlayAni(ani, "animation", std::move(playOver));
  if (SceneObject* face = Owner().Find("scaleAni")) Tween::Scale(*face, {1.1f, 1.1f}, 0.2f);
  SetActiveX(Owner().Find("scaleAni/board"), true);
}

}  // namespace moonleaf
