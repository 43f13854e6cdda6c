/*
 * Drives the game's windows in a headless game and compares the script hooks that run with an
 * exact trace. Every window is a small template plus a Lua script that appends its hook calls to
 * the global `calls`; Calls() empties that string, runs a snippet, lets five frames pass and
 * returns what was added. An expected string therefore proves order and arguments, and also that
 * no other hook ran. Windows stay loaded between the calls of one test, so its lines build on each
 * other. The later tests go through the C++ interface for time-outs, the message box and the
 * loading bar.
 */
#include <gtest/gtest.h>

#include "battle/globals/Globals.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/GUIBridge.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/ZUIMsgBox.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using test::RunFrames;

// Both outlets name the same child, once as its Text and once as the object itself, so that OnInit
// can check that `self.label.owner` is `self.node`.
constexpr char kWindow[] = R"({
  "components": {"Canvas": {}, "UIWindowAsset": {}, "UILuaOutlet": {"OutletInfos": [
    {"Name": "label", "ComponentType": "Text", "Object": "label"},
    {"Name": "node", "ComponentType": "SceneObject", "Object": "label"}]}},
  "children": {"label": {"components": {"Text": {}}}}})";

// Notes every call in the global `calls`.
constexpr char kScript[] = R"(
  local Window = {}
  for _, hook in ipairs({ "OnOpen", "OnClose", "OnDestroy" }) do
    Window[hook] = function(self, ...)
      local args = table.pack(...)
      for i = 1, args.n do args[i] = tostring(args[i]) end
      calls = ("%s%s.%s(%s) "):format(calls, self.Controller.UIName, hook, table.concat(args, ","))
    end
  end
  function Window:OnInit(controller)
    assert(self.Controller == controller and self.label.owner == self.node)
    calls = calls .. controller.UIName .. ".OnInit "
  end
  function Window.new() return setmetatable({}, { __index = Window }) end
  return Window
)";

class Windows : public testing::Test {
 protected:
  // The windows share one template and one script, and the trace tells them apart by UIName.
  // Waiting and Tip are needed because Globals.ShowWaiting and Globals.ShowTip open windows of
  // these names.
  Windows() {
    game_.Start();
    for (const std::string name : {"A", "B", "Waiting", "Tip"}) {
      game_.InstallAsset("ui/" + name, "template", kWindow);
      game_.InstallScript("UI/" + name, kScript);
    }
  }

  // Runs the code, lets loads end, and tells which hooks have run meanwhile.
  std::string Calls(const std::string& code) {
    // Hooks can run within the snippet as well as in the frames after it, so `calls` has to be
    // emptied first.
    game_.Lua("calls = '' local ui = UIModule.Instance " + code);
    RunFrames(5);
    return game_.Lua("return calls").AsString();
  }

  test::HeadlessGame game_;
  UIModule& ui_ = UIModule::Instance();
};

TEST_F(Windows, OpenOnceWithTheLastArgumentsAndTheLatestOnTop) {
  // The second call comes while A is still loading, which leaves one OnInit and one OnOpen with
  // the later arguments. The script loops up to the count from table.pack, so the nil in the
  // middle is traced too.
  EXPECT_EQ(Calls("ui:OpenWindow('A', 1) ui:OpenWindow('A', 2, nil, 3)"),
            "A.OnInit A.OnOpen(2,nil,3) ");
  // A is open already: no hook runs, and the argument 4 reaches nobody.
  EXPECT_EQ(Calls("ui:OpenWindow('A', 4)"), "");
  // Closed before its load has ended, B is still initialised but gets neither OnOpen nor OnClose.
  EXPECT_EQ(Calls("ui:OpenWindow('B') ui:CloseWindow('B')"), "B.OnInit ");
  EXPECT_EQ(Calls("ui:ToggleWindow('A') ui:ToggleWindow('B') ui:OpenWindow('A')"
                  "assert(ui:GetUIBase('A').Canvas.sortingOrder =="
                  "       ui:GetUIBase('B').Canvas.sortingOrder + 1)"
                  "assert(ui:FrontWindow().UIName == 'A')"),
            "A.OnClose() B.OnOpen() A.OnOpen() ");
  EXPECT_EQ(Calls("ui:CloseWindow('A') assert(ui:FrontWindow().UIName == 'B') ui:OpenWindow('A')"),
            "A.OnClose() A.OnOpen() ");
  EXPECT_EQ(Calls("ui:CloseAllWindows() assert(ui:FrontWindow() == nil)"),
            "B.OnClose() A.OnClose() ");
  // Both are closed by now, so OnDestroy runs alone. It unloads them, which is why opening A below
  // starts with OnInit again.
  EXPECT_EQ(Calls("ui:DestroyAllWindows()"), "A.OnDestroy() B.OnDestroy() ");
  EXPECT_EQ(Calls("ui:OpenWindow('A')"), "A.OnInit A.OnOpen() ");
}

