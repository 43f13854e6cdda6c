/*
 * Shows one message at a time from info, which the caller fills before DisPlay(true). OnInit finds
 * the widgets, OnOpen starts the countdown if there is a timeout, and Refresh copies the message
 * into the widgets. An answer or the timeout ends in DisPlay(false); OnClose then stops the
 * countdown and drops info, so a later showing needs a new message.
 */
#include "framework/ui/ZUIMsgBox.h"

#include "engine/core/Time.h"
#include "framework/app/ZSGame.h"
#include "framework/log/Log.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/GUIExtensions.h"
#include "framework/ui/I18N.h"
#include "framework/ui/ZUIClickLister.h"

namespace moonleaf {
namespace {

// Frame lengths do not add up to whole seconds exactly.
constexpr float kInstant = 1e-4f;

}  // namespace

UIMsgBoxInfo UIMsgBoxInfo::GetDefalut(std::string msg, MaybeText strTitle, MaybeText strOk,
                                      MaybeText strCancel) {
  // Just an absent text is replaced: a present but empty strCancel stays empty, and Refresh then
  // hides that button.
  return {.Title = strTitle ? *strTitle : I18N::Get("common_title_tips"),
          .Message = std::move(msg),
          .strOk = strOk ? *strOk : I18N::Get("common_ok"),
          .strCancel = strCancel ? *strCancel : I18N::Get("common_cancel")};
}

void ZUIMsgBox::OnInit() {
  labelTitle_ = FindEx::FindChild<Text>(gameObject, "txtTitle");
  labelMsgContent_ = FindEx::FindChild<Text>(gameObject, "txtContent");
  labelCountDown_ = FindEx::FindChild<Text>(gameObject, "txtCountDown");
  colorQuadMask_ = FindEx::FindChild<Button>(gameObject, "EmptyImage");
  btnOk_ = FindEx::FindChild<Button>(gameObject, "btnOk");
  btnOkText_ = FindEx::FindChild<Text>(gameObject, "btnOk/Text");
  btnCancel_ = FindEx::FindChild<Button>(gameObject, "btnCancel");
  btnCancelText_ = FindEx::FindChild<Text>(gameObject, "btnCancel/Text");
  labelCountDown_->Owner().SetActive(false);
  for (const Ref<Button> button : {btnOk_, btnCancel_, colorQuadMask_}) {
    ZUIClickLister::Get(button, std::bind_front(&ZUIMsgBox::OnClick, this));
  }
}

void ZUIMsgBox::OnOpen(const ValueList& args) {
  UIController::OnOpen(args);
  if (!info) {
    Log::Error("消息框数据为空，无法显示");
    return DisPlay(false);
  }
  // A box shown again while open may still have the old countdown running, which would close the
  // new message early.
  countDown_.Stop();
  if (info->TimeOut > 0) countDown_ = ZSGame::TaskHost().StartTask(CountDown(info->TimeOut));
  Refresh();
}

void ZUIMsgBox::OnClose() {
  UIController::OnClose();
  countDown_.Stop();
  labelCountDown_->Owner().SetActive(false);
  info.reset();
}

void ZUIMsgBox::Refresh() {
  colorQuadMask_->Owner().SetActive(info->AlphaMask);
  labelCountDown_->Owner().SetActive(info->TimeOut > 0);
  GUIExtensions::SetText(labelTitle_, info->Title);
  GUIExtensions::SetText(labelMsgContent_, info->Message);
  btnOk_->Owner().SetActive(!info->strOk.empty());
  GUIExtensions::SetText(btnOkText_, info->strOk);
  btnCancel_->Owner().SetActive(!info->strCancel.empty());
  GUIExtensions::SetText(btnCancelText_, info->strCancel);
}

void ZUIMsgBox::OnClick(Ref<Button> sender) {
  // The lines below read through info, which is gone once the box has closed.
  if (!info) return DisPlay(false);
  if (sender == btnOk_) return Answer(&UIMsgBoxInfo::OkCallback);
  if (sender == btnCancel_) return Answer(&UIMsgBoxInfo::CancelCallback);
  if (info->ClickMaskHide) DisPlay(false);
}

// The box closes after the action, even one that has shown another message in it. The copy lives
// while the action replaces the message that holds it.
void ZUIMsgBox::Answer(Action UIMsgBoxInfo::*callback) {
  if (const Action action = (*info).*callback) Guarded(action);
  // The action may have closed the box, which resets info, so it is tested again.
  if (info) (*info).*callback = nullptr;
  DisPlay(false);
}

Task ZUIMsgBox::CountDown(float seconds) {
  const double deadline = Time::Now() + seconds;
  // Measures against a fixed deadline, so late frames do not add up. With 3 seconds the text is
  // set at about 3, 2 and 1; a rest of 0.00005 is below kInstant and ends the loop instead of
  // costing another second.
  for (float left = seconds; left > kInstant; left = static_cast<float>(deadline - Time::Now())) {
    GUIExtensions::SetText(labelCountDown_, ToText(left));
    co_await Seconds(1);
  }
  DisPlay(false);
}

}  // namespace moonleaf
