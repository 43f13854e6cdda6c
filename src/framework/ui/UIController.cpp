/*
 * Shows and hides a window by its canvas, or by its object's active state if it has none. DisPlay
 * itself runs the steps for a window made by GetOrCreateUI and leaves any other to UIModule, under
 * its UIName.
 */
#include "framework/ui/UIController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIModule.h"

namespace moonleaf {

void UIController::OnDestroy() {
  // From here on Canvas() is null, IsShown is false and Hide does nothing.
  gameObject = nullptr;
  // The map may hold the last pointer to this controller, so nothing may touch it after this line
  // unless the caller holds one.
  if (IsGameBaseUI) UIModule::Instance().ForgetTyped(*this);
}

void UIController::DisPlay(bool visible) {
  if (IsGameBaseUI && visible) {
    Show();
    OnOpen({});
  } else if (IsGameBaseUI) {
    Hide();
    OnClose();
  } else if (visible) {
    UIModule::Instance().OpenWindow(UIName);
  } else {
    UIModule::Instance().CloseWindow(UIName);
  }
}

Canvas* UIController::Canvas() const {
  return gameObject ? gameObject->Get<moonleaf::Canvas>() : nullptr;
}

bool UIController::IsShown() const {
  return Canvas() ? Canvas()->Enabled() : gameObject && gameObject->Active();
}

void UIController::Show() {
  gameObject->SetActive(true);
  if (Canvas()) Canvas()->SetEnabled(true);
}

void UIController::Hide() {
  if (Canvas()) {
    Canvas()->SetEnabled(false);
  } else if (gameObject) {
    gameObject->SetActive(false);
  }
}

}  // namespace moonleaf
