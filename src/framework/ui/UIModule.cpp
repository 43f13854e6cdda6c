/*
 * Keeps a record for each named window and takes it through loading, initialising, opening,
 * closing and destruction. A load task waits for the asset, Install puts a hidden window into the
 * record, and InitWindow runs OnInit, opens the window if asked and runs the callbacks queued
 * meanwhile. Requests made during the first load only change the record: openWhenFinish and
 * OpenArgs say what happens at its end. Windows in dict_ stand apart from this; they load in one
 * go and are found by their class.
 */
#include "framework/ui/UIModule.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/log/LogFileRecorder.h"
#include "framework/log/ZProfiler.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/ui/UIWindowAsset.h"

namespace moonleaf {
namespace {

using Record = UIModule::Record;
using UIState = LogFileRecorder::UIState;

struct UIDefs {
  static constexpr float Camera_Size = 1;
  static constexpr float Camera_Depth = 1;
};

constexpr float kBackgroundDepth = -1;
constexpr Color kInk{0x14 / 255.0f, 0x12 / 255.0f, 0x2b / 255.0f, 1};

Camera& AddCamera(std::string name, SceneObject* parent, float depth, ClearMode clearMode) {
  auto& camera = SceneObject::Create(std::move(name), parent).Add<Camera>();
  camera.cullingMask = LayerMask::Of(Layers::kUI);
  camera.orthographicSize = UIDefs::Camera_Size;
  camera.depth = depth;
  camera.clearMode = clearMode;
  return camera;
}

// Runs a controller's OnInit or OnOpen, and notes its cost where the settings ask for it.
void Timed(const std::string& name, UIState state, const Action& step) {
  if (!AppConfig::IsLogFuncCost && !AppConfig::IsSaveCostToFile) return step();
  const bool isInit = state == UIState::OnInit;
  const std::string watch = isInit ? "UI.Init" : "UI.OnOpen";
  // The step may open other windows, so each window has a watch of its own.
  ZProfiler::BeginWatch(watch + name);
  step();
  const auto cost = ZProfiler::EndWatch(watch + name, name + (isInit ? ".OnInit" : ".OnOpen"));
  LogFileRecorder::WriteUILog(name, state, cost.costTime);
}

void ReleaseBundle(UILoadState& record, bool gcNow) {
  // The pointer is cleared before the release, so a second call finds none and the loader is
  // released once.
  if (const auto loader = std::exchange(record.UIResourceLoader, nullptr)) loader->Release(gcNow);
}

// Makes the object the record's window, hidden.
void Install(UILoadState& record, SceneObject& window) {
  // On a reload the old object goes and the record gets a new controller, so pointers kept to the
  // old one no longer lead to the window.
  if (record.UIWindow && record.UIWindow->gameObject) {
    Log::Info("Destroy exist UI Window, maybe for reload");
    record.UIWindow->gameObject->Destroy();
  }
  window.SetName(record.InstanceName);
  record.UIWindow = GUIBridge::CreateUIController(window, record.TemplateName);
  // A copy "Shop2" is made from the template name "Shop", by which a Lua controller finds its
  // script, but UIModule must find it under its own name.
  record.UIWindow->UIName = record.InstanceName;
  record.UIWindow->Hide();
  record.WindowAsset = window.Get<UIWindowAsset>();
  record.IsLoading = false;
}

// A snapshot, because closing or destroying a window can remove its record while the caller is
// still looping.
std::vector<std::string> NamesOf(const OrderedMap<std::string, Record>& windows) {
  std::vector<std::string> names;
  for (const auto& [name, record] : windows) names.push_back(name);
  return names;
}

}  // namespace

UIModule& UIModule::Instance() {
  // Never deleted, so its destructor does not run at exit. Nothing that the constructor calls may
  // ask for Instance(), as the static is still being initialised then.
  static auto& instance = *new UIModule;
  return instance;
}

UIModule::UIModule() {
  UiBridge.gameObject = SceneObject::Create("EventSystem");
  UiBridge.EventSystem = UiBridge.gameObject->Add<EventSystem>();
  UIRoot = SceneObject::Create("UIRoot");
  MainUIRoot = SceneObject::Create("MainUIRoot", UIRoot.Get());
  NormalUIRoot = SceneObject::Create("NormalUIRoot", UIRoot.Get());
  // This camera clears to a colour, while UICamera clears nothing and so keeps the picture beneath
  // the windows.
  AddCamera("backgroundCamera", nullptr, kBackgroundDepth, ClearMode::SolidColor).backgroundColor =
      kInk;
  UICamera = AddCamera("UICamera", UIRoot.Get(), UIDefs::Camera_Depth, ClearMode::Nothing);
}

Record UIModule::Find(const std::string& name) const {
  return UIWindows.Contains(name) ? UIWindows.At(name) : nullptr;
}

// Null both for an unknown name and for a window whose first load is not over.
UIModule::Controller UIModule::GetUIBase(const std::string& name) const {
  const Record record = Find(name);
  return record ? record->UIWindow : nullptr;
}

bool UIModule::IsLoad(const std::string& name) const { return UIWindows.Contains(name); }

bool UIModule::IsOpen(const std::string& name) const {
  const Controller window = GetUIBase(name);
  return window && window->IsShown();
}

// Looser than IsOpen: an active object is enough, and Hide leaves the object active when the
// window has a canvas.
UIModule::Controller UIModule::GetOpenedWindow(const std::string& name) const {
  const Controller window = GetUIBase(name);
  const bool isActive = window && window->gameObject && window->gameObject->Active();
  return isActive || IsOpen(name) ? window : nullptr;
}

UIModule::Controller UIModule::FrontWindow() const {
  Controller front;
  for (const auto& [name, record] : UIWindows) {
    const Controller& window = record->UIWindow;
    if (!window || !window->Canvas() || !window->IsShown()) continue;
    // The comparison is strict, so of two equal orders the window met first stays in front.
    if (!front || window->Canvas()->sortingOrder > front->Canvas()->sortingOrder) front = window;
  }
  return front;
}

void UIModule::SetLoadingUICount(int count) {
  loadingUICount_ = count;
  if (count < 0) Log::Error("Error ---- LoadingUICount < 0");
}

Record UIModule::AddRecord(const std::string& templateName, const std::string& instanceName,
                           bool openWhenFinish, ValueList args) {
  const auto record = std::make_shared<UILoadState>();
  record->TemplateName = templateName;
  record->InstanceName = instanceName;
  record->openWhenFinish = openWhenFinish;
  record->OpenArgs = std::move(args);
  UIWindows.Add(instanceName, record);
  return record;
}

Record UIModule::LoadWindow(const std::string& name, bool openWhenFinish, ValueList args) {
  if (IsLoad(name)) Log::Error("[LoadWindow]多次重复LoadWindow: {0}", name);
  Debuger::Assert(!IsLoad(name));
  const Record record = AddRecord(name, name, openWhenFinish, std::move(args));
  // The record is in UIWindows before the task starts, so an OpenWindow during the load finds it
  // and does not load twice.
  ZResourceModule::Instance().StartTask(LoadTask(record, {}));
  return record;
}

Record UIModule::PreLoadUIWindow(const std::string& uiTemplateName, bool isOnInit, ValueList args) {
  // A known window is returned as it is, and the arguments are dropped.
  if (const Record known = Find(uiTemplateName)) return known;
  if (isOnInit) return LoadWindow(uiTemplateName, false, std::move(args));
  const Record record = AddRecord(uiTemplateName, uiTemplateName, false, std::move(args));
  ZResourceModule::Instance().StartTask(PreLoadTask(record));
  return record;
}

TaskHandle UIModule::ReloadWindow(const std::string& uiTemplateName, Action callback) {
  if (const Record record = Find(uiTemplateName)) {
    return ZResourceModule::Instance().StartTask(LoadTask(record, std::move(callback)));
  }
  // The callback is not run in this case.
  Log::Info("{0} has been destroyed", uiTemplateName);
  return {};
}

// Both parameters are taken by value because the coroutine outlives the call; a reference could
// dangle after the co_await. The callback is invoked even if no asset came.
Task UIModule::LoadTask(Record record, Action callback) {
  if (record->UIResourceLoader) {
    Log::Info("Release UI ResourceLoader: {0}", record->UIResourceLoader->Url());
    ReleaseBundle(*record, /*gcNow=*/true);
  }
  ++loadingUICount_;
  UILoadRequest request;
  co_await GUIBridge::LoadUIAsset(record, &request);
  if (!request.Asset) {
    Log::Error("load ui {0} result.Asset not a gameobject", record->TemplateName);
  } else if (Find(record->InstanceName) != record) {
    request.Asset->DestroyNow();  // the window was destroyed while it was reloaded
  } else {
    InitUIAsset(*request.Asset);
    Install(*record, *request.Asset);
    // An exception that got out here would skip the lines below and leave the loading count too
    // high.
    Guarded([&] { InitWindow(record); });
  }
  SetLoadingUICount(loadingUICount_ - 1);
  Invoke(callback);
}

Task UIModule::PreLoadTask(Record record) {
  ++loadingUICount_;
  UILoadRequest request;
  co_await GUIBridge::LoadUIAsset(record, &request);
  if (request.Asset) {
    InitUIAsset(*request.Asset);
    request.Asset->SetLocalRotation(0);
    request.Asset->SetLocalScale({1, 1});
    Install(*record, *request.Asset);
    // The callbacks run before OnInit here, unlike in InitWindow, since this window may not be
    // initialised until it is first opened.
    record->RunQueuedCallbacks();
    Guarded([&] {
      // Without openWhenFinish the event is raised now, though OnInit waits for OpenWindow, which
      // does not raise it.
      record->openWhenFinish ? InitWindow(record) : Invoke(OnInitEvent, record->UIWindow);
    });
  }
  SetLoadingUICount(loadingUICount_ - 1);
}

void UIModule::InitUIAsset(SceneObject& window) {
  const auto* asset = window.Get<UIWindowAsset>();
  const bool isMain = asset && asset->PanelType == PanelType::MainUI;
  // Such a window is still used, but goes directly under UIRoot.
  if (!asset) Log::Error("not define PanelType {0}", window.Name());
  window.SetParent((!asset ? UIRoot : isMain ? MainUIRoot : NormalUIRoot).Get());
  if (auto* canvas = window.Get<Canvas>()) {
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(UICamera);
  }
}

void UIModule::InitWindow(const Record& record) {
  const Controller window = record->UIWindow;
  if (!window) return;  // a queued callback has destroyed it
  // Set before OnInit runs, so that an OpenWindow from inside it does not run OnInit again.
  record->isOnInit = true;
  Timed(record->InstanceName, UIState::OnInit, [&] { window->OnInit(); });
  Invoke(OnInitEvent, window);
  if (record->openWhenFinish) {
    Open(record, record->OpenArgs);
  } else if (!record->IsStaticUI) {
    // A dynamic copy whose opening was cancelled during the load: closing destroys it, and its
    // queued callbacks are not run.
    return CloseWindow(window->UIName);
  } else {
    window->Hide();
  }
  // Comes last, so that the callbacks find the window initialised and, if that was asked for,
  // opened.
  record->RunQueuedCallbacks();
}

Record UIModule::OpenWindow(const std::string& name, ValueList args) {
  const Record record = Find(name);
  if (!record) return LoadWindow(name, true, std::move(args));
  // A window preloaded without isOnInit gets its OnInit here, at the first opening.
  if (const Controller window = record->UIWindow; window && !record->isOnInit) {
    record->isOnInit = true;
    window->OnInit();
  }
  Open(record, std::move(args));
  return record;
}

void UIModule::Open(const Record& record, ValueList args) {
  if (record->IsLoading) {
    // The latest arguments replace earlier ones; InitWindow passes them on when the load ends.
    record->openWhenFinish = true;
    record->OpenArgs = std::move(args);
    return;
  }
  const Controller window = record->UIWindow;
  if (!window || (window->Canvas() && window->IsShown())) return;
  window->BeforeOpen(args);
  window->Show();
  if (Canvas* canvas = window->Canvas()) {
    // The counter restarts rather than overflows: after kMaxInt - 1 the next order is 0. It is
    // taken before OnOpen, so a window opened from inside that call gets the order after this one.
    if (sortOrder == kMaxInt) sortOrder = 0;
    canvas->sortingOrder = sortOrder++;
  }
  Timed(window->UIName, UIState::OnOpen, [&] { window->OnOpen(args); });
  Invoke(OnOpenEvent, window);
}

Record UIModule::OpenDynamicWindow(const std::string& uiName, const std::string& instanceName,
                                   ValueList args) {
  if (const Record known = Find(instanceName)) {
    Open(known, std::move(args));
    return known;
  }
  const Record record = AddRecord(uiName, instanceName, true, std::move(args));
  record->IsStaticUI = false;
  // If `uiName` is not known yet, CallUI loads it without opening it, and the copy is made when
  // that load ends; if it is loaded, the copy is made before this returns. The callback shares the
  // record, so a CloseWindow in between still cancels the opening.
  CallUI(uiName, [this, record](const Controller& original, const ValueList&) {
    Install(*record, original->gameObject->Copy());
    InitWindow(record);
  });
  return record;
}

void UIModule::CloseWindow(const std::string& name) {
  const Record record = Find(name);
  if (!record) {
    if (AppConfig::IsDebugBuild) Log::Warning("[CloseWindow]没有加载的UIWindow: {0}", name);
    return;
  }
  if (record->IsLoading) {
    if (AppConfig::IsDebugBuild) Log::Info("[CloseWindow]IsLoading的{0}", name);
    record->openWhenFinish = false;
    return;
  }
  // There is no check that the window is shown; InitWindow relies on this to dispose of a
  // cancelled copy.
  const Controller window = record->UIWindow;
  window->Hide();
  window->OnClose();
  Invoke(OnCloseEvent, window);
  if (!record->IsStaticUI) DestroyWindow(record->InstanceName);
}

void UIModule::ToggleWindow(const std::string& name, ValueList args) {
  // A window that is still loading is not open, so toggling it asks for it to open and does not
  // cancel it.
  if (IsOpen(name)) return CloseWindow(name);
  OpenWindow(name, std::move(args));
}

void UIModule::CloseAllWindows() {
  std::vector<std::string> open = NamesOf(UIWindows);
  std::erase_if(open, [this](const std::string& name) { return !IsOpen(name); });
  // Goes backwards through UIWindows, not by the order of drawing.
  for (auto name = open.rbegin(); name != open.rend(); ++name) CloseWindow(*name);
}

void UIModule::CallUI(const std::string& name, UILoadState::Callback callback, ValueList args) {
  Debuger::Assert(callback);
  const Record record = IsLoad(name) ? Find(name) : LoadWindow(name, false);
  // A record made just above is still loading, so the callback is queued. For a loaded window it
  // has run by the time CallUI returns.
  record->DoCallback(std::move(callback), std::move(args));
}

void UIModule::CallDynamicUI(const std::string& name, UILoadState::Callback callback,
                             ValueList args) {
  Debuger::Assert(callback);
  // No load is started here, as an instance name need not be the name of a template.
  if (!IsLoad(name)) return Log::Error("找不到UIState: {0}", name);
  CallUI(name, std::move(callback), std::move(args));
}

void UIModule::DestroyWindow(const std::string& name, bool destroyImmediate) {
  const Record record = Find(name);
  // This also leaves alone a window whose first load is still running, as it has no controller
  // yet.
  if (!record || !record->UIWindow) return Log::Info("{0} has been destroyed", name);
  // The record goes first, so that the script's OnDestroy finds the name free.
  UIWindows.Remove(record->InstanceName);
  // The local pointer keeps the controller alive until its OnDestroy returns, now that the record
  // has given it up.
  const Controller window = std::exchange(record->UIWindow, nullptr);
  record->WindowAsset = nullptr;
  ReleaseBundle(*record, /*gcNow=*/false);
  if (SceneObject* object = window->gameObject.Get()) {
    destroyImmediate ? object->DestroyNow() : object->Destroy();
  }
  window->OnDestroy();
}

void UIModule::DestroyAllWindows() {
  // Windows in dict_ are not touched.
  for (const std::string& name : NamesOf(UIWindows)) DestroyWindow(name, true);
}

void UIModule::CreateTyped(const Controller& controller) {
  controller->gameObject = GUIBridge::LoadUIAssetSync(controller->UITemplateName);
  controller->IsGameBaseUI = true;
  controller->Hide();
  // Entered after the load, so that one that throws leaves no entry, and before OnInit, so that a
  // GetOrCreateUI from inside it finds this controller. The key is the controller's actual class,
  // the same typeid(T) that GetExistUI looks up.
  dict_[typeid(*controller)] = controller;
  controller->OnInit();
}

}  // namespace moonleaf
