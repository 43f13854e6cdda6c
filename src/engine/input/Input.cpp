/*
 * Collects reports from outside a frame and serves them to the game as one fixed picture per
 * frame. The Report functions write to `reported`, the getters read only `current`, and BeginFrame
 * copies the first over the second and then clears what belongs to a single frame. Held keys, the
 * stick, the mouse position and the fingers that are down carry over. All of this is global and
 * has no lock, so reports, reads and BeginFrame must not run at the same time.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace moonleaf {
namespace {

using Keys = std::uint32_t;

// A key's enum value is its bit: Left is 0 and A is 4, so those two give 1 + 16 = 17. Keys has
// room for 32 of them.
constexpr Keys SetOf(auto... keys) { return ((Keys{1} << static_cast<int>(keys)) | ...); }

constexpr Keys kLeftKeys = SetOf(Key::Left, Key::A, Key::PadLeft);
constexpr Keys kRightKeys = SetOf(Key::Right, Key::D, Key::PadRight);
constexpr Keys kUpKeys = SetOf(Key::Up, Key::W, Key::PadUp);
constexpr Keys kDownKeys = SetOf(Key::Down, Key::S, Key::PadDown);
constexpr Keys kJumpKeys = SetOf(Key::Space, Key::PadJump);
// A stick at rest is never quite upright.
constexpr float kDeadZone = 0.25f;

struct State {
  Keys held = 0;
  Keys pressed = 0;
  Vec2 stick;
  std::vector<Touch> touches;
  std::optional<WheelTurn> wheel;
  std::optional<Vec2> mouse;
};

State reported;
State current;
std::map<int, Vec2> fingersDown;

// `pressed` counts too, because a quick release has already cleared the bit in `held`.
bool IsHeld(Keys keys) { return ((current.held | current.pressed) & keys) != 0; }

float Axis(Keys negative, Keys positive, float tilt) {
  // Rescales what lies beyond the dead zone, so that the value starts at 0 and does not jump: a
  // tilt of 0.625 gives 0.375 / 0.75 = 0.5. Keys then add or subtract a whole 1, and opposite keys
  // cancel out.
  const float stick = Sign(tilt) * std::max(std::abs(tilt) - kDeadZone, 0.0f) / (1 - kDeadZone);
  return std::clamp(stick + IsHeld(positive) - IsHeld(negative), -1.0f, 1.0f);
}

Keys KeysOfButton(std::string_view name) {
  if (name == "Jump") return kJumpKeys;
  throw std::invalid_argument(fmt::format("There is no button \"{}\"", name));
}

}  // namespace

float Input::GetAxis(std::string_view name) {
  if (name == "Horizontal") return Axis(kLeftKeys, kRightKeys, current.stick.x);
  if (name == "Vertical") return Axis(kDownKeys, kUpKeys, current.stick.y);
  throw std::invalid_argument(fmt::format("There is no axis \"{}\"", name));
}

bool Input::GetButton(std::string_view name) { return IsHeld(KeysOfButton(name)); }
bool Input::GetButtonDown(std::string_view name) { return current.pressed & KeysOfButton(name); }
// The span looks into `current`, so it holds only until the next BeginFrame.
std::span<const Touch> Input::Touches() { return current.touches; }
std::optional<WheelTurn> Input::Wheel() { return current.wheel; }
std::optional<Vec2> Input::Mouse() { return current.mouse; }

std::optional<Key> Input::KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kNames[] = {{"Left", Key::Left},
                                                         {"Right", Key::Right},
                                                         {"Up", Key::Up},
                                                         {"Down", Key::Down},
                                                         {"Space", Key::Space}};
  for (const auto& [known, key] : kNames) {
    if (known == name) return key;
  }
  return std::nullopt;
}

void Input::ReportKey(Key key, bool down) {
  const Keys keys = SetOf(key);
  // Repeated reports of a key that is already down are no new press.
  if (down) reported.pressed |= keys & ~reported.held;
  reported.held = down ? reported.held | keys : reported.held & ~keys;
}

void Input::ReportStick(Vec2 tilt) { reported.stick = tilt; }

void Input::ReportFinger(int finger, Vec2 position, bool down) {
  if (finger == kMouseFinger) reported.mouse = position;
  const auto known = fingersDown.find(finger);
  if (known == fingersDown.end()) {
    // A finger that never went down cannot go up, so each Up has its Down.
    if (!down) return;
    fingersDown[finger] = position;
    reported.touches.push_back({finger, Touch::Phase::Down, position});
    return;
  }
  // Stores the new position and compares the old one. A finger released elsewhere yields a Move
  // and then an Up.
  if (std::exchange(known->second, position) != position) {
    reported.touches.push_back({finger, Touch::Phase::Move, position});
  }
  if (down) return;
  fingersDown.erase(known);
  reported.touches.push_back({finger, Touch::Phase::Up, position});
}

void Input::ReportWheel(WheelTurn turn) {
  // Turns within one frame add up, while the position is that of the latest.
  if (reported.wheel) turn.notches += reported.wheel->notches;
  reported.wheel = turn;
}

void Input::BeginFrame() {
  current = reported;
  reported.pressed = 0;
  reported.touches.clear();
  reported.wheel.reset();
}

}  // namespace moonleaf
