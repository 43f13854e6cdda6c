// The global `Tween`. Wherever it takes an object, one of the object's components will do:
//
//   Tween.Fade(panel, 0, 0.3):SetEase("OutBack"):SetUnscaled():OnComplete(close)
#include "engine/animation/UiTween.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace moonleaf {
namespace {

// What scripts hold: a copy of the handle, not the timeline. Losing it does not stop the tween.
struct ScriptTween : Described, Tween {
  explicit ScriptTween(const Tween& tween) : Tween(tween) {}
};

// An object, given as itself or by a component.
struct Target {
  // Not null once converted, since the conversion rejects anything that has no object.
  SceneObject* object;

  SceneObject& operator*() const { return *object; }
  SceneObject* operator->() const { return object; }
};

}  // namespace

template <>
struct Convert<Tween> {
  static Value To(const Tween& tween) {
    // Each call that returns a tween makes a new script value for the same timeline, which is what
    // lets scripts chain their calls.
    return std::shared_ptr<Described>(std::make_shared<ScriptTween>(tween));
  }
  static void From(const Value& value, Tween& tween, const Resolver*) {
    // A value that is no tween leaves the handle as it was. If that is an empty one, adding it to
    // a sequence does nothing.
    if (const Tween* held = PointerIn<ScriptTween>(value)) tween = *held;
  }
};

template <>
struct Convert<Target> {
  static void From(const Value& value, Target& target, const Resolver*) {
    const auto* component = dynamic_cast<Component*>(value.AsDescribed());
    // A component stands for its owner, so the tweens that take a Target do not know which
    // component was given.
    target.object = component ? &component->Owner() : PointerIn<SceneObject>(value);
    if (!target.object) value.Reject("an object or a component");
  }
};

namespace {

// A graphic fades by itself, and anything else as a group with all below it.
Tween Fade(const Value& target, float alpha, float seconds) {
  // Takes the raw value because a Target would lose the component. A graphic's object, given as
  // itself, therefore fades as a group and not as the graphic.
  if (auto* graphic = dynamic_cast<Graphic*>(target.AsDescribed())) {
    return UiTween::Fade(*graphic, alpha, seconds);
  }
  // The object gains a CanvasGroup if it has none, and the tween belongs to that group. KillAll on
  // the object still finds it, through the component's owner.
  return UiTween::Fade(FromValue<Target>(target)->GetOrAdd<CanvasGroup>(), alpha, seconds);
}

// One number scales both axes.
Tween Scale(Target target, const Value& end, float seconds) {
  // 2 gives (2, 2), while a vector sets each axis by itself.
  const Vec2 scale = end.IsNumber() ? Vec2(FromValue<float>(end)) : FromValue<Vec2>(end);
  return Tween::Scale(*target, scale, seconds);
}

Tween Shake(Target target, float seconds, float strength) {
  // Scripts choose only length and strength. Half a second gives 12 jolts, with the default
  // randomness.
  constexpr float kVibrato = 24;
  return Tween::Shake(*target, seconds, Vec2(strength), kVibrato);
}

Tween Number(Target target, float from, float to, float seconds, std::function<void(float)> set) {
  // Checked here so that the error comes from the script's own call and not from a later frame,
  // when the tween first uses the function.
  if (!set) Value().Reject("a function");
  // The target only ties the tween to a lifetime. The start is fixed at `from`, whatever happens
  // during a delay.
  return Tween::To(
      *target, [from] { return from; }, set, to, seconds);
}

Tween SetEase(ScriptTween& tween, std::string_view name) {
  const std::optional<Ease> ease = EaseByName(name);
  // The next line reads the optional, so this relies on Reject not returning.
  if (!ease) Value(name).Reject("an ease");
  return tween.SetEase(*ease);
}

Tween SetLoops(ScriptTween& tween, int count, bool yoyo) {
  // With yoyo each way counts, so 2 goes there and back once. A negative count still means
  // forever.
  return tween.SetLoops(count, yoyo ? LoopType::Yoyo : LoopType::Restart);
}

// A pointer to a member function carries no default arguments, so the default of true is given
// here.
Tween SetUnscaled(ScriptTween& tween, std::optional<bool> unscaled) {
  return tween.SetUnscaled(unscaled.value_or(true));
}

// Turns a tween function into one that scripts can call, with `End` naming the type to convert to.
// It needs a single function to point to, so the overloaded UiTween::Fade cannot go through it.
template <auto kStart, class End>
Tween OfObject(Target target, End end, float seconds) {
  return kStart(*target, end, seconds);
}

// As OfObject, for tweens of one component. The part is looked up on the object, so a script may
// pass the object or another of its components.
template <auto kStart, class Part, class End>
Tween OfPart(Target target, End end, float seconds) {
  return kStart(target->Require<Part>(), end, seconds);
}

// The static entries launch or kill by object, and the methods act on one tween. SetEase, SetLoops
// and SetUnscaled go through the functions above, which take a name, a flag or nothing in place of
// the C++ arguments. SetTimeScale is not offered to scripts.
const auto kTween = Describe<ScriptTween>("Tween")
                        .Static("Move", OfObject<Tween::Move, Vec2>)
                        .Static("LocalMoveX", OfObject<Tween::LocalMoveX, float>)
                        .Static("LocalMoveY", OfObject<Tween::LocalMoveY, float>)
                        .Static("Rotate", OfObject<Tween::Rotate, float>)
                        .Static("Scale", Scale)
                        .Static("Shake", Shake)
                        .Static("Fade", Fade)
                        .Static("Tint", OfPart<UiTween::Tint, Graphic, Color>)
                        .Static("Fill", OfPart<UiTween::Fill, Image, float>)
                        .Static("Slide", OfPart<UiTween::Slide, Slider, float>)
                        .Static("Scroll", OfPart<UiTween::Scroll, ScrollRect, Vec2>)
                        .Static("AnchoredMove", OfPart<UiTween::AnchoredMove, RectTransform, Vec2>)
                        .Static("Number", Number)
                        .Static("Sequence", [](Target target) { return Tween::Sequence(*target); })
                        .Static("KillAll", [](Target target) { Tween::KillAll(*target); })
                        .Method("SetEase", SetEase)
                        .Method("SetDelay", &Tween::SetDelay)
                        .Method("SetLoops", SetLoops)
                        .Method("SetUnscaled", SetUnscaled)
                        .Method("OnUpdate", &Tween::OnUpdate)
                        .Method("OnComplete", &Tween::OnComplete)
                        .Method("Append", &Tween::Append)
                        .Method("Join", &Tween::Join)
                        .Method("Insert", &Tween::Insert)
                        .Method("AppendInterval", &Tween::AppendInterval)
                        .Method("AppendCallback", &Tween::AppendCallback)
                        .Method("IsActive", &Tween::IsActive)
                        .Method("Kill", &Tween::Kill);

}  // namespace
}  // namespace moonleaf
