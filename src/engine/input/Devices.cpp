/*
 * Translates SDL's events into reports to Input, and picks out the news about the window for the
 * caller. Open sets SDL up, and Poll then empties its queue, passing each event through Report. An
 * event carries only what changed, so the stick, the mouse position and its button are remembered
 * here between events.
 */
#include "engine/input/Devices.h"

#include <SDL.h>

#include <span>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace moonleaf {
namespace {

using Binding = std::pair<int, Key>;

// By their place on the keyboard, whatever its layout.
constexpr Binding kKeyboard[] = {{SDL_SCANCODE_LEFT, Key::Left},  {SDL_SCANCODE_RIGHT, Key::Right},
                                 {SDL_SCANCODE_UP, Key::Up},      {SDL_SCANCODE_DOWN, Key::Down},
                                 {SDL_SCANCODE_A, Key::A},        {SDL_SCANCODE_D, Key::D},
                                 {SDL_SCANCODE_W, Key::W},        {SDL_SCANCODE_S, Key::S},
                                 {SDL_SCANCODE_SPACE, Key::Space}};

constexpr Binding kGamepad[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
                                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
                                {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
                                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
                                {SDL_CONTROLLER_BUTTON_A, Key::PadJump}};

// Each event brings one axis, so the other keeps its last value here.
Vec2 stick;
// In screen coordinates; it is what a turn of the wheel is reported with.
Vec2 mouse;
bool mouseIsDown = false;

// Codes without a binding are ignored. SDL repeats the event while a key is held, so a key can be
// reported as down several times in a row.
void ReportBound(std::span<const Binding> bindings, int code, bool down) {
  for (const auto& [bound, key] : bindings) {
    if (bound == code) Input::ReportKey(key, down);
  }
}

void ReportTilt(const SDL_ControllerAxisEvent& event) {
  // SDL's axes run from -32768 to 32767, so a full tilt to the left comes out slightly below -1.
  const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = tilt;
  // SDL counts downwards, so the sign is turned to make up positive.
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -tilt;
  Input::ReportStick(stick);
}

void ReportMouse(int x, int y) {
  mouse = Display::WindowToScreen(Vec2(x, y));
  // The mouse is passed on as a finger with an id of its own, and also reported while its button
  // is up.
  Input::ReportFinger(Input::kMouseFinger, mouse, mouseIsDown);
}

void ReportTouch(const SDL_TouchFingerEvent& event) {
  // Trackpads have fingers too, but they steer the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's finger ids have 64 bits, so the mask cuts them down before the cast. Positions are
  // fractions of the window from its top: 0.25 down becomes 0.75 of the height.
  Input::ReportFinger(static_cast<int>(event.fingerId & kMaxInt),
                      Vec2(event.x, 1 - event.y) * Screen::Size(), event.type != SDL_FINGERUP);
}

// SDL itself lets go of the keys when the focus goes, and of the buttons of an unplugged gamepad.
void Report(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL's state is 1 for pressed and 0 for released, so one case serves both events.
      return ReportBound(kKeyboard, event.key.keysym.scancode, event.key.state);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ReportBound(kGamepad, event.cbutton.button, event.cbutton.state);
    case SDL_CONTROLLERAXISMOTION:
      return ReportTilt(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id. A gamepad sends its
      // buttons and axes only once it is open.
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouseIsDown = event.button.state;
      return ReportMouse(event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return ReportMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return Input::ReportWheel({{event.wheel.preciseX, event.wheel.preciseY}, mouse});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportTouch(event.tfinger);
  }
}

}  // namespace

void Devices::Open() {
  // Otherwise SDL would also make mouse events out of touches, and each touch would be reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Nothing is typed, and an input method would swallow the letter keys.
  SDL_StopTextInput();
  // The game is playable without gamepads, so failure does not matter.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Devices::WindowNews Devices::Poll() {
  WindowNews news;
  // Empties the whole queue, so if the focus changes more than once, the last change counts.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Report(event);
    if (event.type == SDL_QUIT) news.closed = true;
    // The event is a union, and its window part may be read only for this type.
    if (event.type != SDL_WINDOWEVENT) continue;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
  }
  return news;
}

}  // namespace moonleaf
