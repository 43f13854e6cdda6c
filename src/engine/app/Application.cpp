/*
 * Holds the program's settings and runs its life from start to exit. Configure sets the folders,
 * OpenWindow opens the devices, and Run repeats frames until the quit flag is set, then calls
 * ShutDown. The state is shared by the whole process, and the folder functions read what Configure
 * stored.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/app/Frame.h"
#include "engine/app/FramePacer.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Devices.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"

namespace moonleaf {
namespace {

Application::Settings current;
int targetFrameRate = 60;
bool hasFocus = true;
// Atomic, so that another thread may set it while Run reads it.
std::atomic<bool> quitting = false;

Path Resolved(const Path& folder) {
  // An empty path means "not set" and must stay so; made absolute, it could turn into the working
  // folder.
  if (folder.empty()) return {};
  // The added empty name ends the path in a slash, and parent_path takes just that off. So "saves"
  // and "saves/" both come out as the same folder without a slash.
  return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

void ReadWindow() {
  Display::FitScreen();
  const auto [closed, focused] = Devices::Poll();
  if (focused) Application::SetFocus(*focused);
  if (closed) Application::Quit();
}

}  // namespace

void Application::Configure(const Settings& settings) {
  current = {settings.platform, Resolved(settings.dataFolder), Resolved(settings.contentFolder)};
  // Needs `current` to be set, as CacheFolder reads it. Making the cache also makes the data
  // folder above it.
  if (!current.dataFolder.empty()) std::filesystem::create_directories(CacheFolder());
}

Platform Application::GetPlatform() { return current.platform; }

std::string_view Application::PlatformName() {
  // In the order of the Platform enum, whose value is the index.
  constexpr std::string_view kNames[] = {"Linux", "Android", "iPhone", "Windows", "macOS"};
  return kNames[static_cast<int>(current.platform)];
}

bool Application::IsMobile() {
  return current.platform == Platform::Android || current.platform == Platform::IPhone;
}

Path Application::DataFolder() {
  if (current.dataFolder.empty()) throw std::logic_error("No data folder has been configured");
  return current.dataFolder;
}

Path Application::CacheFolder() { return DataFolder() / "cache"; }

Path Application::ContentFolder() {
  return current.contentFolder.empty() ? ProgramFolder() / "content" : current.contentFolder;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::OpenWindow(const std::string& title) {
  // The display comes first: if it throws, neither input nor sound has been opened.
  Display::OpenWindow(title);
  Devices::Open();
  Mixer::Open();
}

void Application::Run() {
  FramePacer pacer;
  // The flag is read only between frames, so the frame in which the window closes still runs in
  // full.
  while (!quitting) {
    const double seconds = pacer.AwaitFrame(targetFrameRate);
    if (Display::HasWindow()) ReadWindow();
    RunFrame(seconds);
  }
  ShutDown();
}

void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }

void Application::SetFocus(bool focused) {
  // Only a change is passed on. Focus counts as held from the start, so a first report of it tells
  // nobody.
  if (std::exchange(hasFocus, focused) == focused) return;
  World::Broadcast([=](Component& component) { component.OnFocus(focused); });
}

void Application::ShutDown() {
  // The flag goes up first, so components already see IsQuitting in their OnQuit. The commit
  // follows the broadcast to include what they store there.
  Quit();
  World::Broadcast(&Component::OnQuit);
  Store::Commit();
  Mixer::Close();
  Display::CloseWindow();
}

}  // namespace moonleaf
