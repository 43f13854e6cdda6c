/*
 * Counts calls to OnUIUpdate and turns them into a frame rate each time more than a tenth of a
 * second has passed. The constructor builds the label on its own canvas, and later updates only
 * rewrite its text.
 */
#include "framework/log/FpsWatcher.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

constexpr double kUpdateInterval = 0.1;  // seconds
constexpr int kFramesPerRefresh = 30;
constexpr float kFontSize = 14;

Text& MakeReadout() {
  SceneObject& canvas = SceneObject::Create("__FPSCanvas__");
  canvas.Add<Canvas>().sortingOrder = kMaxInt;
  Text& text = SceneObject::Create("FPSText", &canvas).Add<Text>();
  text.SetFontSize(kFontSize);
  text.SetAlignment(TextAnchor::UpperLeft);
  RectTransform& rect = text.Rect();
  rect.SetAnchors({{0, 0}, {0, 0}});
  rect.SetPivot({0, 0});
  rect.SetSize({300, 20});
  rect.SetAnchoredPosition({2, -2});
  return text;
}

}  // namespace

FpsWatcher::FpsWatcher(float sensitivity)
    : Sensitivity(sensitivity), text_(MakeReadout()), lastInterval_(Time::RealNow()) {}

void FpsWatcher::OnUIUpdate() {
  // Taken before the text can change, so the very first rate is shown at once. After that the
  // label waits for every 30th frame.
  const bool incomplete = fpsText_.empty();
  ++frames_;
  if (const double elapsed = Time::RealNow() - lastInterval_; elapsed > kUpdateInterval) {
    // 7 frames in 0.112 seconds give 62.5.
    Value = static_cast<float>(frames_ / elapsed);
    fpsText_ = Format("FPS: {0}", ToInt(Value));
    frames_ = 0;
    lastInterval_ = Time::RealNow();
  }
  if (text_ && (incomplete || Time::FrameCount() % kFramesPerRefresh == 0)) {
    text_->SetText(Format("{0} (mem:{1:F1}MB)", fpsText_, Log::GetMonoUseMemory()));
  }
}

}  // namespace moonleaf
