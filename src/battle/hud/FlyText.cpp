#include "battle/hud/FlyText.h"

#include "battle/globals/Globals.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/settings/Settings.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

// Seconds.
constexpr float kPopTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kLingerTime = 0.3f;

constexpr float kRise = 0.5f;
constexpr float kFadedSize = 0.7f;
constexpr float kLevelUpRise = 0.8f;  // half of it below the creature's centre
constexpr Vec2 kLevelUpSize{0.45f, 0.55f};
constexpr float kScatter = 0.8f;
constexpr int kScatterDraws = 10;

// It tries for a place clear of the creature itself.
Vec2 DrawOffset() {
  Vec2 offset;
  for (int i = 0; i < kScatterDraws && Length(offset) <= kScatter; ++i) {
    offset = {Random::Looks().Range(-kScatter, kScatter), Random::Looks().Range(0.0f, kScatter)};
  }
  return offset;
}

}  // namespace

void FlyText::Show(std::string_view text, std::string_view pictureKey) {
  if (label) label->text = text;
  const PictureLanguageSetting* row = img ? PictureLanguageSettings::Get(pictureKey) : nullptr;
  if (row) Globals::SetSprite(img.Get(), row->Dir + "/" + row->En + ".png");
  SetActive(img, row != nullptr);
  SetActiveX(mid, row != nullptr);
  Owner().SetLocalScale({});
}

void FlyText::OnStart() {
  Owner().SetLocalScale({});
  const Tween seq = Tween::Sequence(*this);
  if (typeKey == kLevelUp) {
    Owner().Move(kDown * (kLevelUpRise / 2));
    seq.Append(PopUp(kLevelUpRise, kLevelUpSize * scale)).Append(FadeOut());
  } else {
    if (isRandPos) Owner().Move(DrawOffset());
    seq.Append(PopUp(kRise, Vec2(scale))).Append(FadeOut());
    seq.Join(Tween::Scale(Owner(), Vec2(kFadedSize * scale), kFadeTime));
  }
  seq.AppendInterval(kLingerTime).AppendCallback([this] { Owner().Destroy(); });
}

Tween FlyText::PopUp(float rise, Vec2 size) {
  return Tween::Sequence(*this)
      .Append(Tween::Move(Owner(), Owner().Position() + kUp * rise, kPopTime))
      .Join(Tween::Scale(Owner(), size, kPopTime).SetEase(Ease::EaseOutElastic));
}

Tween FlyText::FadeOut() {
  const auto fade = [texts = Owner().GetAllBelow<WorldText>(),
                     pictures = Owner().GetAllBelow<SpriteRenderer>()](float progress) {
    for (WorldText* text : texts) text->color.a = text->outlineColor.a = 1 - progress;
    for (SpriteRenderer* picture : pictures) picture->color.a = 1 - progress;
  };
  return Tween::Progress(*this, kFadeTime, fade);
}

}  // namespace moonleaf
