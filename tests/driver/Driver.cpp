/*
 * Plays one Lua scenario against the running game and sums the run up in a single line. The
 * constructor loads the scenario and drive.lua and starts collecting logged errors; Run launches
 * the game, lets Play alternate one frame with one resume of the script's coroutine, then has
 * drive.lua sort out the errors and the state text before hashing it. Listening starts before the
 * launch, so errors logged while launching count too. A loopback server has to set its address
 * before Run, as the constructor does.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include "driver/LoopbackServer.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Convert.h"
#include "engine/core/Crypto.h"
#include "engine/core/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "framework/app/AppConfig.h"
#include "framework/app/Game.h"
#include "framework/lua/LuaModule.h"
#include "framework/resources/ABManager.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"
#include "support/Onscreen.h"

namespace moonleaf::test {
namespace {

constexpr int kFramesPerShot = 120;
constexpr int kHashDigits = 16;

Value LoadScript(const Path& file) {
  const auto source = ReadFile(file);
  if (!source) throw std::runtime_error("Cannot read " + file.string());
  return LuaModule::Instance().ENV().Load(*source, file.filename().string());
}

void ReportKey(std::string_view name, bool down) {
  const auto key = Input::KeyNamed(name);
  if (!key) Value(name).Reject("Left, Right, Up, Down or Space");
  Input::ReportKey(*key, down);
}

// Children are written inside their parent's parentheses, in their order below it, so a change of
// nesting or of sibling order changes the text, and with it the hash.
void WriteTree(const SceneObject& object, std::string& text) {
  const Vec2 place = object.LocalPosition();
  text += fmt::format("{} {} {} {} (", object.Name(), object.Active(), place.x, place.y);
  for (const SceneObject* child : object.Children()) WriteTree(*child, text);
  text += ")\n";
}

std::string StateAsText() {
  std::string text;
  for (const auto& [key, entry] : Store::All()) {
    text += key + std::visit([](const auto& value) { return fmt::format("={}\n", value); }, entry);
  }
  for (const SceneObject* object : World::TopObjects()) WriteTree(*object, text);
  return text;
}

// std::function deduces the signature from a plain function or a lambda, which gives ToValue
// concrete argument types. An overloaded function or a generic lambda would not compile here.
template <class Function>
ValueEntry Native(const char* name, Function function) {
  return {name, ToValue(std::function(function))};
}

}  // namespace

Value Driver::Natives() {
  return Value(ValueMap{
      Native("isReady", HeadlessGame::IsReady),
      Native("find", Onscreen::Find),
      Native("isTouchable", Onscreen::IsTouchable),
      Native("key", ReportKey),
      Native("server",
             [this](std::string_view state) {
               if (!server_) throw ValueError("there is no server without --loopback");
               server_->SetState(state);
             }),
      Native("touch", Input::ReportFinger),
      Native("shot", [](const std::string& file) { Rendering::SaveScreenshot(file); }),
      Native("autoplay", [this](bool isOn) { Autoplay(isOn); }),
      Native("battle", [this] { return battle_.Report(); }),
      Native("objectCount", World::ObjectCount),
      Native("loaderCount", ABManager::TotalCount),
  });
}

// Switching on twice keeps the bot that is already playing. Switching off and on again builds a
// new one from the same seed.
void Driver::Autoplay(bool isOn) {
  if (!isOn) bot_.reset();
  if (isOn && !bot_) bot_.emplace(options_.botSeed);
}

Driver::Driver(Options options) : options_(std::move(options)) {
  if (options_.loopback) {
    server_ = std::make_unique<LoopbackServer>();
    AppConfig::server = server_->Address();
  }
  scenario_ = LoadScript(options_.scenario);
  const ValueList args = ToValues(Natives(), options_.scenario.string(), options_.args);
  hooks_ = LoadScript(MOONLEAF_TESTS_DIR "/driver/drive.lua").Call(args).at(0);
  // The listener holds `this`, so it must be removed before the driver goes. Run removes it
  // earlier, before errors_ is counted; the destructor covers a driver that was never run.
  listener_ = EngineLog::Listen([this](LogType type, std::string_view text) {
    if (type >= LogType::Error) errors_.emplace_back(text);
  });
}

Driver::~Driver() { EngineLog::StopListening(listener_); }

bool Driver::Run() {
  Game::Launch();
  const bool ended = Play();
  EngineLog::StopListening(listener_);
  const auto errors = hooks_["countUnexpected"].Call(ToValues(errors_)).at(0).AsInt();
  const Value state = hooks_["withoutStamps"].Call({StateAsText()}).at(0);
  fmt::print("frames={} errors={} hash={}\n", Time::FrameCount(), errors,
             ToHex(Md5(state.AsString())).substr(0, kHashDigits));
  return ended && errors == 0;
}

// A failure anywhere in the play becomes false instead of leaving Run, which therefore still
// prints its summary.
bool Driver::Play() try {
  LuaCoroutine scenario(LuaModule::Instance().ENV(), scenario_);
  FramePacer pacer;
  // The first resume hands over the arguments and runs the script up to its first yield, before
  // any frame is played.
  scenario.Resume(ToValue(options_.args).AsList());
  while (!scenario.IsFinished() && !Application::IsQuitting()) {
    if (options_.realtime) pacer.AwaitFrame(kFramesPerSecond);
    PlayFrame();
    scenario.Resume();
  }
  if (!scenario.IsFinished()) throw std::runtime_error("The game has quit before its end");
  return true;
} catch (const std::exception& error) {
  fmt::print(stderr, "The scenario has failed: {}\n", error.what());
  return false;
}

// The bot acts ahead of the frame. The server comes after it, so what the game sends in a frame
// can be answered before the next.
void Driver::PlayFrame() {
  if (bot_) bot_->Play();
  RunFrames(1);
  battle_.Watch();
  if (server_) server_->Serve();
  // With --shots, frames 120 and 240 are saved as 000120.png and 000240.png.
  if (options_.shots.empty() || Time::FrameCount() % kFramesPerShot != 0) return;
  Rendering::SaveScreenshot(options_.shots / fmt::format("{:06}.png", Time::FrameCount()));
}

}  // namespace moonleaf::test
