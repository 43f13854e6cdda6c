/*
 * Checks that the scroll lists place their cells correctly and keep objects only for the entries
 * in view. MakeList builds a view with fixed sizes, a test fills it through Init and ShowList and
 * then scrolls or taps it, and Shown, CountShown and ContentOf read the result from the children
 * of the content. Cells are named from zero, such as "4" or "2-0", while the number that a
 * DataScrollView hands to its render callback starts at one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "interface/widgets/TitleScrollView.h"
#include "support/Interface.h"
#include "support/LuaSuite.h"

namespace moonleaf {
namespace {

using namespace test;
using testing::ElementsAre;

const LuaSuite kFromScripts("interface/widgets/ScrollViewScriptTest.lua");

// Drags start here and the wheel turns here, so the point has to lie over the view that MakeList
// builds.
constexpr Vec2 kMiddle{568, 320};

// A view of 400 x 300 with cells of 100 x 50, and a title 40 high.
template <class List>
List& MakeList(const std::string& component) {
  // The component text is spliced into a JSON object after a comma, so it must be one or more
  // "Name": {...} pairs without a comma at the end. It has to include a ScrollRect, which
  // ContentOf requires.
  return *MakeCanvas(R"(
    "view": {"components": {"RectTransform": {"size": [400, 300]}, )" +
                     component + R"(},
      "children": {"content": {"components": {"RectTransform": {"anchor": "top-left", "size": [400, 300]}}, "children": {
        "cell": {"components": {"RectTransform": {"anchor": "top-left", "size": [100, 50]}, "Image": {}, "Button": {}}},
        "Button": {"active": false, "components": {"RectTransform": {"anchor": "top-left", "size": [400, 40]}, "Image": {}, "Button": {}},
          "children": {"background": {"components": {"RectTransform": {"anchor": "top", "size": [400, 40]}}}}}}}}})")
              .GetBelow<List>();
}

RectTransform& ContentOf(const Component& list) {
  return list.Owner().Require<ScrollRect>().Content();
}

// Inactive children are passed over, so null means that the entry is not on show. A test that
// dereferences the result at once relies on the entry being in view.
SceneObject* Shown(const Component& list, std::string_view name) {
  for (SceneObject* child : ContentOf(list).Owner().Children()) {
    if (child->Active() && child->Name() == name) return child;
  }
  return nullptr;
}

int CountShown(const Component& list) {
  return std::ranges::count_if(ContentOf(list).Owner().Children(), &SceneObject::Active);
}

TEST(DataScrollView, TenThousandEntriesScrollWithOnlyTheVisibleCells) {
  auto& list = MakeList<DataScrollView>(
      R"("ScrollRect": {}, "DataScrollView": {"row": 3, "space": [10, 10]})");
  // One slot more than there are entries, because the numbers run from 1 to 10000 and slot 0 stays
  // unused.
  std::vector<int> renders(10'001);
  int drags = 0;
  list.beginDragCallback = [&] { ++drags; };
  list.Init([&](SceneObject&, int number) { ++renders.at(number); });
  list.ShowList(10'000);
  EXPECT_EQ(list.MaxIndex(), 17);
  EXPECT_EQ(Shown(list, "4")->LocalPosition(), Vec2(110, -60));

  DragFinger(kMiddle, kMiddle + Vec2(0, 100));
  Lift(kMiddle + Vec2(0, 100));
  EXPECT_EQ(drags, 1);
  for (int frame = 0; frame < 900; ++frame) {
    Input::ReportWheel({{0, -3}, kMiddle});
    RunFrames(1);
    ASSERT_LE(CountShown(list), 18);
  }
  // A count of exactly one for each entry shows that scrolling neither skips a line nor renders
  // again a cell that stays in view.
  EXPECT_EQ(std::ranges::count(renders, 1), 10'000);
  EXPECT_LE(ContentOf(list).Owner().ChildCount(), 19);

  list.RollTop();
  RunFrames(1);
  EXPECT_TRUE(Shown(list, "0"));
  list.RollBottom();
  RunFrames(1);
  EXPECT_TRUE(Shown(list, "9999"));
}

TEST(DataScrollView, OnlyAnotherLengthScrollsBack) {
  auto& list = MakeList<DataScrollView>(R"("ScrollRect": {}, "DataScrollView": {})");
  std::vector<int> rendered;
  list.Init([&](SceneObject&, int number) { rendered.push_back(number); });
  list.ShowList(20);
  ContentOf(list).SetAnchoredPosition({0, 50});
  RunFrames(1);
  EXPECT_TRUE(Shown(list, "0"));
  // Cell 0 ends at a depth of 50. At an offset of 50 its edge still touches the view and it stays,
  // and one unit further it goes.
  ContentOf(list).SetAnchoredPosition({0, 51});
  RunFrames(1);
  EXPECT_FALSE(Shown(list, "0"));

  rendered.clear();
  list.ShowList(20);
  // The same length keeps the offset of 51 and renders afresh what is in view, from 51 to 351.
  // That is cells 1 to 7, whose numbers are 2 to 8.
  EXPECT_THAT(rendered, ElementsAre(2, 3, 4, 5, 6, 7, 8));
  rendered.clear();
  list.ShowList(2);
  EXPECT_THAT(rendered, ElementsAre(1, 2));
  list.ShowList(0);
  EXPECT_EQ(CountShown(list), 0);
  // Without entries the content keeps the height of the view instead of shrinking to zero.
  EXPECT_EQ(ContentOf(list).Height(), 300);
}

TEST(DataScrollView, RunsSideways) {
  auto& list = MakeList<DataScrollView>(R"("ScrollRect": {"horizontal": true, "vertical": false},
                                           "DataScrollView": {"dir": "Horizontal", "row": 2})");
  list.Init({});
  list.ShowList(41);
  Input::ReportWheel({{0, -2}, kMiddle});
  RunFrames(1);
  // 41 entries in two rows need 21 columns of 100. Columns fill downwards first, so entry 11 is
  // the second cell of column 5.
  EXPECT_EQ(ContentOf(list).Width(), 2100);
  EXPECT_FALSE(Shown(list, "1"));
  EXPECT_EQ(Shown(list, "11")->LocalPosition(), Vec2(500, -50));
}

TEST(TitleScrollView, FoldsByWholeLinesOfTheGroupsThatHaveATitle) {
  auto& list = MakeList<TitleScrollView>(R"("ScrollRect": {},
      "TitleScrollView": {"row": 3, "space": [0, 2], "titleSpace": [0, 5], "isHideZeroCellTitle": true})");
  std::vector<std::string> heard;
  list.Init(
      {},
      [&](SceneObject* title, SceneObject*, int group, int index) {
        heard.push_back(fmt::format("{}: cell {} {}", title->Name(), group, index));
      },
      [&](int number, bool expanded, SceneObject&) {
        heard.push_back(fmt::format("title {} {}", number, expanded));
      });
  const auto depth = [&](const char* name) { return -Shown(list, name)->LocalPosition().y; };
  // Title 0 starts at 5 and its cells at 5 + 40 + 2 = 47, so 0-3 on the second line is at 47 + 52
  // = 99. That line ends at 149, and the title space puts title 2 at 154. Group 1 is empty and
  // takes no room, and 3-0 would start at 345, below the view of 300.
  list.ShowList("4|0|4|1");
  EXPECT_FALSE(Shown(list, "1") || Shown(list, "3-0"));
  EXPECT_THAT((std::array{depth("0"), depth("0-3"), depth("2"), depth("2-0"), depth("3")}),
              ElementsAre(5, 99, 154, 196, 303));
  EXPECT_EQ(ContentOf(list).Height(), 395);
  // The background reaches behind the title and both lines of cells: 40 + 2 x 52 = 144.
  EXPECT_EQ(Shown(list, "2")->Find("background")->Require<RectTransform>().Height(), 144);

  Tap(*Shown(list, "0"));
  Tap(*Shown(list, "2-2"));
  // The title callback counts groups from one, but the cell callback counts groups and cells from
  // zero.
  EXPECT_THAT(heard, ElementsAre("title 1 false", "2: cell 2 2"));
  // The second round follows a ShowList with the same groups, which must leave group 0 folded.
  // Title 2 is now at 5 + 40 + 5 = 50.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(Shown(list, "0-0"));
    EXPECT_THAT((std::array{depth("2"), depth("2-0"), depth("3"), depth("3-0")}),
                ElementsAre(50, 92, 199, 241));
    EXPECT_EQ(ContentOf(list).Height(), 291);
    list.ShowList("4|0|4|1");
  }
}

}  // namespace
}  // namespace moonleaf
