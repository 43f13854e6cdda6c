// Downloads one file on a pool thread. The bytes go to "<target>.download", which replaces the
// target only when it is whole and checked. The object itself belongs to the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Task.h"
#include "framework/resources/update/FileList.h"

namespace moonleaf {

class ZHttpDownloader {
 public:
  struct Options {
    std::optional<FileList> expected;  // the size and the digest that the file must have
    bool useContinue = false;          // go on from what an interrupted process has left
    float timeout = 5;                 // seconds of game time for the first byte
    bool isLog = false;
  };

  static std::shared_ptr<ZHttpDownloader> Load(std::string fullUrl, Path saveFullPath,
                                               Options options);

  bool IsFinished() const { return finished_; }  // well or not
  bool IsError() const { return error_; }
  float Progress() const;  // 0 to 1
  // Gives up, with an error, unless it has finished.
  void Dispose();

 private:
  class Transfer;

  static Task Watch(std::shared_ptr<ZHttpDownloader> self);
  void Abandon();

  std::shared_ptr<Transfer> transfer_;
  bool finished_ = false;
  bool error_ = false;
};

}  // namespace moonleaf
