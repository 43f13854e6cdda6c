/*
 * Copies a template for each message and either starts the copy at once or lets it wait for the
 * cool-down, which OnUpdate counts down. Start chooses between two ways of moving; both set the
 * next cool-down and call Show, which lists the toast and fades it. The end of the fade takes it
 * off the list and destroys it a little later.
 */
#include "interface/widgets/ToastManager.h"

#include "engine/animation/UiTween.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/GUIExtensions.h"

namespace moonleaf {
namespace {

// Seconds.
constexpr float kMoveTime = 0.5f;
constexpr float kShownTime = 2;
constexpr float kLingerTime = 1;
constexpr float kBattleCool = 0.8f;
constexpr float kBattleFade = 2;
constexpr float kMenuCool = 2;
constexpr float kMenuFade = 1;

float HeightOf(SceneObject& toast) { return toast.Require<RectTransform>().Height(); }

void DestroySoon(SceneObject& toast) {
  Tween::Sequence(toast).AppendInterval(kLingerTime).SetUnscaled().OnComplete([&toast] {
    toast.Destroy();
  });
}

}  // namespace

void ToastManager::Toast(const SceneObject& toast, SceneObject* parent,
                         const std::function<void(SceneObject&)>& InitCallback) {
  SceneObject& copy = toast.Copy(parent);
  NoteMade(copy);
  Invoke(InitCallback, copy);
  // The flag is taken at once, so a second toast before the next update waits.
  if (std::exchange(isCool_, false)) return Start(copy);
  waitToastList_.push_front(copy);
}

void ToastManager::Toast(const SceneObject& toast, SceneObject* parent, const std::string& title,
                         const std::string& dsc) {
  Toast(toast, parent, [&](SceneObject& copy) {
    GUIExtensions::SetText(FindEx::FindChild<Text>(copy, "Image/Title"), title);
    GUIExtensions::SetText(FindEx::FindChild<Text>(copy, "Image/Dsc"), dsc);
  });
}

void ToastManager::ClearAll() {
  for (auto* list : {&toastList_, &waitToastList_}) {
    std::erase_if(*list, [this](const Ref<SceneObject>& toast) {
      if (IsNew(toast)) return false;
      if (toast) DestroySoon(*toast);
      return true;
    });
  }
}

void ToastManager::NoteMade(SceneObject& toast) {
  if (std::exchange(madeFrame_, Time::FrameCount()) != madeFrame_) madeThisFrame_.clear();
  madeThisFrame_.emplace_back(toast);
}

// The list changes only when a toast is made and may still hold those of an earlier frame, hence
// the test of the frame number.
bool ToastManager::IsNew(const Ref<SceneObject>& toast) const {
  return madeFrame_ == Time::FrameCount() &&
         std::ranges::find(madeThisFrame_, toast) != madeThisFrame_.end();
}

void ToastManager::OnUpdate() {
  // Stopping at exactly 0 makes the comparison below reliable.
  cool_ = std::max(cool_ - Time::UnscaledDelta(), 0.0f);
  isCool_ = cool_ == 0;
  // A toast goes with its parent.
  std::erase(waitToastList_, Ref<SceneObject>());
  if (!isCool_ || waitToastList_.empty()) return;
  SceneObject& next = *waitToastList_.front();
  waitToastList_.pop_front();
  isCool_ = false;
  Start(next);
}

void ToastManager::Start(SceneObject& toast) { isGameScene ? Play(toast) : PlayDown(toast); }

void ToastManager::Play(SceneObject& toast) {
  cool_ = kBattleCool;
  Show(toast, kBattleFade);
  // Show has already put the new toast in front, so it moves too: with toasts 50 high, the newest
  // goes to 100, the next to 150, then 200.
  float heights = 2;
  for (const Ref<SceneObject> shown : toastList_) {
    Tween::LocalMoveY(*shown, HeightOf(*shown) * heights++, kMoveTime).SetUnscaled();
  }
}

void ToastManager::PlayDown(SceneObject& toast) {
  cool_ = kMenuCool;
  Show(toast, kMenuFade);
  Tween::LocalMoveY(toast, toast.LocalPosition().y - HeightOf(toast), kMoveTime).SetUnscaled();
}

void ToastManager::Show(SceneObject& toast, float fadeSeconds) {
  toast.SetActive(true);
  // The callback may have changed the texts, and the callers read the height right after this.
  Layout::RebuildNow(toast);
  std::erase(toastList_, Ref<SceneObject>());
  toastList_.push_front(toast);
  // In a game scene a toast stays for 2 seconds, fades for 2 and is destroyed after 1 more;
  // elsewhere the fade takes 1.
  UiTween::Fade(toast.Require<CanvasGroup>(), 0, fadeSeconds)
      .SetDelay(kShownTime)
      .SetUnscaled()
      .OnComplete([self = Ref<ToastManager>(*this), &toast] {
        // The manager may be gone before the fade ends, so it is held by a Ref and checked.
        if (self) std::erase(self->toastList_, Ref<SceneObject>(toast));
        DestroySoon(toast);
      });
}

}  // namespace moonleaf
