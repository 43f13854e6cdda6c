/*
 * Runs start-up as a task and then serves the frame loop. New attaches the component and fills it
 * in, OnCreate starts DoInit, and DoInit moves stage_ forward as it awaits the entry, the modules
 * and the entry again. OnUpdate raises the shared events, while OnStep counts the steps that the
 * watchdog compares. OnQuit takes down the watchdog and the log files.
 */
#include "framework/app/AppEngine.h"

#include "engine/app/Application.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/AppConfig.h"
#include "framework/app/MainThreadWatchdog.h"
#include "framework/app/Version.h"
#include "framework/log/Log.h"
#include "framework/log/LogFileManager.h"
#include "framework/log/LogFileRecorder.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kFpsSmoothing = 0.95f;

bool LogFolder(std::string_view label, const Path& folder) {
  const bool writable = ZTool::HasWriteAccessToFolder(folder);
  Log::Info("{0} = {1} , WritePermission: {2}", label, folder.string(), writable);
  return writable;
}

// IsRootUser is found out here, so it keeps its default of false while IsLogDeviceInfo is off.
void LogDeviceInfo() {
  const std::string rule(84, '=');
  Log::Info(rule);
  Log::Info("Platform = {0}", Application::PlatformName());
  AppEngine::IsRootUser = LogFolder("Program folder", Application::ProgramFolder());
  LogFolder("Content folder", Application::ContentFolder());
  LogFolder("Data folder", Application::DataFolder());
  LogFolder("Cache folder", Application::CacheFolder());
  Log::Info("Version = {0}", Version());
  Log::Info("Device model = {0}", Application::DeviceModel());
  Log::Info("Device id = {0}", Application::DeviceId());
  Log::Info("Graphics device = {0}", Application::GraphicsDevice());
  Log::Info(rule);
}

// The next deadline counts from now, not from the old one, so a long frame raises the event once
// and nothing is caught up. With an interval of 0.3 and a deadline of 10.0, a frame at 10.5 raises
// it and sets 10.8.
void RaiseWhenDue(const Signal<>& event, double& deadline, double interval) {
  if (Time::Now() <= deadline) return;
  deadline = Time::Now() + interval;
  event();
}

// Signed, because the difference taken in DoInitModules is negative when a module frees memory.
std::int64_t MemoryInUse() { return static_cast<std::int64_t>(Application::MemoryInUse()); }

}  // namespace

AppEngine& AppEngine::New(SceneObject& object, IAppEntry* entry,
                          std::vector<IModuleInitable*> modules) {
  auto& engine = object.Add<AppEngine>();
  engine.gameModules_ = std::move(modules);
  engine.isNewByStatic_ = true;
  engine.appEntry_ = entry;
  return engine;
}

void AppEngine::OnCreate() {
  Application::SetTargetFrameRate(kFramesPerSecond);
  if (EngineInstance) Log::Error("Duplicated Instance Engine!!!");
  EngineInstance = *this;
  if (AppConfig::IsLogDeviceInfo) LogDeviceInfo();
  StartTask(DoInit());
}

void AppEngine::OnStart() {
  IsAppPlaying = true;
  if (!Application::IsMobile()) LogFileManager::Start();
  Debuger::Assert(isNewByStatic_);
}

Task AppEngine::DoInit() {
  // New sets the entry and the modules only after Add has returned, so they must not be read
  // before the next frame.
  co_await NextFrame();
  stage_ = Stage::BeforeInit;
  if (appEntry_) co_await appEntry_->OnBeforeInit();
  stage_ = Stage::OnInit;
  co_await DoInitModules();
  stage_ = Stage::StartGame;
  if (appEntry_) co_await appEntry_->OnGameStart();
  // Started only now, so that a long blocking load during start-up is not noted as a dead thread.
  MainThreadWatchdog::Start();
  stage_ = Stage::Inited;
}

Task AppEngine::DoInitModules() {
  for (IModuleInitable* each : gameModules_) {
    // The time spans the whole await, including frames in which the module merely waits.
    const double startTime = Time::Now();
    const std::int64_t startMemory = MemoryInUse();
    co_await each->Init();
    if (!AppConfig::IsDebugBuild) continue;
    Log::Info("Init Module: #{0}# Time:{1}, DiffMem:{2}, NowMem:{3}",
              ClassInfo::Of(typeid(*each)).Name(), Time::Now() - startTime,
              MemoryInUse() - startMemory, MemoryInUse());
  }
}

void AppEngine::OnStep() { ++Log::TotalFrame; }

void AppEngine::OnUpdate() {
  if (ShowFps) {
    // Made on first use, so ShowFps can also be switched on while the game runs.
    if (!renderWatcher_) renderWatcher_.emplace(kFpsSmoothing);
    renderWatcher_->OnUIUpdate();
  }
  UpdateEvent();
  RaiseWhenDue(UpdatePer1sEvent, nextSecond_, 1);
  RaiseWhenDue(UpdatePer300msEvent, next300ms_, 0.3);
}

void AppEngine::OnQuit() {
  IsApplicationQuit = true;
  IsAppPlaying = false;
  // Stop joins the watchdog, which writes to the log file, so it has to come before the log is
  // closed.
  MainThreadWatchdog::Stop();
  if (!Application::IsMobile()) LogFileManager::Destory();
  LogFileRecorder::CloseStream();
}

}  // namespace moonleaf
