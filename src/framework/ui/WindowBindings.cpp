/*
 * Describes the window manager, its load records, the controllers and the outlets, so that scripts
 * can reach them by name. The constants are initialised top to bottom, with parts before the types
 * that use them: the enum before the window asset, the outlet entry before the outlet, the base
 * controller before the two derived from it, the record and the bridge before the manager. An
 * entry passes a member pointer where that fits, and a lambda where the script's arguments or
 * result differ from the C++ ones.
 */
#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/resources/AssetBundleLoader.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/LuaUIController.h"
#include "framework/ui/UILuaOutlet.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIWindowAsset.h"
#include "framework/util/RunningTask.h"

namespace moonleaf {

// An outlet takes any object.
template <>
bool Convert<Ref<Object>>::Fits(Object&) {
  // The language wants a specialisation declared before the first use that would instantiate the
  // general template, so this has to stay above the descriptions.
  return true;
}

namespace {

using Name = const std::string&;

// Pairs each enumerator with its text by hand, so a new panel type needs a new pair here.
const DescribeEnum<PanelType> kPanelType("PanelType", {{"MainUI", PanelType::MainUI},
                                                       {"NormalUI", PanelType::NormalUI}});

// The strings repeat the members' spelling, atals_arr included. The atlas list is passed on as one
// joined text, so a reader has to split "a,b" at the comma itself.
const auto kWindowAsset = Describe<UIWindowAsset, Component>("UIWindowAsset")
                              .Field("StringArgument", &UIWindowAsset::StringArgument)
                              .Field("PanelType", &UIWindowAsset::PanelType)
                              .Field("IsUIEditor", &UIWindowAsset::IsUIEditor)
                              .Field("atals_arr", &UIWindowAsset::atals_arr);

// Described without a Component base, as these entries are held in an outlet's OutletInfos and are
// not attached to an object themselves.
const auto kOutletInfo = Describe<OutletInfo>("OutletInfo")
                             .Field("Name", &OutletInfo::Name)
                             .Field("ComponentType", &OutletInfo::ComponentType)
                             .Field("Object", &OutletInfo::Object);

const auto kOutlet = Describe<UILuaOutlet, Component>("UILuaOutlet")
                         .Field("FillByObjectName", &UILuaOutlet::FillByObjectName)
                         .Field("OutletInfos", &UILuaOutlet::OutletInfos);

const auto kOutlets = Describe<UILuaOutletCollection, Component>("UILuaOutletCollection")
                          .Field("UILuaOutlets", &UILuaOutletCollection::UILuaOutlets);

// The names gameObject and transform are answered by the same getter, so a script gets the same
// object under either. BeforeOpen and OnOpen use lambdas with a Varargs parameter, which gathers
// the values a script passes one by one: OnOpen(3, 5) reaches the window as one list of two.
const auto kController =
    Describe<UIController>("UIController")
        .Property("UITemplateName", &UIController::UITemplateName)
        .Property("UIName", &UIController::UIName)
        .Property("gameObject", &UIController::gameObject)
        .Property("transform", &UIController::gameObject)
        .Property("Canvas", &UIController::Canvas)
        .Property("isVisiable", &UIController::isVisiable)
        .Property("IsGameBaseUI", &UIController::IsGameBaseUI)
        .Method("OnInit", &UIController::OnInit)
        .Method("BeforeOpen", [](UIController& window, Varargs args) { window.BeforeOpen(args); })
        .Method("OnOpen", [](UIController& window, Varargs args) { window.OnOpen(args); })
        .Method("OnClose", &UIController::OnClose)
        .Method("OnDestroy", &UIController::OnDestroy)
        .Method("DisPlay", &UIController::DisPlay);

// Names UIController as its base, so just what the Lua window adds is listed. ClearLuaTableCache
// accepts a flag from the script and drops it: true and false lead to the same call.
const auto kLuaController =
    Describe<LuaUIController, UIController>("LuaUIController")
        .Property("UILuaPath", &LuaUIController::UILuaPath)
        .Property("LuaTable", &LuaUIController::LuaTable)
        .Property("LastOnOpenArgs", &LuaUIController::LastOnOpenArgs)
        .Method("CheckInitScript", &LuaUIController::CheckInitScript)
        .Method("SetOutlet", &LuaUIController::SetOutlet)
        .Method("ClearLuaTableCache",
                [](LuaUIController& window, bool /*show_log*/) { window.ClearLuaTableCache(); });

const auto kLoading = Describe<LoadingUI, UIController>("LoadingUI")
                          .Property("Progress", &LoadingUI::Progress)
                          .Property("img_darts", &LoadingUI::img_darts)
                          .Method("SetTips",
                                  [](LoadingUI& loading, std::optional<std::string> text) {
                                    // The optional allows a call without text, while the C++
                                    // method is still handed a string.
                                    loading.SetTips(text.value_or(""));
                                  })
                          .Method("SetProgress", &LoadingUI::SetProgress)
                          .Method("SetFixProgress", &LoadingUI::SetFixProgress)
                          .Method("ResetFixProgress", &LoadingUI::ResetFixProgress)
                          .Method("SetDelayProgress", &LoadingUI::SetDelayProgress);

// What the manager relies on is for reading only.
template <auto kMember>
auto Read(UILoadState& record) {
  // The auto return type drops the reference, so a script receives a copy. Wrapping the member in
  // a function leaves the entry with a getter alone, whereas a bare member pointer gives access to
  // the member itself.
  return record.*kMember;
}

// Entries that go through Read cannot be set by a script; IsStaticUI, OpenWhenFinish, OpenArgs and
// isOnInit pass the member pointer and stay open to writing. The script's name OpenWhenFinish
// differs in its first letter from the member openWhenFinish.
const auto kRecord =
    Describe<UILoadState>("UILoadState")
        .Property("TemplateName", Read<&UILoadState::TemplateName>)
        .Property("InstanceName", Read<&UILoadState::InstanceName>)
        .Property("UIWindow", Read<&UILoadState::UIWindow>)
        .Property("WindowAsset", Read<&UILoadState::WindowAsset>)
        .Property("IsLoading", Read<&UILoadState::IsLoading>)
        .Property("IsStaticUI", &UILoadState::IsStaticUI)
        .Property("OpenWhenFinish", &UILoadState::openWhenFinish)
        .Property("OpenArgs", &UILoadState::OpenArgs)
        .Property("UIResourceLoader", Read<&UILoadState::UIResourceLoader>)
        .Property("isOnInit", &UILoadState::isOnInit)
        .Method("DoCallback", [](UILoadState& record, UILoadState::Callback callback,
                                 Varargs args) { record.DoCallback(std::move(callback), args); });

const auto kBridge = Describe<GUIBridge>("GUIBridge")
                         .Property("EventSystem", &GUIBridge::EventSystem)
                         .Property("gameObject", &GUIBridge::gameObject);

// Scripts give a window's arguments one by one.
const auto kModule =
    Describe<UIModule>("UIModule")
        .StaticProperty("Instance", &UIModule::Instance)
        .StaticProperty("OnInitEvent", &UIModule::OnInitEvent)
        .StaticProperty("OnOpenEvent", &UIModule::OnOpenEvent)
        .StaticProperty("OnCloseEvent", &UIModule::OnCloseEvent)
        .StaticProperty("sortOrder", &UIModule::sortOrder)
        .Property("CommonAtlases",
                  [](UIModule&) {
                    // Builds a fresh vector on each read, so a script that changes it leaves
                    // kCommonAtlases as it was. UIWindows below is copied too, since its lambda
                    // returns by value, whereas UiBridge spells out a reference to hand over the
                    // manager's own bridge.
                    return std::vector<std::string>(kCommonAtlases.begin(), kCommonAtlases.end());
                  })
        .Property("UiBridge", [](UIModule& ui) -> GUIBridge& { return ui.UiBridge; })
        .Property("UIWindows", [](UIModule& ui) { return ui.UIWindows; })
        .Property("LoadingUICount", &UIModule::LoadingUICount, &UIModule::SetLoadingUICount)
        .Property("UIRoot", &UIModule::UIRoot)
        .Property("MainUIRoot", &UIModule::MainUIRoot)
        .Property("NormalUIRoot", &UIModule::NormalUIRoot)
        .Property("UICamera", &UIModule::UICamera)
        .Method("OpenWindow",
                [](UIModule& ui, Name name, Varargs args) { return ui.OpenWindow(name, args); })
        .Method("ToggleWindow",
                [](UIModule& ui, Name name, Varargs args) { ui.ToggleWindow(name, args); })
        .Method("OpenDynamicWindow",
                [](UIModule& ui, Name name, Name instance, Varargs args) {
                  // Two names come before the open arguments: with ("Item", "Item1", 7) the list
                  // args holds just the 7.
                  return ui.OpenDynamicWindow(name, instance, args);
                })
        .Method("LoadWindow", [](UIModule& ui, Name name, bool open,
                                 Varargs args) { return ui.LoadWindow(name, open, args); })
        .Method("PreLoadUIWindow",
                [](UIModule& ui, Name name, bool init, Varargs args) {
                  // The flag is not one of the window's own arguments: ("Bag", true, 7) calls with
                  // init true and a list of one value.
                  return ui.PreLoadUIWindow(name, init, args);
                })
        .Method("CallUI", [](UIModule& ui, Name name, UILoadState::Callback callback,
                             Varargs args) { ui.CallUI(name, callback, args); })
        .Method("CallDynamicUI", [](UIModule& ui, Name name, UILoadState::Callback callback,
                                    Varargs args) { ui.CallDynamicUI(name, callback, args); })
        .Method("ReloadWindow",
                [](UIModule& ui, Name name, Action callback) -> std::shared_ptr<RunningTask> {
                  // Asked before the reload starts, so the answer describes the window as the
                  // script left it, whatever the reload does to its record.
                  const bool isKnown = ui.IsLoad(name);
                  // Runs for an unknown window as well, so the callback is passed on in both cases
                  // and just the return value differs.
                  const TaskHandle reload = ui.ReloadWindow(name, callback);
                  // A script gets null if the window was not loaded, else the handle wrapped in an
                  // object that a chain can wait for.
                  return isKnown ? std::make_shared<RunningTask>(reload) : nullptr;
                })
        .Method("CloseWindow", &UIModule::CloseWindow)
        .Method("CloseAllWindows", &UIModule::CloseAllWindows)
        .Method("DestroyWindow", &UIModule::DestroyWindow)
        .Method("DestroyAllWindows", &UIModule::DestroyAllWindows)
        .Method("IsOpen", &UIModule::IsOpen)
        .Method("IsLoad", &UIModule::IsLoad)
        .Method("GetOpenedWindow", &UIModule::GetOpenedWindow)
        .Method("FrontWindow", &UIModule::FrontWindow)
        .Method("GetUIBase", &UIModule::GetUIBase);

}  // namespace
}  // namespace moonleaf
