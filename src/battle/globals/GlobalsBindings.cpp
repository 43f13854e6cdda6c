/*
 * Puts the account, the play mode and the shared state and services of Globals within reach of the
 * scripts. Each constant below is a chain of Describe calls that runs while the program's static
 * objects are initialised, so nothing has to call into this code. Three chains carry the name
 * "Globals": one for variables, one for the course of a run, one for sounds, assets, windows and
 * the like. They hand over addresses and functions, not values. The quoted names are what scripts
 * write, so renaming a C++ member leaves scripts working as long as its string stays.
 */
#include "battle/globals/Globals.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/audio/AudioManager.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/ui/LoadingUI.h"
#include "framework/util/MainThreadCall.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {
namespace {

using Mode = Globals::GamePlayMode;
using Key = std::string_view;

// The variable's address is a template argument, so each instance is a plain function without
// captures, but only a variable with static storage can be named this way.
template <auto* kVariable>
auto Get() {
  // Plain `auto` returns a copy. A copied shared pointer still leads to the same object, while a
  // copied vector is separate: adding to the list read from "loaderList" does not add to
  // Globals::loaderList.
  return *kVariable;
}

// For what the game uses without asking whether it is there.
template <auto* kVariable>
void SetPresent(std::remove_pointer_t<decltype(kVariable)> value) {
  // The parameter has the variable's own type, here a shared pointer or a std::function, and both
  // test false when empty. The throw comes before the assignment, so a refused value leaves the
  // old one in force. Only writes through this setter are checked; C++ code that assigns to the
  // variable directly must keep the rule itself.
  if (!value) throw ValueError("cannot be nil");
  *kVariable = std::move(value);
}

// A script's table is shuffled in place.
Value ListRandom(const Value& list) {
  // The shuffle swaps elements of this local list, so the script's table does not change until the
  // loop below writes the new order back.
  ValueList items = list.AsList();
  int index = 0;
  // The increment comes before the write because script tables count from 1. If {a, b, c} is
  // shuffled to c, a, b, the loop sets [1]=c, [2]=a, [3]=b. The number of entries stays the same,
  // so no old entry is left over, and an empty table gets no writes.
  for (const Value& item : Globals::ListRandom(items)) list.AsTable().Set(++index, item);
  return list;
}

// "new" yields a shared pointer, the type that Globals::baseInfo holds, so a script can build an
// account, fill in its fields and then assign it to Globals.baseInfo.
const auto kBaseInfo = Describe<BaseInfo>("BaseInfo")
                           .Static("new", [] { return std::make_shared<BaseInfo>(); })
                           .Property("userid", &BaseInfo::userid)
                           .Property("name", &BaseInfo::name)
                           .Property("lev", &BaseInfo::lev)
                           .Property("exp", &BaseInfo::exp)
                           .Property("nextexp", &BaseInfo::nextexp)
                           .Property("title", &BaseInfo::title)
                           .Property("curstamina", &BaseInfo::curstamina)
                           .Property("maxstamina", &BaseInfo::maxstamina)
                           .Property("staminarecovertime", &BaseInfo::staminarecovertime)
                           .Property("coin", &BaseInfo::coin)
                           .Property("jade", &BaseInfo::jade)
                           .Property("passid", &BaseInfo::passid)
                           .Property("chapterid", &BaseInfo::chapterid)
                           .Property("awardfightid", &BaseInfo::awardfightid)
                           .Property("awardstate", &BaseInfo::awardstate)
                           .Property("curfighttype", &BaseInfo::curfighttype)
                           .Property("lastpaytime", &BaseInfo::lastpaytime)
                           .Property("elitepassid", &BaseInfo::elitepassid)
                           .Property("elitechapterid", &BaseInfo::elitechapterid)
                           .Property("eliteawardfightid", &BaseInfo::eliteawardfightid)
                           .Property("eliteawardstate", &BaseInfo::eliteawardstate);

// Variables given by bare address have no check of ours on writing, which suits callbacks that may
// be empty, such as chapterOver. Those the game calls unasked go through Get and SetPresent.
// Reading playMode may load it from the store; assigning it sets the mode and nothing more,
// whereas SetGamePlayMode also forgets the saved run when the mode changes. loaderList has a
// getter only, because its loaders must be released through ReleaseLoaderList. channel and ver0407
// are compile-time constants.
const auto kState =
    Describe<Globals>("Globals")
        .StaticProperty("VERSION", &Globals::VERSION)
        .StaticProperty("AttrExt", &Globals::AttrExt)
        .StaticProperty("AttrExtOld", &Globals::AttrExtOld)
        .StaticProperty("chapterOver", &Globals::chapterOver)
        .StaticProperty("arenaFightOver", &Globals::arenaFightOver)
        .StaticProperty("ArenaWeaponType", &Globals::ArenaWeaponType)
        .StaticProperty("ArenaWeaponRate", &Globals::ArenaWeaponRate)
        .StaticProperty("selfAreanScore", &Globals::selfAreanScore)
        .StaticProperty("loadingUI", &Globals::loadingUI)
        .StaticProperty("debugLoginUserid", &Globals::debugLoginUserid)
        .StaticProperty("langId", &Globals::langId)
        .StaticProperty("testMode", &Globals::testMode)
        .StaticProperty("audioMgr", &Globals::audioMgr)
        .StaticProperty("toastMgr", &Globals::toastMgr)
        .StaticProperty("currentScene", &Globals::currentScene)
        .StaticProperty("ItemSynCallback", &Globals::ItemSynCallback)
        .StaticProperty("ReplaceadsCallback", &Globals::ReplaceadsCallback)
        .StaticProperty("gameScene", &Globals::gameScene)
        .StaticProperty("cameraAdapter", &Globals::cameraAdapter)
        .StaticProperty("waitingCallback", &Globals::waitingCallback)
        .StaticProperty("IsFirstOneChapter", &Globals::IsFirstOneChapter)
        .StaticProperty("tipLoader", &Globals::tipLoader)
        .StaticProperty("toastTipParent", &Globals::toastTipParent)
        .StaticProperty("mainThreadCall", &Globals::mainThreadCall)
        .StaticProperty("channel", &Globals::channel)
        .StaticProperty("ver0407", &Globals::ver0407)
        .StaticProperty("INPUT_THRESHOLD", &Globals::INPUT_THRESHOLD)
        .StaticProperty("FAST_FALL_THRESHOLD", &Globals::FAST_FALL_THRESHOLD)
        .StaticProperty("ENV_MASK", &Globals::ENV_MASK)
        .StaticProperty("MINIMUM_DISTANCE_CHECK", &Globals::MINIMUM_DISTANCE_CHECK)
        .StaticProperty("baseInfo", Get<&Globals::baseInfo>, SetPresent<&Globals::baseInfo>)
        .StaticProperty("SendMessage", Get<&Globals::SendMessage>,
                        SetPresent<&Globals::SendMessage>)
        .StaticProperty("GetPropNum", Get<&Globals::GetPropNum>, SetPresent<&Globals::GetPropNum>)
        .StaticProperty("GetWearEquipID", Get<&Globals::GetWearEquipID>,
                        SetPresent<&Globals::GetWearEquipID>)
        .StaticProperty("SendReplaceads", Get<&Globals::SendReplaceads>,
                        SetPresent<&Globals::SendReplaceads>)
        .StaticProperty("playMode", &Globals::GetGamePlayMode,
                        [](Mode mode) { Globals::playMode() = mode; })
        .StaticProperty("loaderList", Get<&Globals::loaderList>);

// Scripts can name only the modes listed here, so a new enumerator in GamePlayMode needs its own
// pair as well.
const DescribeEnum<Mode> kMode("Globals.GamePlayMode", {{"Chapter", Mode::Chapter},
                                                        {"Arena", Mode::Arena},
                                                        {"Elite", Mode::Elite}});

// A function pointer carries no default arguments, so AddAttrExt is bound with all three
// parameters, the optional reason included. GetFrameCount is inherited through MovementConstants.
// The order of the attribute calls matters to scripts: RecordAttrExt must run before InitAttrExt
// if the old values are wanted. With one attribute recorded and AttrExt then cleared,
// GetAttrExtOldCount still gives 1.
const auto kRun = Describe<Globals>("Globals")
                      .Static("SetGamePlayMode", &Globals::SetGamePlayMode)
                      .Static("GetGamePlayMode", &Globals::GetGamePlayMode)
                      .Static("ClearGameSceneHistory", &Globals::ClearGameSceneHistory)
                      .Static("OpenGameScene", &Globals::OpenGameScene)
                      .Static("OpenGameSceneDirect", &Globals::OpenGameSceneDirect)
                      .Static("OpenGameSceneSoft", &Globals::OpenGameSceneSoft)
                      .Static("OpenMainScene", &Globals::OpenMainScene)
                      .Static("SetFixLoadingUIStart", &Globals::SetFixLoadingUIStart)
                      .Static("SetLoadingUIEnd", &Globals::SetLoadingUIEnd)
                      .Static("SetLuaCallBack", &Globals::SetLuaCallBack)
                      .Static("StartGame", &Globals::StartGame)
                      .Static("GetProtoC2S", &Globals::GetProtoC2S)
                      .Static("GetProtoS2C", &Globals::GetProtoS2C)
                      .Static("RevivePlayer", &Globals::RevivePlayer)
                      .Static("ItemSyn", &Globals::ItemSyn)
                      .Static("Replaceads", &Globals::Replaceads)
                      .Static("ArenaFightOvercb", &Globals::ArenaFightOvercb)
                      .Static("CheckSkill", &Globals::CheckSkill)
                      .Static("GetAtarRandSkill", &Globals::GetAtarRandSkill)
                      .Static("GetAttrExtVal", &Globals::GetAttrExtVal)
                      .Static("GetAttrExtOldVal", &Globals::GetAttrExtOldVal)
                      .Static("DelayAction", &Globals::DelayAction)
                      .Static("GetFrameCount", &Globals::GetFrameCount)
                      .Static("IsToday", &Globals::IsToday)
                      .Static("ArenaIsTodayInto", &Globals::ArenaIsTodayInto)
                      .Static("IsFirstOneChapterOver", &Globals::IsFirstOneChapterOver)
                      .Static("SetArenaWeapon", &Globals::SetArenaWeapon)
                      .Static("SetSelfAreanScore", &Globals::SetSelfAreanScore)
                      .Static("InitAttrExt", &Globals::InitAttrExt)
                      .Static("AddAttrExt", &Globals::AddAttrExt)
                      .Static("RecordAttrExt", &Globals::RecordAttrExt)
                      .Static("GetAttrExtOldCount", &Globals::GetAttrExtOldCount);

// Overloaded functions are wrapped in lambdas, since the bare address of an overloaded name does
// not say which one is meant. Scripts thus have two forms of RandomPlay: with one argument it
// looks up a MusicEffect row and returns nothing, with three it takes the clip names themselves
// and returns the one chosen. LoadSync is bound in its untyped form. ListRandom is the table
// version above, as the template in Globals has no single address. ClearConsole does nothing, yet
// scripts may call it.
const auto kServices =
    Describe<Globals>("Globals")
        .Static("RandomPlay", [](Key key) { Globals::RandomPlay(key); })
        .Static("RandomPlay", [](Key music, bool isBgm,
                                 bool isLoop) { return Globals::RandomPlay(music, isBgm, isLoop); })
        .Static("RandomStop", [](Key key) { Globals::RandomStop(key); })
        .Static("RandomStop", [](Key music, bool isBgm) { Globals::RandomStop(music, isBgm); })
        .Static("LoadSync", [](Key url) { return Globals::LoadSync(url); })
        .Static("SetSprite", [](Image* img, Key path) { Globals::SetSprite(img, path); })
        .Static("SetSprite", [](SpriteRenderer* img, Key path) { Globals::SetSprite(img, path); })
        .Static("SetToastTipParent", &Globals::SetToastTipParent)
        .Static("ClearConsole", [] {})
        .Static("ListRandom", ListRandom)
        .Static("PlayClick", &Globals::PlayClick)
        .Static("CloseAllSound", &Globals::CloseAllSound)
        .Static("OpenAllSound", &Globals::OpenAllSound)
        .Static("UseSettingOpenAllSound", &Globals::UseSettingOpenAllSound)
        .Static("ReleaseLoaderList", &Globals::ReleaseLoaderList)
        .Static("ShowMessage", &Globals::ShowMessage)
        .Static("ShowMessageFullScreen", &Globals::ShowMessageFullScreen)
        .Static("ShowWaiting", &Globals::ShowWaiting)
        .Static("CloseWaiting", &Globals::CloseWaiting)
        .Static("ShowTip", &Globals::ShowTip)
        .Static("HideTip", &Globals::HideTip)
        .Static("TryLoadToast", &Globals::TryLoadToast)
        .Static("PlayToast", &Globals::PlayToast)
        .Static("sendEvent", &Globals::sendEvent)
        .Static("FirebaseLoginEvent", &Globals::FirebaseLoginEvent)
        .Static("FirebaseEvent", &Globals::FirebaseEvent)
        .Static("FirebaseLevelup", &Globals::FirebaseLevelup)
        .Static("CenterOnItem", &Globals::CenterOnItem)
        .Static("GetWidgetWorldPoint", &Globals::GetWidgetWorldPoint)
        .Static("GetWorldPointInWidget", &Globals::GetWorldPointInWidget)
        .Static("ResetLayout", &Globals::ResetLayout)
        .Static("RemoveAllChildren", &Globals::RemoveAllChildren)
        .Static("GetTextWidth", &Globals::GetTextWidth)
        .Static("IsEn", &Globals::IsEn)
        .Static("GetOSPlatform", &Globals::GetOSPlatform);

}  // namespace
}  // namespace moonleaf
