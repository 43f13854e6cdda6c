/*
 * Checks that texts come from the file of the language in Globals::langId, are formatted only when
 * arguments are given, and follow a change of language after I18N::ReInit.
 */
#include "framework/ui/I18N.h"

#include <gtest/gtest.h>

#include "battle/globals/Globals.h"
#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Text.h"
#include "support/LogWatch.h"
#include "support/TempApplication.h"

namespace moonleaf {
namespace {

struct Texts : testing::Test {
  Texts() {
    app.WriteContent("Setting/I18N/en.txt", "room=Room {0} of {1}\nbrace={{ok}}\n");
    app.WriteContent("Setting/I18N/ja.txt", "brace=はい\n");
    Globals::langId = "en";
  }

  test::TempApplication app;
};

TEST_F(Texts, AreFormattedOnlyWithArguments) {
  EXPECT_EQ(I18N::Get("room", 2, "ten"), "Room 2 of ten");
  EXPECT_EQ(I18N::Get("brace"), "{{ok}}");
  // Fewer arguments than placeholders is an error and leaves no gap in the text.
  EXPECT_THROW(I18N::Get("room", 2), FormatError);
  test::ExpectError("not find lang_id:{gap}");
  EXPECT_EQ(I18N::Get("{gap}", 1), "lang_id:{gap}");
  LuaState().Run(R"(
    assert(I18N.Get('room', 1, 2.5) == 'Room 1 of 2.5' and not I18N.Get(' '))
    assert(I18N.Strs.room == 'Room {0} of {1}')
  )",
                 "Text");
}

TEST_F(Texts, FollowTheLanguageAfterReInit) {
  const Value source =
      ParseJson(R"({"components": {"I18NText": {"langId": "brace"}, "Text": {}}})");
  SceneObject& label = Template("label", source, nullptr).Instantiate();
  EXPECT_EQ(label.Require<Text>().GetText(), "{ok}");

  Globals::langId = "none";
  // The loaded texts stay in use until ReInit drops them. After that, "brace" needs a file for
  // "none", which does not exist, while the empty key is answered without one.
  EXPECT_EQ(I18N::Get("brace"), "{{ok}}");
  I18N::ReInit();
  EXPECT_EQ(I18N::Get(""), "");
  EXPECT_THROW(I18N::Get("brace"), std::runtime_error);

  Globals::langId = "ja";
  // The failed load has left no texts behind, so the label loads Japanese without another ReInit
  // when it is enabled again.
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(label.Require<Text>().GetText(), "はい");
}

}  // namespace
}  // namespace moonleaf
