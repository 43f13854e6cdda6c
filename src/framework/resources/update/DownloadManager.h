// Brings the game's resources up to date from the server at AppConfig::resUrl, before any script or
// table is read (see docs/updates.md). UpdatePlan decides, ZHttpDownloader fetches and UpdateScreen
// shows; this puts their steps in order. Main thread only.
#pragma once

#include <optional>

#include "framework/resources/update/Unpacking.h"
#include "framework/resources/update/UpdatePlan.h"
#include "framework/resources/update/UpdateScreen.h"
#include "framework/util/ZSingleton.h"

namespace moonleaf {

enum class UpdateErrorType {
  None,
  RemoteVersionError,
  LocalVersionError,
  FilelistnError,
  LocalFilelistnError,
  DownloadError,
  ZipError
};

class DownloadManager : public ZSingleton<DownloadManager> {
 public:
  // Checks, asks the player and updates. It ends either with DownloadFinish or with an ErrorType,
  // and then leaves the loading screen up.
  Task CheckDownload();
  // Goes on without the update.
  void IngoreDownload() { SetDownloadFinish(true); }

  // No download is pending.
  bool DownloadFinish() const { return downloadFinish_; }
  void SetDownloadFinish(bool finished);
  UpdateErrorType ErrorType() const { return errorType_; }

  // Runs on a worker before the settings tables' archive is unpacked. Tables that the code cannot
  // read would stop the game, where the old ones let it start.
  void SetTablesCheck(UnpackCheck check) { tablesCheck_ = std::move(check); }

 private:
  Task MakePlan(std::optional<UpdatePlan>& plan);
  Task CompareFilelists(UpdatePlan& plan);
  Task StartUpdate(UpdatePlan& plan);
  Task DownloadAll(UpdatePlan& plan);
  Task UnpackAll(UpdatePlan& plan);
  void Record(const UpdatePlan& plan);
  // The first error is the one that the player hears of.
  void Fail(UpdateErrorType error);

  UpdateScreen screen_;
  UnpackCheck tablesCheck_;
  UpdateErrorType errorType_ = UpdateErrorType::None;
  bool downloadFinish_ = false;
};

}  // namespace moonleaf
