/*
 * The tests build widgets from a prefab or from inline JSON, drive them through Init, a Lua call
 * or a tap, and compare what would be seen on the screen. Where a HeadlessGame or a Battle is
 * needed it is the first local, so it exists before the widgets are made and outlasts the
 * references to them.
 */
#include <gtest/gtest.h>

#include "battle/combat/NoodlesBook.h"
#include "battle/globals/Globals.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/I18N.h"
#include "interface/widgets/MenuCells.h"
#include "interface/widgets/PropItem.h"
#include "interface/widgets/TabGroup.h"
#include "support/Battle.h"
#include "support/HeadlessGame.h"
#include "support/Interface.h"

namespace moonleaf::test {
namespace {

// An inactive object reads as an empty string, so a hidden label and a label without text compare
// alike.
std::string Visible(Ref<Text> text) { return text->Owner().ActiveInScene() ? text->GetText() : ""; }

TEST(CellsTest, OneItemCellShowsEquipmentItemsAndSkillsInTurn) {
  const HeadlessGame game;
  auto& cell =
      Globals::LoadSync<Template>("UIPrefab/PropItem.prefab")->Instantiate().Require<PropItem>();
  const struct {
    int id, num;
    std::string count, level, bonus;
    bool hasBoard, hasGlow;
  } cases[] = {{100104, 3, "", "Lv.3", "", true, true},
               {100101, 0, "", "", "", true, true},
               {102, 9999, "X9999", "", "+ 12%", true, false},
               {10001, 12345, "X12K", "", "+ 12%", true, false},
               {1001, 1, "X1", "", "", false, false},
               {103, 10000, "X10K", "", "+ 12%", true, false}};
  // One cell goes through every row, so what a row leaves out must be cleared from the row before:
  // after 100104 shows Lv.3, 100101 at 0 must show no level. Counts stay whole up to 9999 and
  // shrink to thousands from 10000 on, so 12345 reads X12K.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.id);
    cell.Init(expected.id, expected.num, 12);
    EXPECT_EQ(Visible(cell.text), expected.count);
    EXPECT_EQ(Visible(cell.level), expected.level);
    EXPECT_EQ(Visible(cell.upTagText), expected.bonus);
    EXPECT_EQ(cell.bg->Owner().Active(), expected.hasBoard);
    EXPECT_EQ(cell.Owner().Find("lightAni3")->Active(), expected.hasGlow);
  }
  // 1001 switches the board off, so the check below proves that InitEquipMax switches it on by
  // itself.
  cell.Init(1001, 1, 0);
  cell.InitEquipMax(100104);
  EXPECT_TRUE(cell.bg->Owner().Active());
  cell.ShowName(100102, "123456");
  EXPECT_EQ(Visible(cell.propName), "<color=#3f9e5c>" + I18N::Get("item_name_100102") + "</color>");
}

TEST(CellsTest, ADishShowsItsBonusAndItsIcon) {
  const HeadlessGame game;
  const SceneObject& canvas = MakeCanvas(R"("dish": {
    "components": {"Text": {}, "NoodlesBookItem": {"dsc": ".", "Hp": "hp", "Attack": "attack"}},
    "children": {"hp": {}, "attack": {}}})");
  auto& dish = *canvas.GetBelow<NoodlesBookItem>();
  // 201-5#1 gives attribute 201 a bonus of 5: one line of text with a newline at its end, and of
  // the two icons just attack is on.
  dish.Init(NoodlesBook(1, "201-5#1"));
  EXPECT_EQ(dish.dsc->GetText(), I18N::Get("attr_201") + " + 5\n");
  EXPECT_TRUE(dish.Attack->Active());
  EXPECT_FALSE(dish.Hp->Active());
}

TEST(CellsTest, ADishIsRolledOnlyInARoomThatIsSetUp) {
  const Battle battle({{-5, 0}, {5, 5}});
  MakeCanvas(R"("dish": {"components": {"Text": {}, "NoodlesBookItem": {"dsc": "."}}})");
  // The last argument of find makes it look for plain text instead of a pattern.
  HeadlessGame::Lua(R"(
    local dish = World.Find("dish"):GetComponent("NoodlesBookItem")
    local ok, message = pcall(dish.InitByNoodles, dish)
    assert(not ok and message:find("no room is set up", 1, true), message))");
}

TEST(CellsTest, ATabShowsItsPageAlone) {
  const SceneObject& canvas = MakeCanvas(R"("one": {}, "two": {"active": false}, "bar": {
    "components": {"TabGroup": {"buttons": ["a", "b"], "pages": ["one", "two"]}},
    "children": {
      "a": {"components": {"Image": {}, "TabButton": {"tabGroup": ".."}}},
      "b": {"components": {"RectTransform": {"size": [80, 80]}, "Image": {},
                           "TabButton": {"tabGroup": ".."}}}}})");
  int page = -1;
  canvas.GetBelow<TabGroup>()->onActivePage.Connect([&](int index) { page = index; });
  // Page two starts inactive and stands second in its list, as b does among the buttons, so the
  // tap must report the zero-based index 1, open two and close one.
  Tap(*canvas.Find("bar/b"));
  EXPECT_EQ(page, 1);
  EXPECT_FALSE(canvas.Find("one")->Active());
  EXPECT_TRUE(canvas.Find("two")->Active());
}

}  // namespace
}  // namespace moonleaf::test
