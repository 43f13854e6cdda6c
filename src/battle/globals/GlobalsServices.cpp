// Sounds, assets, windows, toasts, analytics and geometry.
#include "battle/globals/Globals.h"
#include "device/Analytics.h"
#include "engine/animation/UiTween.h"
#include "engine/app/Application.h"
#include "engine/core/Convert.h"
#include "engine/core/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/app/ZSGame.h"
#include "framework/audio/AudioManager.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/settings/Settings.h"
#include "framework/ui/UIModule.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {
namespace {

constexpr std::string_view kSilence = "0";
constexpr char kWaitingWindow[] = "Waiting";
constexpr char kTipWindow[] = "Tip";
constexpr float kCenteringSeconds = 1;

// The timer of the one waiting window. ShowWaiting replaces it and CloseWaiting stops it, so at
// most one is meant to run.
TaskHandle waitingTimeOut;

// Null for an unknown key, after a warning; the callers then do nothing.
const MusicEffectSetting* FindSound(std::string_view key) {
  const MusicEffectSetting* row = MusicEffectSettings::Get(key);
  if (!row) Log::Warning("not found MusicEffectSettings by key: {0}", key);
  return row;
}

ValueList MessageArgs(const std::string& title, const std::string& message,
                      const std::string& confirm, const Action& confirmcb,
                      const std::optional<std::string>& cancel, const Action& cancelcb) {
  // The first value is the number of buttons. The window reads its arguments by position, so the
  // absent `cancel` still takes its place and `confirmcb` is sixth either way; only `cancelcb` is
  // left off the end.
  return cancel ? ToValues(2, title, message, confirm, cancel, confirmcb, cancelcb)
                : ToValues(1, title, message, confirm, cancel, confirmcb);
}

Task TimeOutWaiting(float seconds) {
  co_await UnscaledSeconds(seconds);
  // The callback must run before CloseWaiting, which empties it. CloseWaiting also stops the
  // handle of this very task, so it has to remain the last step.
  Guarded([] { Invoke(Globals::waitingCallback); });
  Globals::CloseWaiting();
}

void LogPlace(std::string_view label, Vec2 place) {
  Log::Info("{0}({1:0.0}, {2:0.0})", label, place.x, place.y);
}

}  // namespace

std::string Globals::RandomPlay(std::string_view music, bool isBgm, bool isLoop) {
  const std::vector<std::string> clips = Split(music, '|');
  // The upper bound is excluded. "a|b|0" gives three clips and an index from 0 to 2, so one pick
  // in three is silence.
  const std::string& clip = clips[Random::Looks().Range(0, static_cast<int>(clips.size()))];
  if (clip != kSilence && audioMgr) {
    isBgm ? audioMgr->PlayBgm(clip, isLoop) : audioMgr->PlaySound(clip, isLoop);
  }
  // The name is returned even when nothing was played, so the caller can see what was picked and
  // later stop just that clip.
  return clip;
}

void Globals::RandomStop(std::string_view music, bool isBgm) {
  if (!audioMgr) return;
  // Which clip was picked is not remembered, so every one in the list is stopped. Background music
  // is stopped whatever its clip.
  for (const std::string& clip : Split(music, '|')) {
    isBgm ? audioMgr->StopBgm() : audioMgr->StopSound(clip);
  }
}

void Globals::RandomPlay(std::string_view key) {
  // In a row, TypeId 1 marks background music and Ifcycle 1 a loop.
  if (const auto* row = FindSound(key)) RandomPlay(row->Music, row->TypeId == 1, row->Ifcycle == 1);
}

void Globals::RandomStop(std::string_view key) {
  if (const auto* row = FindSound(key)) RandomStop(row->Music, row->TypeId == 1);
}

void Globals::CloseAllSound(bool isSaveSetting) {
  if (!audioMgr) return;
  audioMgr->CloseBgmChannel(isSaveSetting);
  audioMgr->CloseSoundChannel(isSaveSetting);
}

