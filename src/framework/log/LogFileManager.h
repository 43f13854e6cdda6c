// The desktop log file: every line of the engine's log, in "log_<time>.log" in the data folder.
#pragma once

namespace moonleaf {

class LogFileManager {
 public:
  // The file is made when the first line comes.
  static void Start();
  static void Destory();
};

}  // namespace moonleaf
