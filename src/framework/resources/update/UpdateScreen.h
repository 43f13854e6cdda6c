// What the player sees of the hot update: the loading screen, and the question whether to download.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Task.h"

namespace moonleaf {

class LoadingUI;

class UpdateScreen {
 public:
  void Show();
  // Does nothing unless it has been shown.
  void Hide();

  // Ends when the player has answered.
  Task AskToDownload(std::int64_t bytes, bool& agreed);
  // Once a frame.
  void ShowDownloaded(std::int64_t bytes, std::int64_t total);
  // Unpacking tells no progress, so the bar creeps.
  void BeginUnpacking();
  void Creep();

 private:
  std::shared_ptr<LoadingUI> loading_;
  // The bar glides from where the download stood at the last full second to where it stands now.
  float lastProgress_ = 0;
  float sinceLast_ = 0;
};

}  // namespace moonleaf