void Globals::OpenAllSound(bool isSaveSetting) {
  if (!audioMgr) return;
  audioMgr->OpenBgmChannel(isSaveSetting);
  audioMgr->OpenSoundChannel(isSaveSetting);
}

void Globals::UseSettingOpenAllSound() {
  if (!audioMgr) return;
  audioMgr->UseSettingOpenBgmChannel();
  audioMgr->UseSettingOpenSoundChannel();
}

std::shared_ptr<Asset> Globals::LoadSync(std::string_view url) {
  const auto loader = AssetFileLoader::Load(url, {}, LoaderMode::Sync);
  if (!loader) return nullptr;
  // One reference to each is enough, however often it is asked for.
  if (std::ranges::find(loaderList, loader) == loaderList.end()) {
    // The list keeps the reference that Load took. Three requests for one asset take three
    // references and give two back, leaving the one that ReleaseLoaderList drops.
    loaderList.push_back(loader);
  } else {
    loader->Release();
  }
  return loader->Asset();
}

void Globals::ReleaseLoaderList() {
  // The list is emptied before the first release, so a loader added meanwhile lands in the new
  // list and is not released here.
  for (const auto& loader : std::exchange(loaderList, {})) loader->Release(/*gcNow=*/true);
}

void Globals::SetSprite(Image* img, std::string_view imgPath) {
  // The picture is loaded before `img` is checked, so even a call with a null `img` leaves the
  // asset in loaderList.
  if (auto sprite = LoadSync<Sprite>(imgPath); sprite && img) img->SetSprite(std::move(sprite));
}

void Globals::SetSprite(SpriteRenderer* img, std::string_view imgPath) {
  if (auto sprite = LoadSync<Sprite>(imgPath); sprite && img) img->sprite = std::move(sprite);
}

void Globals::ShowMessage(const std::string& title, const std::string& message,
                          const std::string& confirm, const Action& confirmcb,
                          const std::optional<std::string>& cancel, const Action& cancelcb) {
  UIModule::Instance().OpenWindow(
      "ShowMessage", MessageArgs(title, message, confirm, confirmcb, cancel, cancelcb));
}

void Globals::ShowMessageFullScreen(const std::string& title, const std::string& message,
                                    const std::string& confirm, const Action& confirmcb,
                                    const std::optional<std::string>& cancel,
                                    const Action& cancelcb) {
  UIModule::Instance().OpenWindow(
      "ShowMessageFullScreen", MessageArgs(title, message, confirm, confirmcb, cancel, cancelcb));
}

void Globals::ShowWaiting(float time, Action cb) {
  // A second call while the window is open is dropped whole. After ShowWaiting(5, A), a call with
  // (10, B) two seconds later changes nothing: A runs at 5 seconds and B never does.
  if (UIModule::Instance().IsOpen(kWaitingWindow)) return;
  UIModule::Instance().OpenWindow(kWaitingWindow);
  waitingCallback = std::move(cb);
  // If the window was closed by other means than CloseWaiting, its timer is still running and
  // would fire the new callback too early.
  waitingTimeOut.Stop();
  waitingTimeOut = ZSGame::TaskHost().StartTask(TimeOutWaiting(time));
}

void Globals::CloseWaiting() {
  waitingCallback = {};
  waitingTimeOut.Stop();
  UIModule::Instance().CloseWindow(kWaitingWindow);
  UIModule::Instance().DestroyWindow(kWaitingWindow);
}

void Globals::ShowTip(const std::string& title, const std::string& dsc, Vec2 pos) {
  UIModule::Instance().OpenWindow(kTipWindow, ToValues(title, dsc, pos));
}

// A tip that is still loading must not appear after the finger has gone.
void Globals::HideTip() {
  UIModule& ui = UIModule::Instance();
  const bool isLoading = ui.IsLoad(kTipWindow) && !ui.GetUIBase(kTipWindow);
  if (isLoading || ui.IsOpen(kTipWindow)) ui.CloseWindow(kTipWindow);
}

