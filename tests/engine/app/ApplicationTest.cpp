/*
 * Tests the application with a real window on a virtual display, and its handling of the
 * environment. A Visitor component goes through a list of steps, sending input to the display and
 * watching for the result over as many frames as it takes, then quits so that Run returns. The
 * other tests set environment variables to check the refusal without a display and the choice of
 * language.
 */
#include "engine/app/Application.h"

#include <deque>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/Pictures.h"
#include "support/VirtualDisplay.h"

namespace moonleaf::test {
namespace {

// Acts, waits for what should come of it, goes on to the next step, and quits after the last.
struct Visitor : Component {
  struct Step {
    std::string commands;
    std::function<bool()> hasHappened;
  };

  // The commands are taken out of the step when they are sent, so they act once while the
  // condition is checked in every frame. After 3000 frames the visitor quits with steps left over,
  // and the test sees a size other than 0.
  void OnUpdate() override {
    Step& step = steps.front();
    if (!step.commands.empty()) display->Act(std::exchange(step.commands, {}));
    if (step.hasHappened()) steps.pop_front();
    if (steps.empty() || --framesLeft == 0) Application::Quit();
  }
  void OnQuit() override { ++quitNotices; }

  const VirtualDisplay* display = nullptr;
  std::deque<Step> steps;
  int framesLeft = 3000;
  int quitNotices = 0;
};

// Phases are asked for frame by frame, so the visitor has to look in the very frame that reports
// them.
bool Touched(Touch::Phase phase, Vec2 position) {
  return std::ranges::any_of(Input::Touches(), [=](const Touch& touch) {
    return touch.phase == phase && touch.position == position;
  });
}

TEST(Application, SlowTheWindowPassesOnKeysMouseAndItsSize) {
  const VirtualDisplay display;
  Application::OpenWindow("Test");
  SceneObject::Create("camera").Add<Camera>().backgroundColor = {0, 1, 0};
  auto& visitor = SceneObject::Create("visitor").Add<Visitor>();
  visitor.display = &display;
  // The display counts y from the top and touches count it from the bottom of a window 640 high:
  // 40 becomes 600, and 90 becomes 550. The last step sends nothing and waits until the far corner
  // of the enlarged window is painted.
  visitor.steps = {
      {"mousemove 100 40 mousedown 1",
       [] {
         return Touched(Touch::Phase::Down, {100, 600});
       }},
      {"mousemove 200 90 mouseup 1",
       [] {
         return Touched(Touch::Phase::Up, {200, 550});
       }},
      {"key space", [] { return Input::GetButtonDown("Jump"); }},
      {"keydown a", [] { return Input::GetAxis("Horizontal") == -1; }},
      {"keyup a", [] { return Input::GetAxis("Horizontal") == 0; }},
      {"search --name Test windowsize 800 600", [] { return Screen::Size() == Vec2(800, 600); }},
      {"", [] { return Rendering::Screenshot().At(799, 599) == kGreenPixel; }}};
  Application::Run();
  EXPECT_EQ(visitor.steps.size(), 0);
  EXPECT_EQ(visitor.quitNotices, 1);
}

TEST(Application, SaysSoWhenThereIsNoDisplay) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  const auto refuses = testing::ThrowsMessage<std::runtime_error>(
      testing::StrEq("Cannot open a window: there is no display"));
  EXPECT_THAT([] { Application::OpenWindow("Test"); }, refuses);
  // A display that is named but cannot be reached must give the same message as none at all.
  setenv("DISPLAY", ":4711", 1);
  EXPECT_THAT([] { Application::OpenWindow("Test"); }, refuses);
}

TEST(Application, ReadsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  // For Chinese the region decides. "kok" begins like "ko" but is another language, so the code
  // must be compared whole.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh_TW.UTF-8", ChineseTraditional},
                                                          {"ja", Japanese},
                                                          {"ko_KR", Korean},
                                                          {"kok_IN", Other},
                                                          {"C.UTF-8", Other}};
  // Emptied so that it cannot take precedence over the locale set for each case.
  setenv("LANGUAGE", "", 1);
  for (const auto& [locale, language] : cases) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(Application::Language(), language) << locale;
  }
}

}  // namespace
}  // namespace moonleaf::test
