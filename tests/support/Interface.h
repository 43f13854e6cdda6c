// Builds interfaces from JSON, and works them through real pointer events.
#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "support/Frames.h"

namespace moonleaf::test {

// An overlay canvas with those children, after its first frame.
inline SceneObject& MakeCanvas(const std::string& children) {
  const Value source =
      ParseJson(R"({"components": {"Canvas": {}}, "children": {)" + children + "}}");
  SceneObject& canvas = Template("canvas", source, {}).Instantiate();
  RunFrames(1);
  return canvas;
}

// Each of these takes a frame or a few. Points are screen coordinates.
inline void Press(Vec2 point, int finger = 0) {
  Input::ReportFinger(finger, point, true);
  RunFrames(1);
}

inline void Lift(Vec2 point, int finger = 0) {
  Input::ReportFinger(finger, point, false);
  RunFrames(1);
}

inline void Tap(Vec2 point) {
  Press(point);
  Lift(point);
}

inline void Tap(const SceneObject& object) { Tap(EventSystem::ScreenPointOf(object)); }

// Leaves the finger down.
inline void DragFinger(Vec2 from, Vec2 to, int frames = 10) {
  for (int i = 0; i <= frames; ++i) Press(Lerp(from, to, Ratio(i, frames)));
}

}  // namespace moonleaf::test
