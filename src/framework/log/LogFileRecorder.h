// A text file that stays open and takes one line at a time, and the two cost files made of it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace moonleaf {

class LogFileRecorder {
 public:
  enum class Mode { Append, Create };
  enum class UIState { LoadAB, LoadAsset, OnInit, OnOpen };

  // The cost files lie in the data folder and are written only under AppConfig::IsSaveCostToFile.
  static void WriteUILog(std::string_view uiName, UIState state, float time);
  static void WriteLoadAbLog(std::string_view abName, float time);
  static void CloseStream();

  // A file that cannot be opened is tried once more with "_0" added to its name; then this throws.
  LogFileRecorder(const std::filesystem::path& filePath, Mode mode);

  void WriteLine(std::string_view line);

 private:
  std::ofstream writer_;
};

}  // namespace moonleaf
