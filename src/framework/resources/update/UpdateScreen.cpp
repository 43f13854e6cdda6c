/*
 * Shows the update's progress on the loading screen and asks the player in a message box. Show has
 * to come before the progress methods, which use loading_ without a test, and Hide lets go of it.
 * Downloads place the bar by byte counts; unpacking sets it back to 0 and then moves it with each
 * Creep.
 */
#include "framework/resources/update/UpdateScreen.h"

#include "engine/core/Time.h"
#include "framework/ui/I18N.h"
#include "framework/ui/LoadingUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/ZUIMsgBox.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

constexpr float kZipPercent = 0.04f;  // the share of the bar that downloads leave unfilled
constexpr float kBriskUnpacking = 0.3f;

}  // namespace

void UpdateScreen::Show() {
  loading_ = UIModule::Instance().GetOrCreateUI<LoadingUI>();
  loading_->DisPlay(true);
  lastProgress_ = sinceLast_ = 0;
}

void UpdateScreen::Hide() {
  // Empties the member before the call, so a second Hide does nothing.
  if (loading_) std::exchange(loading_, nullptr)->DisPlay(false);
}

Task UpdateScreen::AskToDownload(std::int64_t bytes, bool& agreed) {
  // Shared with the two callbacks, so they stay valid even if the box outlives this task.
  const auto answer = std::make_shared<std::optional<bool>>();
  const auto box = UIModule::Instance().GetOrCreateUI<ZUIMsgBox>();
  box->info = UIMsgBoxInfo::GetDefalut(I18N::Get("download_msg", ZTool::FormatFileSize(bytes)), {},
                                       {}, I18N::Get("common_skip"));
  box->info->OkCallback = [answer] { *answer = true; };
  box->info->CancelCallback = [answer] { *answer = false; };
  box->DisPlay(true);
  while (!answer->has_value()) co_await NextFrame();
  agreed = **answer;
}

void UpdateScreen::ShowDownloaded(std::int64_t bytes, std::int64_t total) {
  // Half of the bytes gives 0.5 - 0.04 = 0.46, and the first four percent show as 0.
  const float progress = std::max(ZTool::GetPercent(bytes, total) - kZipPercent, 0.0f);
  sinceLast_ += Time::Delta();
  // The elapsed seconds are also the weight of the blend below, so they start again on reaching 1.
  // Half a second after 0.2, a progress of 0.4 shows as 0.3.
  if (sinceLast_ >= 1) {
    lastProgress_ = progress;
    sinceLast_ = 0;
  }
  // In whole percents, because the screen would print the fractions.
  loading_->SetProgress(std::round(std::lerp(lastProgress_, progress, sinceLast_) * 100) / 100);
}

void UpdateScreen::BeginUnpacking() {
  loading_->SetProgress(0);
  loading_->SetFixProgress(kBriskUnpacking, 1);
}

void UpdateScreen::Creep() { loading_->Update(); }

}  // namespace moonleaf