TEST_F(Windows, PreloadAndQueuedCallbacks) {
  // Preloading does not run OnInit; that waits for the first opening.
  EXPECT_EQ(Calls("ui:PreLoadUIWindow('A', false)"), "");
  EXPECT_EQ(Calls("ui:OpenWindow('A')"), "A.OnInit A.OnOpen() ");
  EXPECT_EQ(Calls("ui:CallUI('B', function(_, args) calls = calls .. args[1] end, 'called')"),
            "B.OnInit called");
  // The hooks are called straight on the script object, past the module, so IsOpen stays false
  // below.
  EXPECT_EQ(Calls("local b = ui:PreLoadUIWindow('B', true) b.UIWindow:OnOpen(1, 2)"
                  "b:DoCallback(function(window, args) window:OnClose() end)"
                  "assert(b.UIResourceLoader.IsSuccess)"
                  "assert(ui.UiBridge.EventSystem.owner == ui.UiBridge.gameObject)"),
            "B.OnOpen(1,2) B.OnClose() ");
  EXPECT_FALSE(ui_.IsOpen("B"));
  test::ExpectError("多次重复LoadWindow: B");
  EXPECT_ANY_THROW(ui_.LoadWindow("B", true));
}

TEST_F(Windows, APreloadedWindowStandsUpright) {
  // Without a canvas, which would size it to the screen.
  std::string turned = kWindow;
  // The 14 characters are the Canvas entry with its comma and space, and position 1 is just behind
  // the opening brace. Both depend on the exact spelling of kWindow.
  turned.erase(turned.find(R"("Canvas": {}, )"), 14);
  turned.insert(1, R"("rotation": 30, "scale": [2, 3],)");
  game_.InstallAsset("ui/Turned", "template", turned);
  game_.InstallScript("UI/Turned", kScript);
  Calls("ui:PreLoadUIWindow('Turned', false)");
  const SceneObject& window = *ui_.GetUIBase("Turned")->gameObject;
  EXPECT_EQ(window.LocalRotation(), 0);
  EXPECT_EQ(window.LocalScale(), Vec2(1));
}

TEST_F(Windows, APreparedTemplateIsCopiedOnceAndInTheUsualFrames) {
  GUIBridge::PrepareTemplate("A");
  // The bundle changes afterwards, so that only a copy of the prepared template lacks the text.
  std::string changed = kWindow;
  changed.replace(changed.find(R"("Text": {})"), 10, R"("Text": {"text": "new"})");
  game_.InstallAsset("ui/A", "template", changed);
  game_.Lua("calls = ''");
  ui_.OpenWindow("A");
  ui_.OpenWindow("B");
  const auto labelOf = [this](const std::string& name) {
    return ui_.GetUIBase(name)->gameObject->Find("label")->Get<Text>()->GetText();
  };
  // A may not open in an earlier frame than B, whose template was not prepared; both must turn up
  // in the same one. The limit of ten frames ends the loop if B never opens.
  for (int frame = 0; !ui_.IsOpen("B"); ++frame) {
    ASSERT_LT(frame, 10);
    EXPECT_FALSE(ui_.IsOpen("A"));
    RunFrames(1);
  }
  ASSERT_TRUE(ui_.IsOpen("A"));
  EXPECT_EQ(labelOf("A"), "");
  // The prepared copy is used up by the first load, so the next one reads the changed bundle.
  ui_.DestroyWindow("A", true);
  Calls("ui:OpenWindow('A')");
  EXPECT_EQ(labelOf("A"), "new");
}

TEST_F(Windows, DynamicCopiesGoTheirOwnWays) {
  Calls("ui:OpenWindow('A')");
  EXPECT_EQ(Calls("ui:OpenDynamicWindow('A', 'x', 1) ui:OpenDynamicWindow('A', 'y', 2)"),
            "x.OnInit x.OnOpen(1) y.OnInit y.OnOpen(2) ");
  // Hiding a dynamic copy also destroys it, while the window it was copied from and the other copy
  // stay open.
  EXPECT_EQ(Calls("ui:GetUIBase('x'):DisPlay(false)"), "x.OnClose() x.OnDestroy() ");
  EXPECT_TRUE(ui_.IsOpen("A") && ui_.IsOpen("y") && !ui_.IsLoad("x"));
}