void Globals::SetToastTipParent(SceneObject* tipParent) { toastTipParent = tipParent; }

void Globals::TryLoadToast() {
  // A good loader is kept for later toasts; only a failed one is released and tried again.
  if (tipLoader && !tipLoader->IsError()) return;
  if (tipLoader) tipLoader->Release(/*gcNow=*/true);
  tipLoader = AssetFileLoader::Load("UIPrefab/Toast.prefab", {}, LoaderMode::Sync);
}

void Globals::PlayToast(const std::string& titleText, const std::string& dscText,
                        SceneObject* tipParent) {
  TryLoadToast();
  const auto toast = tipLoader->Asset<Template>();
  // Without the prefab or the manager the toast is dropped silently.
  if (!toast || !toastMgr) return;
  toastMgr->Toast(toast->Root(), tipParent ? tipParent : toastTipParent.Get(), titleText, dscText);
}

void Globals::sendEvent(const std::string& eventName) {
  Log::Info(eventName);
  Analytics::attribution->LogEvent(eventName);
}

void Globals::FirebaseLoginEvent() { Analytics::usage->LogEvent(Analytics::kLogin); }

void Globals::FirebaseEvent(const std::string& e, const std::string& p, int v) {
  Analytics::usage->LogEvent(e, p, v);
}

void Globals::FirebaseLevelup(int level) {
  Analytics::usage->LogEvent(Analytics::kLevelUp, Analytics::kLevel, level);
}

void Globals::CenterOnItem(RectTransform& target, ScrollRect& scrollRect,
                           RectTransform& viewPointTransform, RectTransform& contentTransform) {
  const Vec2 item = scrollRect.Owner().WorldToLocal(target.WorldCenter());
  const Vec2 view = scrollRect.Owner().WorldToLocal(viewPointTransform.WorldCenter());
  LogPlace("Item Anchor Pos In Scroll: ", item);
  LogPlace("Target Anchor Pos In Scroll: ", view);
  // How far the content can travel behind the view: 1000 wide in a view of 400 leaves 600.
  const Vec2 play = contentTransform.Size() - viewPointTransform.Size();
  const Vec2 shift{Ratio(view.x - item.x, play.x), Ratio(view.y - item.y, play.y)};
  // With that 600, an item 300 to the right of the view's centre gives a shift of -0.5, so
  // position 0.2 becomes 0.7. From 0.8 it would be 1.3, and the clamp stops it at the edge, with
  // the item off centre.
  const Vec2 end = glm::clamp(scrollRect.NormalizedPosition() - shift, 0.0f, 1.0f);
  UiTween::Scroll(scrollRect, end, kCenteringSeconds);
}

Vec2 Globals::GetWidgetWorldPoint(RectTransform& target) { return target.WorldCenter(); }

Vec2 Globals::GetWorldPointInWidget(RectTransform& target, Vec2 worldPoint) {
  return target.Owner().WorldToLocal(worldPoint);
}

void Globals::ResetLayout(RectTransform& rect) { Layout::RebuildNow(rect.Owner()); }

void Globals::RemoveAllChildren(SceneObject& node) {
  for (SceneObject* child : node.Children()) child->Destroy();
}

float Globals::GetTextWidth(std::string_view text) {
  float width = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    // "A中b" measures 0.5 + 1 + 0.5 = 2. Characters outside this range count half, full-width
    // punctuation included.
    width += character >= U'\u4E00' && character <= U'\u9FA5' ? 1 : 0.5f;
  }
  return width;
}

std::string_view Globals::GetOSPlatform() {
  switch (Application::GetPlatform()) {
    case Platform::Android:
      return "ADR";
    case Platform::IPhone:
      return "IOS";
    default:
      return Application::PlatformName();
  }
}

}  // namespace moonleaf
