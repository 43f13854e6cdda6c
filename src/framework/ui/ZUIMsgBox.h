// The message box that works before any script runs:
//
//   const auto box = UIModule::Instance().GetOrCreateUI<ZUIMsgBox>();
//   box->info = UIMsgBoxInfo::GetDefalut(message);
//   box->DisPlay(true);
#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Task.h"
#include "framework/ui/UIController.h"

namespace moonleaf {

class Button;
class Text;

struct UIMsgBoxInfo {
  using MaybeText = std::optional<std::string>;

  // An absent text becomes the usual one.
  static UIMsgBoxInfo GetDefalut(std::string msg, MaybeText strTitle = {}, MaybeText strOk = {},
                                 MaybeText strCancel = {});

  std::string Title;
  std::string Message;
  std::string strOk;  // an empty text hides its button
  std::string strCancel;
  float TimeOut = 0;          // seconds of game time until it closes by itself; 0 for never
  bool AlphaMask = false;     // a button covers the screen behind it
  bool ClickMaskHide = true;  // and closes it
  Action OkCallback;
  Action CancelCallback;
};

class ZUIMsgBox : public UIController {
 public:
  ZUIMsgBox() : UIController("MsgBox") {}

  void OnInit() override;
  void OnOpen(const ValueList& args) override;
  void OnClose() override;

  std::optional<UIMsgBoxInfo> info;  // dropped when the box closes

 private:
  void Refresh();
  void OnClick(Ref<Button> sender);
  void Answer(Action UIMsgBoxInfo::*callback);
  Task CountDown(float seconds);

  Ref<Text> labelTitle_;
  Ref<Text> labelMsgContent_;
  Ref<Text> labelCountDown_;
  Ref<Button> btnOk_;
  Ref<Button> btnCancel_;
  Ref<Button> colorQuadMask_;
  Ref<Text> btnOkText_;
  Ref<Text> btnCancelText_;
  TaskHandle countDown_;
};

}  // namespace moonleaf
