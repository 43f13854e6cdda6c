// The hub: runs start-up (see Startup.h), offers timed events, and follows focus and quitting.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/app/AppConfig.h"
#include "framework/app/Startup.h"
#include "framework/log/FpsWatcher.h"

namespace moonleaf {
inline namespace Zelkova {

class AppEngine : public Component {
 public:
  // The entry may be null. It and the modules must outlive start-up, which begins next frame.
  static AppEngine& New(SceneObject& object, IAppEntry* entry,
                        std::vector<IModuleInitable*> modules);

  bool IsBeforeInit() const { return stage_ >= Stage::BeforeInit; }
  bool IsOnInit() const { return stage_ >= Stage::OnInit; }
  bool IsStartGame() const { return stage_ >= Stage::StartGame; }
  bool IsInited() const { return stage_ == Stage::Inited; }

  static inline Ref<AppEngine> EngineInstance;
  static inline bool IsRootUser = false;  // the program's own folder is writable
  static inline bool IsApplicationFocus = true;
  static inline std::atomic<bool> IsApplicationQuit = false;
  static inline std::atomic<bool> IsAppPlaying = false;

  // The last two go by game time, and so stop during a pause.
  static inline Signal<> UpdateEvent;
  static inline Signal<> UpdatePer300msEvent;
  static inline Signal<> UpdatePer1sEvent;

  bool ShowFps = AppConfig::ShowFps;

 private:
  enum class Stage { Created, BeforeInit, OnInit, StartGame, Inited };

  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override { IsApplicationFocus = focused; }
  void OnQuit() override;

  Task DoInit();
  Task DoInitModules();

  IAppEntry* appEntry_ = nullptr;
  std::vector<IModuleInitable*> gameModules_;
  std::optional<FpsWatcher> renderWatcher_;
  Stage stage_ = Stage::Created;
  bool isNewByStatic_ = false;
  double nextSecond_ = 0;
  double next300ms_ = 0;
};

}  // namespace Zelkova
}  // namespace moonleaf
