// Shows short messages, one after another, that fade and go by themselves, also while the game is
// paused. Of those that wait, the newest comes first.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class ToastManager : public Component {
 public:
  // Shows a copy of `toast`, an inactive object with a RectTransform and a CanvasGroup.
  void Toast(const SceneObject& toast, SceneObject* parent,
             const std::function<void(SceneObject&)>& InitCallback);
  // The same for a toast with the texts "Image/Title" and "Image/Dsc".
  void Toast(const SceneObject& toast, SceneObject* parent, const std::string& title,
             const std::string& dsc);
  // They are destroyed a second later, but for those made in this frame: when one screen gives way
  // to another within a frame, those are the new one's.
  void ClearAll();

  bool isGameScene = false;  // toasts stack upward rather than drop into place

 private:
  void OnUpdate() override;

  void Start(SceneObject& toast);
  void Play(SceneObject& toast);
  void PlayDown(SceneObject& toast);
  void Show(SceneObject& toast, float fadeSeconds);
  void NoteMade(SceneObject& toast);
  bool IsNew(const Ref<SceneObject>& toast) const;

  std::deque<Ref<SceneObject>> toastList_;  // both newest first
  std::deque<Ref<SceneObject>> waitToastList_;
  std::vector<Ref<SceneObject>> madeThisFrame_;
  std::int64_t madeFrame_ = -1;
  float cool_ = 0;
  bool isCool_ = false;  // the cool-down is over
};

}  // namespace moonleaf
