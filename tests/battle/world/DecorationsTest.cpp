/*
 * Builds small scenes in code, lets frames or seconds pass, then reads activity and positions.
 * Parts of a map follow the game mode, a strip of pictures wraps round, and a spider crosses its
 * background's box. No prefab is loaded, so the tests set the fields that the components need.
 */
#include "battle/world/Decorations.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/globals/Globals.h"
#include "battle/world/SpiderBg.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"

namespace moonleaf {
namespace {

TEST(MapRoot, ShowsElitePartsOnlyInTheEliteMode) {
  using enum Globals::GamePlayMode;
  for (const auto mode : {Chapter, Elite, Arena}) {
    Globals::playMode() = mode;
    SceneObject& map = SceneObject::Create("map");
    SceneObject& part = SceneObject::Create("part", &map);
    // The part starts in the wrong state for the mode, so a component that did nothing would fail
    // in all three. The null entry ahead of it must be passed over.
    part.SetActive(mode != Elite);
    map.Add<MapRoot>().eliteOnly = {nullptr, part};
    test::RunFrames(1);
    EXPECT_EQ(part.Active(), mode == Elite);
  }
}

TEST(LoopImg, NeverShowsAGap) {
  for (const bool isLeft : {true, false}) {
    const float way = isLeft ? -1 : 1;
    SceneObject& strip = SceneObject::Create("strip");
    for (int i = 0; i < 3; ++i) {
      SceneObject::Create("picture", &strip).SetLocalPosition({-way * 10 * i, 0});
    }
    auto& loop = strip.Add<LoopImg>();
    loop.width = 10;
    loop.rollSpeed = 6;
    loop.isLeft = isLeft;
    test::RunSeconds(2);
    // Two seconds at 6 make 12. Going left, the pictures from 0 and 10 come to -12 and -2, and the
    // first is moved on by three widths, to 18.
    EXPECT_NEAR(strip.Child(0).LocalPosition().x, -way * 18, 0.01f);
    EXPECT_NEAR(strip.Child(1).LocalPosition().x, way * 2, 0.01f);
  }
}

TEST(SpiderBg, CrossesItsWholeBoxHeadFirstAndHidesAfterTheFirstTime) {
  SceneObject& object = SceneObject::Create("background");
  SceneObject& spider = SceneObject::Create("spider", &object);
  auto& background = object.Add<SpiderBg>();
  background.box = object.Add<BoxCollider>();
  background.box->SetSize({8, 4});
  background.Spider = spider;
  test::RunSeconds(2.1);
  EXPECT_FALSE(object.Active());

  std::set<std::pair<bool, bool>> paths;
  for (int i = 0; i < 30; ++i) {
    bool over = false;
    background.Play([&] { over = true; });
    // Read before a frame runs, so Play itself must have put the spider at its start.
    const Vec2 from = spider.Position();
    ASSERT_TRUE(test::RunUntil([&] { return over; }));
    const Vec2 way = spider.Position() - from;
    const bool across = std::abs(way.x) == 8;
    EXPECT_TRUE(across || std::abs(way.y) == 4);
    EXPECT_TRUE(background.box->GetBounds().Contains(spider.Position()));
    EXPECT_NEAR(Dot(-spider.Up(), Normalized(way)), 1, 1e-4f);
    paths.emplace(across, (across ? way.x : way.y) > 0);
  }
  EXPECT_EQ(paths.size(), 4u);
}

}  // namespace
}  // namespace moonleaf
