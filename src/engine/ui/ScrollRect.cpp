/*
 * Moves a content rectangle behind a fixed view by shifting its anchored position. Dragging, the
 * wheel and coasting each work out a shift, which GetPlay and Allowed measure against the ends
 * from where the content is now, and Shift applies it on the enabled axes only. During a drag the
 * late update records the content's speed, and once the finger is gone Coast carries on with it.
 * The late update ends by comparing boxes, so changes made by other code are reported too.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// Rates at which something fades, per second.
constexpr float kCoastDrag = 2;
constexpr float kOvershootDrag = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityMemory = 25;

constexpr float kRestSpeed = 5;        // pixels a second
constexpr float kRestDistance = 0.5f;  // pixels
constexpr float kWheelStep = 80;       // pixels a notch
constexpr float kRubberGive = 0.55f;

// The share left after that time. At a rate of 12 and 1/60 of a second it is exp(-0.2), about
// 0.82. Shares multiply, so the result hardly depends on the frame rate.
float Remainder(float rate, float seconds) { return std::exp(-rate * seconds); }

// Beyond its ends the content follows ever more reluctantly, and never leaves the view.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
  // A pull of 100 in a view of 55 gives 55 / (1 + 1) = 27.5. The result approaches the view's size
  // but does not reach it.
  const Vec2 given = pull * kRubberGive;
  return given / (1.0f + glm::abs(given) / glm::max(viewSize, 1.0f));
}

}  // namespace

RectTransform& ScrollRect::Content() {
  if (!content && Owner().ChildCount() > 0) content = Owner().Child(0).GetOrAdd<RectTransform>();
  return *content;
}

Vec2 ScrollRect::NormalizedPosition() const {
  const auto [least, most] = GetPlay();
  // Most is the shift that shows the low end. For a content of 300 in a view of 100, resting at
  // its bottom, most is 0 and least is -200, which gives 0; at its top they are 200 and 0, which
  // gives 1.
  return {Ratio(most.x, most.x - least.x), Ratio(most.y, most.y - least.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  const auto [least, most] = GetPlay();
  StopMovement();
  Shift(most + (least - most) * position);
}

void ScrollRect::OnCreate() {
  RectMask::OnCreate();
  if (Owner().ChildCount() > 0) Content();
}

void ScrollRect::OnDisable() {
  // A finger left here would make OnBeginDrag turn away every later drag.
  finger_.reset();
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  if (!finger_) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    const Vec2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
    // A running average that favours recent frames, so one uneven frame before the release does
    // not decide the coasting speed.
    velocity_ = Lerp(speed, velocity_, Remainder(kVelocityMemory, seconds));
  }
  lastPosition_ = content->AnchoredPosition();
  NoticeChange();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (finger_ || !content) return;
  finger_ = event.finger;
  grabbedAt_ = Rect().ScreenToLocal(event.position);
  grabbedFrom_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (finger_ != event.finger || !content) return;
  // Measured from where the drag began, not from the last event, so the give beyond the ends does
  // not add up.
  const Vec2 wanted = grabbedFrom_ + Rect().ScreenToLocal(event.position) - grabbedAt_;
  const Vec2 shift = wanted - content->AnchoredPosition();
  const Vec2 allowed = Allowed(shift);
  Shift(elastic ? allowed + Stretched(shift - allowed, Rect().Size()) : allowed);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (finger_ == event.finger) finger_.reset();
}

void ScrollRect::OnWheel(const PointerEvent& event) {
  if (!content) return;
  // A plain wheel also works a sideways list.
  const Vec2 turn = vertical ? -event.notches : Vec2{event.notches.y - event.notches.x, 0};
  StopMovement();
  // Clamped even when elastic, so the wheel does not overshoot.
  Shift(Allowed(turn * kWheelStep));
}

// In the view's space. Worked out from local places, which a window's tweens do not disturb.
Bounds ScrollRect::ContentBox() const {
  Bounds box = content->Box();
  for (const SceneObject* at = &content->Owner(); at && at != &Owner(); at = at->Parent()) {
    box = {box.min * at->LocalScale() + at->LocalPosition(),
           box.max * at->LocalScale() + at->LocalPosition()};
  }
  return box;
}

ScrollRect::Play ScrollRect::GetPlay() const {
  const Bounds& view = Rect().Box();
  const Bounds box = ContentBox();
  const Vec2 excess = box.Size() - view.Size();
  // Content smaller than the view has a negative excess, and least equals most: one resting place.
  // With a size of 60 in 100 and a pivot of 1, it lies from 40 to 100.
  const Vec2 most = view.min - box.min - glm::min(excess, 0.0f) * content->Pivot();
  return {most - glm::max(excess, 0.0f), most};
}

// The nearest shift that leaves the content within its ends.
Vec2 ScrollRect::Allowed(Vec2 shift) const {
  const auto [least, most] = GetPlay();
  return glm::clamp(shift, least, most);
}

void ScrollRect::Shift(Vec2 shift) {
  content->SetAnchoredPosition(content->AnchoredPosition() + shift * Axes());
}

void ScrollRect::Coast(float seconds) {
  // The shift nearest to none: zero within the ends, otherwise the way back to the end that was
  // passed.
  const Vec2 wayBack = Allowed({});
  Vec2 shift;
  for (const int axis : {0, 1}) {
    const bool isBeyond = std::abs(wayBack[axis]) > kRestDistance;
    velocity_[axis] *= Remainder(isBeyond ? kOvershootDrag : kCoastDrag, seconds);
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
    // Beyond an end, each frame covers a share of the way back; within half a pixel the whole rest
    // is taken at once, so the spring comes to a stop.
    const float spring = isBeyond ? 1 - Remainder(kSpringRate, seconds) : 1;
    shift[axis] = velocity_[axis] * seconds + wayBack[axis] * spring;
  }
  Shift(elastic ? shift : Allowed(shift));
}

void ScrollRect::NoticeChange() {
  const Bounds box = ContentBox();
  if (box == noticedContent_ && Rect().Box() == noticedView_) return;
  // Stored before the event, so a handler that moves the content is noticed in the next late
  // update.
  noticedContent_ = box;
  noticedView_ = Rect().Box();
  onValueChanged(NormalizedPosition());
}

}  // namespace moonleaf