TEST_F(Windows, AFailedLoadIsMendedByAReloadAndABadScriptHoldsNobodyUp) {
  test::ExpectError("load ui Late result.Asset not a gameobject");
  // Nothing named Late is installed yet, so the load fails without a hook. The argument 1 outlives
  // the failure and reaches OnOpen after the reload.
  EXPECT_EQ(Calls("ui:OpenWindow('Late', 1)"), "");
  game_.InstallAsset("ui/Late", "template", kWindow);
  game_.InstallScript("UI/Late", kScript);
  EXPECT_EQ(Calls("ZAsync.Start():RunTask(ui:ReloadWindow('Late')):Then(function() "
                  "calls = calls .. 'reloaded' end) assert(ui:ReloadWindow('None') == nil)"),
            "Late.OnInit Late.OnOpen(1) reloaded");

  test::ExpectError("Must have OnInit function - A");
  game_.InstallScript("UI/A", "return {}");
  Calls("ui:OpenWindow('A')");
  // The script without OnInit breaks off the load, yet the count must return to 0, or the failed
  // window would count as loading for ever.
  EXPECT_EQ(ui_.LoadingUICount(), 0);
}

TEST_F(Windows, AClosedWaitingWindowDoesNotCutTheNextShort) {
  int timeOuts = 0;
  // Lua's `error` is the time-out callback, so it would raise if the closed window's second still
  // ran out.
  Calls("Globals.ShowWaiting(1, error)");
  Globals::CloseWaiting();
  Time::SetScale(0);
  Globals::ShowWaiting(3, [&] { ++timeOuts; });
  // With the time scale at 0 the wait must run on unscaled time. After 2 s a leftover one-second
  // time-out would have closed the window; after 3.1 s its own has fired once and unloaded it.
  test::RunSeconds(2);
  EXPECT_TRUE(ui_.IsOpen("Waiting"));
  test::RunSeconds(1.1);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(ui_.IsLoad("Waiting"));
}

TEST_F(Windows, ATipThatIsHiddenWhileItLoadsNeverShows) {
  EXPECT_EQ(Calls("Globals.ShowTip('a', 'b', {0, 0}) Globals.HideTip()"), "Tip.OnInit ");
}

void Click(const UIController& window, std::string_view name) {
  // A box shown just now gets a frame before its button's position is read. Press and release take
  // a frame each, so that the input sees both states.
  RunFrames(1);
  const Vec2 point = EventSystem::ScreenPointOf(*FindEx::FindChild(window.gameObject, name));
  for (const bool down : {true, false}) {
    Input::ReportFinger(0, point, down);
    RunFrames(1);
  }
}

TEST_F(Windows, TheMessageBoxAnswersAboveTheLoadingScreen) {
  const auto box = ui_.GetOrCreateUI<ZUIMsgBox>();
  int answers = 0;
  const auto show = [&](float timeOut) {
    box->info = UIMsgBoxInfo::GetDefalut("Sure?");
    box->info->OkCallback = [&] { ++answers; };
    box->info->TimeOut = timeOut;
    box->DisPlay(true);
  };
  Globals::SetFixLoadingUIStart(0.5f, 1);
  show(1);
  Click(*box, "btnOk");
  EXPECT_FALSE(box->IsShown());
  // The three seconds start afresh: the box is there at 2.9 and gone at 3.1. `answers` stays at 1,
  // so running out of time does not count as OK.
  show(3);
  test::RunSeconds(2.9);
  EXPECT_TRUE(box->IsShown());
  test::RunSeconds(0.2);
  EXPECT_FALSE(box->IsShown());
  EXPECT_EQ(answers, 1);

  // It closes after its action, even one that has shown another message.
  show(0);
  box->info->CancelCallback = [&] { show(0); };
  Click(*box, "btnCancel");
  EXPECT_FALSE(box->IsShown());
}

TEST_F(Windows, TheLoadingBarCreepsAndEndsAfterItsDelay) {
  Globals::SetFixLoadingUIStart(0.55f, 1);
  const auto loading = Globals::loadingUI;
  // The first 100 frames bring the bar to 0.5, which is 0.005 each. The next 110 add only 0.1,
  // about 0.0009 each, so it slows down but still creeps past 0.55.
  RunFrames(100);
  EXPECT_NEAR(loading->Progress->GetValue(), 0.5, 1e-3);
  RunFrames(110);
  EXPECT_NEAR(loading->Progress->GetValue(), 0.6, 5e-3);
  Globals::SetLoadingUIEnd();
  // The screen outlasts SetLoadingUIEnd by 19 frames and goes in the 20th. `loading` is held
  // separately because Globals::loadingUI is empty by then.
  RunFrames(19);
  EXPECT_TRUE(loading->IsShown());
  RunFrames(1);
  EXPECT_FALSE(loading->IsShown() || Globals::loadingUI);
}

}  // namespace
}  // namespace moonleaf
