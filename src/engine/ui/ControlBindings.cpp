/*
 * Gives the interface controls their string names, one description per type. Each constant is a
 * chain that names the C++ type and its base, then ties each name to a member pointer, an accessor
 * pair or a function. The constants are built during static initialisation, from top to bottom
 * within the file, so Control comes before Pressable, and Pressable before Button and Toggle.
 */
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace moonleaf {
namespace {

// Both functions are static in the class, so they are described without an instance.
const auto kEventSystem = Describe<EventSystem, Component>("EventSystem")
                              .Static("HitAt", &EventSystem::HitAt)
                              .Static("ScreenPointOf", &EventSystem::ScreenPointOf);

const auto kControl =
    Describe<Control, CanvasPart>("Control").Field("interactable", &Control::interactable);

const auto kPressable =
    Describe<Pressable, Control>("Pressable").Field("feedback", &Pressable::feedback);

const auto kButton = Describe<Button, Pressable>("Button").Field("onClick", &Button::onClick);

// `isOn` goes through the accessor pair, so a write runs SetIsOn, while `whenOn` and `whenOff` are
// plain members.
const auto kToggle = Describe<Toggle, Pressable>("Toggle")
                         .Field("whenOn", &Toggle::whenOn)
                         .Field("whenOff", &Toggle::whenOff)
                         .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
                         .Field("onValueChanged", &Toggle::onValueChanged)
                         .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);

// The range and the value go through setters, so the slider can react to a write; `fill` and
// `handle` are bound directly.
const auto kSlider = Describe<Slider, Control>("Slider")
                         .Field("fill", &Slider::fill)
                         .Field("handle", &Slider::handle)
                         .Field("minValue", &Slider::MinValue, &Slider::SetMinValue)
                         .Field("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
                         .Field("value", &Slider::GetValue, &Slider::SetValue)
                         .Field("onValueChanged", &Slider::onValueChanged);

// `normalizedPosition` has an accessor pair, unlike the five plain settings above it.
const auto kScrollRect = Describe<ScrollRect, RectMask>("ScrollRect")
                             .Field("content", &ScrollRect::content)
                             .Field("horizontal", &ScrollRect::horizontal)
                             .Field("vertical", &ScrollRect::vertical)
                             .Field("inertia", &ScrollRect::inertia)
                             .Field("elastic", &ScrollRect::elastic)
                             .Field("onValueChanged", &ScrollRect::onValueChanged)
                             .Property("normalizedPosition", &ScrollRect::NormalizedPosition,
                                       &ScrollRect::SetNormalizedPosition)
                             .Method("StopMovement", &ScrollRect::StopMovement);

// Horizontal and Vertical have a getter only, because the tilt comes from the finger and cannot be
// set. The base named is Component; the two handler interfaces of the class are not mentioned.
const auto kJoystick = Describe<Joystick, Component>("Joystick")
                           .Field("background", &Joystick::background)
                           .Field("handle", &Joystick::handle)
                           .Field("deadZone", &Joystick::deadZone)
                           .Property("Horizontal", &Joystick::Horizontal)
                           .Property("Vertical", &Joystick::Vertical);

}  // namespace
}  // namespace moonleaf
