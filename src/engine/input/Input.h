// What the player's keys, gamepad and fingers do in this frame.
//
// Devices, tests and the driver all report through the same functions, and a report takes effect
// when the next frame begins. A key pressed and released between two frames is held for one.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace moonleaf {

enum class Key {
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  Space,
  PadLeft,
  PadRight,
  PadUp,
  PadDown,
  PadJump
};

// A finger is on the screen from its Down to its Up, and moves only in between. The mouse is a
// finger while its left button is held.
struct Touch {
  enum class Phase { Down, Move, Up };

  int finger = 0;
  Phase phase = Phase::Down;
  Vec2 position;  // Screen coordinates.
};

// A turn of the mouse wheel, in notches; y is positive away from the player.
struct WheelTurn {
  Vec2 notches;
  Vec2 position;
};

class Input {
 public:
  static constexpr int kMouseFinger = -1;

  // "Horizontal" or "Vertical": from -1 to 1, right and up being positive. Other names throw.
  static float GetAxis(std::string_view name);
  // "Jump". Other names throw.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  // In the order in which they happened.
  static std::span<const Touch> Touches();
  static std::optional<WheelTurn> Wheel();
  // Where the mouse was last seen, pressed or not.
  static std::optional<Vec2> Mouse();

  // "Left", "Right", "Up", "Down" or "Space".
  static std::optional<Key> KeyNamed(std::string_view name);
  static void ReportKey(Key key, bool down);
  static void ReportStick(Vec2 tilt);
  // Reporting a finger down again moves it.
  static void ReportFinger(int finger, Vec2 position, bool down);
  static void ReportWheel(WheelTurn turn);

  static void BeginFrame();
};

}  // namespace moonleaf
