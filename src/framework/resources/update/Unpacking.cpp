/*
 * Unpacks a zip file in two passes: ReadAll takes every entry into memory, and only when that and
 * the check have succeeded does UnpackZip write. A stop request is noticed before each entry and
 * thrown, to end in the same handler as other errors.
 */
#include "framework/resources/update/Unpacking.h"

#include "engine/assets/Archive.h"
#include "framework/log/Log.h"
#include "framework/util/ZAsync.h"

namespace moonleaf {
namespace {

void CheckStop() {
  if (ZAsync::StopRequested()) throw std::runtime_error("The game is quitting");
}

Archive::Entries ReadAll(const Archive& archive) {
  Archive::Entries entries;
  for (const std::string& name : archive.EntryNames()) {
    CheckStop();
    if (!IsSafeRelativePath(name)) throw std::runtime_error("An entry leaves the folder: " + name);
    // A name that ends with a backslash stands for a folder and is skipped.
    if (!name.ends_with('\\')) entries[Replace(name, "\\", "/")] = archive.Read(name);
  }
  return entries;
}

}  // namespace

bool UnpackZip(const Path& zipFile, const Path& unzipSavePath, const UnpackCheck& check) try {
  if (!IsFile(zipFile)) {
    Log::Error("解压失败，文件不存在：{0}", zipFile.string());
    return false;
  }
  const Archive::Entries entries = ReadAll(Archive(zipFile));
  if (check && !check(entries)) return false;
  for (const auto& [name, content] : entries) {
    CheckStop();
    WriteFile(unzipSavePath / name, content);
  }
  // Comes after the last write, so that an interrupted run still has its archive. If the removal
  // throws, the result is false although the files are written.
  std::filesystem::remove(zipFile);
  return true;
} catch (const std::exception& error) {
  Log::LogConsole_MultiThread("解压文件出错，Error:{0}", error.what());
  return false;
}

}  // namespace moonleaf
