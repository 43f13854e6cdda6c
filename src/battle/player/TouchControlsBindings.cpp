/*
 * Describes both controls by name, so that their scene references can be set and their show and
 * hide methods called without C++ access to the classes.
 */
#include "battle/player/TouchControls.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

const auto kJoystickEx = Describe<JoystickEx, Joystick>("JoystickEx")
                             .Field("displayRect", &JoystickEx::displayRect)
                             .Field("cg", &JoystickEx::cg)
                             .Method("HideSelf", &JoystickEx::HideSelf)
                             .Method("ShowSelf", &JoystickEx::ShowSelf);

// Calling isPressDown by name uses up the press just as a C++ call does, whereas pressHeld can be
// read repeatedly.
const auto kJumpButton = Describe<JumpButton, Component>("JumpButton")
                             .Field("nornal", &JumpButton::nornal)
                             .Field("press", &JumpButton::press)
                             .Field("cg", &JumpButton::cg)
                             .Property("pressHeld", &JumpButton::pressHeld)
                             .Method("isPressDown", &JumpButton::isPressDown)
                             .Method("HideSelf", &JumpButton::HideSelf)
                             .Method("ShowSelf", &JumpButton::ShowSelf);

}  // namespace
}  // namespace moonleaf
