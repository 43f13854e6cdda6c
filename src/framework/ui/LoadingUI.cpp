/*
 * Drives the bar, the percentage and the tip of the loading screen. OnInit must run first, since
 * it finds the parts and ShowProgress and Creep use Progress without testing it. The bar is set
 * directly, creeps between two bounds, or is held full for a delay that ends in a callback; Update
 * advances the last two.
 */
#include "framework/ui/LoadingUI.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/GUIExtensions.h"

namespace moonleaf {
namespace {

// Shares of the bar, for each frame.
constexpr float kSlowCreep = 0.0005f;
constexpr float kBriskCreep = 10 * kSlowCreep;

constexpr std::string_view kWholePercent = "#0";
constexpr std::string_view kExactPercent = "0.####";  // short of a float's rounding noise

}  // namespace

void LoadingUI::OnInit() {
  Progress = FindEx::FindChild<Slider>(gameObject, "progress");
  tipsText_ = FindEx::FindChild<Text>(gameObject, "txt_tips");
  progressText_ = FindEx::FindChild<Text>(gameObject, "txt_progress");
  title_ = FindEx::FindChild(gameObject, "img_title");
  img_darts = FindEx::FindChild<Image>(gameObject, "img_darts");
  GUIExtensions::SetValue(Progress, 0);
}

void LoadingUI::OnOpen(const ValueList& args) {
  UIController::OnOpen(args);
  // Shows again the tip that was last set, as tips_ outlives closing.
  SetTips(tips_);
  SetProgress(0);
  title_->SetActive(true);
}

void LoadingUI::OnClose() {
  UIController::OnClose();
  title_->SetActive(false);
}

void LoadingUI::SetTips(std::string text) {
  tips_ = std::move(text);
  GUIExtensions::SetText(tipsText_, tips_);
}

void LoadingUI::SetProgress(float value) { ShowProgress(value, kExactPercent); }

void LoadingUI::ShowProgress(float value, std::string_view pattern) {
  Progress->Owner().SetActive(true);
  GUIExtensions::SetValue(Progress, value);
  GUIExtensions::SetText(progressText_, ToText(value * 100, pattern) + "%");
}

void LoadingUI::SetFixProgress(float start, float end) {
  creeps_ = true;
  fixedStart_ = start;
  fixedEnd_ = end;
  Creep();
}

void LoadingUI::Creep() {
  const float value = Progress->GetValue();
  // With start 0.3 and end 0.9, the bar gains 0.005 a call up to 0.3, then 0.0005 a call up to
  // 0.9, and then rests.
  if (value < fixedStart_) {
    ShowProgress(value + kBriskCreep, kWholePercent);
  } else if (value < fixedEnd_) {
    ShowProgress(value + kSlowCreep, kWholePercent);
  }
}

void LoadingUI::SetDelayProgress(float seconds, Action callback) {
  creeps_ = false;
  delays_ = true;
  delayFrames_ = Time::StepsIn(seconds);
  callback_ = std::move(callback);
  GUIExtensions::SetValue(Progress, 1);
}

void LoadingUI::Update() {
  if (creeps_) Creep();
  if (!delays_) return;
  ShowProgress(1, kWholePercent);
  // Counts down before testing, so 3 steps take three updates, while 0 and 1 both end at the
  // first.
  if (--delayFrames_ > 0) return;
  delays_ = false;
  // The flag and the stored callback are cleared before the call, so the callback can itself start
  // a new delay without losing it.
  Invoke(std::exchange(callback_, {}));
}

}  // namespace moonleaf
