/*
 * Runs a floating text on a single clock: 0.5 seconds of popping up, 0.5 of fading and 0.3 of
 * lingering, after which the object is destroyed. Show fills in the text and the optional picture.
 * OnStart reads typeKey, isRandPos, scale and the label's size once to fix the path, so they must
 * be set before it. OnUpdate then derives position, size and opacity from the age.
 */
#include "battle/hud/FlyText.h"

#include "battle/globals/Globals.h"
#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/camera/CameraAdapter.h"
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
constexpr float kElasticPeak = 1.37f;  // the pop's largest size, of its last
constexpr float kScatter = 0.8f;
constexpr int kScatterDraws = 10;

// It tries for a place clear of the creature itself.
Vec2 DrawOffset() {
  Vec2 offset;
  // Draws again while the offset lies within 0.8: (0.3, 0.4) has length 0.5 and is rejected, (0.7,
  // 0.6) has 0.92 and is kept. After ten draws the last one stands.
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
  // At zero scale nothing is seen until PopUp first sets a size.
  Owner().SetLocalScale({});
}

void FlyText::OnStart() {
  const bool isLevelUp = typeKey == kLevelUp;
  start_ = Owner().Position();
  if (isLevelUp) {
    start_.y -= kLevelUpRise / 2;
  } else if (isRandPos) {
    start_ += DrawOffset();
  }
  rise_ = isLevelUp ? kLevelUpRise : kRise;
  size_ = (isLevelUp ? kLevelUpSize : Vec2(1)) * scale;
  fadedSize_ = isLevelUp ? 1 : kFadedSize;
  KeepInView();
  const auto texts = Owner().GetAllBelow<WorldText>();
  const auto pictures = Owner().GetAllBelow<SpriteRenderer>();
  texts_.assign(texts.begin(), texts.end());
  pictures_.assign(pictures.begin(), pictures.end());
}

// Whole in the view at its highest and largest, along each axis on which it fits.
void FlyText::KeepInView() {
  const CameraAdapter* adapter = Globals::cameraAdapter.Get();
  if (!adapter || !adapter->viewport || !label) return;
  const Bounds view = adapter->viewport->GetBounds();
  const Vec2 half = label->Size() * size_ * (kElasticPeak / 2);
  // The upper limit gives up the rise too, since start_ is where the path begins: with a view from
  // -5 to 5, a half height of 0.5 and a rise of 0.5, start_.y stays from -4.5 to 4.
  const Vec2 low = view.min + half, high = view.max - half - kUp * rise_;
  for (const int axis : {0, 1}) {
    // std::clamp needs low <= high, so an axis too short for the text is left alone.
    if (low[axis] <= high[axis]) start_[axis] = std::clamp(start_[axis], low[axis], high[axis]);
  }
}

void FlyText::OnUpdate() {
  const float before = std::exchange(age_, age_ + Time::Delta());
  // Testing the age before this frame lets a phase finish at exactly 1 when a frame steps over its
  // end: going from 0.48 to 0.52 gives PopUp(1), then FadeOut(0.04).
  if (before < kPopTime) PopUp(Clamp01(age_ / kPopTime));
  if (age_ > kPopTime && before < kPopTime + kFadeTime) {
    FadeOut(Clamp01((age_ - kPopTime) / kFadeTime));
  }
  if (age_ >= kPopTime + kFadeTime + kLingerTime) Owner().Destroy();
}

void FlyText::PopUp(float progress) {
  Owner().SetPosition(start_ + kUp * (rise_ * Eased(Ease::EaseOutQuad, progress)));
  Owner().SetLocalScale(size_ * Eased(Ease::EaseOutElastic, progress));
}

void FlyText::FadeOut(float progress) {
  const float faded = Eased(Ease::EaseOutQuad, progress);
  Owner().SetLocalScale(size_ * Lerp(1.0f, fadedSize_, faded));
  for (WorldText* text : texts_) text->color.a = text->outlineColor.a = 1 - faded;
  for (SpriteRenderer* picture : pictures_) picture->color.a = 1 - faded;
}

}  // namespace moonleaf
