/*
 * Builds a camera from a template on a 4:3 screen and checks its conversions between world and
 * screen, from C++ and from Lua. The design width fills the screen whatever its shape: world x
 * from -5.68 to 5.68 covers 0 to 1024 pixels. Instantiating the template is what sets
 * Globals::cameraAdapter, which the test and the script both use.
 */
#include "framework/camera/CameraAdapter.h"

#include <gtest/gtest.h>

#include "battle/globals/Globals.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Canvas.h"
#include "support/Frames.h"

namespace moonleaf {
namespace {

TEST(CameraAdapter, FillsAnyScreenWithTheDesignWidth) {
  Screen::Resize(1024, 768);
  const Value source = ParseJson(R"({
    "components": {
      "Camera": {},
      "BoxCollider": {"offset": [1, 1]},
      "CameraAdapter": {"main": ".", "viewport": ".", "mainCanvas": "hud"}
    },
    "children": {"hud": {"components": {"Canvas": {}}}}
  })");
  Template("camera", source, nullptr).Instantiate();
  test::RunFrames(1);

  const CameraAdapter& adapter = *Globals::cameraAdapter;
  EXPECT_LT(Distance(adapter.WorldToScreenPoint({5.68f, 0}), {1024, 384}), 0.01f);
  EXPECT_LT(Distance(adapter.ScreenToWorldPoint({0, 384}), {-5.68f, 0}), 0.001f);
  // Half the design height of 6.4 is 3.2, and the screen's 4:3 shape makes the half width about
  // 4.27.
  EXPECT_LT(Distance(adapter.viewport->GetBounds().max, {3.2f * 4 / 3, 3.2f}), 0.001f);
  LuaState().Run(R"(
    local edge = CameraAdapter.designWidth / CameraAdapter.pixelsToUnits / 2
    local point = Globals.cameraAdapter:WorldToScreenPoint({ x = edge, y = 0.0 })
    assert(math.abs(point.x - 1024) < 0.01 and math.abs(CameraAdapter.devHeight - 6.4) < 1e-6)
  )",
                 "Camera");
  // With the canvas in world mode the point comes back unconverted.
  adapter.mainCanvas->SetMode(CanvasMode::World);
  EXPECT_EQ(adapter.WorldToScreenPoint({1, 2}), Vec2(1, 2));
}

}  // namespace
}  // namespace moonleaf
