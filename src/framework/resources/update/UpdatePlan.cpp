/*
 * Compares local and remote entries and turns the differences into downloads, archives to unpack
 * and a set of outstanding names. The constructor plans the archives and marks the file list if it
 * differs; CompareFilelists then plans the single bundles. SetDownloaded and SetUnpacked take
 * names out of the set, and Record derives both local files from what remains, so it must be
 * called after them.
 */
#include "framework/resources/update/UpdatePlan.h"

#include "framework/app/AppConfig.h"
#include "framework/log/Log.h"
#include "framework/resources/ZResourceModule.h"

namespace moonleaf {
namespace {

constexpr char kFilelist[] = "filelist.txt";
// The keys are names in the version file and download paths at once. Looking a path up here is how
// an archive is told from a bundle.
const UpdatePlan::Archives kArchives = {{"lua.zip", "Lua"},
                                        {"setting.zip", std::string(kTablesFolder)}};

Path HotCopy(const std::string& path) { return ZResourceModule::AppDataPath() + path; }

std::string PathOf(const FileList& bundle) {
  return ZResourceModule::BundlesPathRelative() + bundle.path;
}

std::optional<FileList> Find(const FileList::ByPath& entries, const std::string& path) {
  const auto found = entries.find(path);
  return found == entries.end() ? std::nullopt : std::optional(found->second);
}

// Both absent, or both of one digest.
bool AreSameVersion(const std::optional<FileList>& a, const std::optional<FileList>& b) {
  return a && b ? a->HasDigestOf(*b) : a.has_value() == b.has_value();
}

// Reads and hashes the file itself, so a download that was finished but never recorded is found
// too.
bool HasHotCopy(const FileList& entry, const std::string& path) {
  if (!entry.MatchesFile(HotCopy(path))) return false;
  Log::LogToFile("文件存在:{0}，且md5一致，跳过下载", entry.path);
  return true;
}

void Save(std::string_view what, const std::string& path, const std::string& text) {
  // An empty text leaves the file on disk as it was. That keeps the old file list when the lists
  // have not been compared.
  if (text.empty()) return Log::LogToFile("本次{0}无需更新", what);
  WriteFile(HotCopy(path), text);
  Log::LogToFile("{0}更新完成", what);
}

}  // namespace

UpdatePlan::UpdatePlan(std::string_view localVersion, std::string_view remoteVersion)
    : localVersion_(FileList::ParseVersion(localVersion)),
      remoteVersion_(FileList::ParseVersion(remoteVersion)) {
  for (const auto& [name, folder] : kArchives) {
    // An archive that the server does not list is left alone, which also guarantees that the
    // lookup in PlanArchive succeeds.
    if (!CompareVersion(name) && remoteVersion_.contains(name)) PlanArchive(name);
  }
  if (!CompareVersion(kFilelist)) outstanding_.insert(kFilelist);
}

bool UpdatePlan::CompareVersion(const std::string& name) {
  const auto remote = Find(remoteVersion_, name);
  const auto local = Find(localVersion_, name);
  const bool isSame = AreSameVersion(remote, local);
  Log::LogToFile("{0}版本是否相同:{1} ,远程版本号:{2} ,本地版本号:{3}", name, isSame,
                 remote ? remote->md5 : "", local ? local->md5 : "");
  return isSame;
}

void UpdatePlan::PlanArchive(const std::string& name) {
  const FileList& entry = remoteVersion_.at(name);
  outstanding_.insert(name);
  // An archive still on disk has not been unpacked, since unpacking deletes it. It needs no
  // download but stays outstanding.
  if (HasHotCopy(entry, name)) return SetDownloaded(entry);
  downloadFiles_.push_back(entry);
}

bool UpdatePlan::NeedsFilelists() const { return outstanding_.contains(kFilelist); }

bool UpdatePlan::CompareFilelists(std::string_view local, std::string_view remote) {
  std::vector<FileList> bundles = FileList::ParseFilelist(remote);
  if (!IsTrustworthy(remote, bundles)) return false;
  // An empty list plans no bundles and is not a failure. The file list's name stays outstanding,
  // so NewVersion gives it no line.
  if (local.empty() || remote.empty()) {
    Log::Error(local.empty() ? "本地filelist为空" : "远程filelist为空");
    return true;
  }
  FileList::ByPath localList;
  for (const FileList& entry : FileList::ParseFilelist(local)) localList[entry.path] = entry;
  for (const FileList& entry : bundles) PlanBundle(entry, localList);
  remoteBundles_ = std::move(bundles);
  // From here on the bundles' own entries in the set stand for the list.
  outstanding_.erase(kFilelist);
  return true;
}

// A stale or damaged list would be recorded under the new version, and never be asked for again.
bool UpdatePlan::IsTrustworthy(std::string_view remoteText,
                               const std::vector<FileList>& entries) const {
  if (const auto listed = Find(remoteVersion_, kFilelist); listed && !listed->Matches(remoteText)) {
    Log::Error("The server's file list is not the one that its version file names");
    return false;
  }
  const auto hostile = std::ranges::find_if_not(entries, IsSafeRelativePath, &FileList::path);
  if (hostile == entries.end()) return true;
  Log::Error("The server's file list has a path that leaves the folder: {0}", hostile->path);
  return false;
}

// A bundle in the hot folder is listed under its own path there, which no remote entry has, so
// only that copy keeps it, however often the list changes.
void UpdatePlan::PlanBundle(const FileList& remote, const FileList::ByPath& localList) {
  // With a bundle folder of B/, the remote path a.ab becomes B/a.ab. That path serves as address,
  // as target below the hot folder and as key in outstanding_.
  const FileList copy{PathOf(remote), remote.md5, remote.size};
  if (HasHotCopy(remote, copy.path)) return kept_.push_back(copy);
  const auto local = Find(localList, remote.path);
  // Kept under the remote path, because the next comparison looks for it by that name.
  if (local && local->IsCopyOf(remote)) return kept_.push_back(remote);
  downloadFiles_.push_back(copy);
  outstanding_.insert(copy.path);
}

std::int64_t UpdatePlan::DownloadSize() const {
  std::int64_t size = 0;
  // Summed in 64 bits, since the sizes are ints and their total may exceed one.
  for (const FileList& entry : downloadFiles_) size += entry.size;
  return size;
}

void UpdatePlan::SetDownloaded(const FileList& entry) {
  // An archive is in place only once it is unpacked, so its name stays outstanding; a bundle is
  // done when it has arrived.
  if (const auto archive = kArchives.find(entry.path); archive != kArchives.end()) {
    toUnpack_.insert(*archive);
  } else {
    outstanding_.erase(entry.path);
  }
}

// The version file vouches for the list, so it is written last.
void UpdatePlan::Record() const {
  Save("filelist", AppConfig::FilelistName(), NewFilelist());
  Save("version", AppConfig::VersionTxtName(), NewVersion());
}

bool UpdatePlan::IsInPlace(const FileList& bundle) const {
  // The remote list has bare paths, while the set holds them with the bundle folder in front.
  return !outstanding_.contains(PathOf(bundle));
}

// What was kept comes first, then what was downloaded.
std::string UpdatePlan::NewFilelist() const {
  std::string text;
  for (const FileList& bundle : kept_) text += bundle.ToFilelistFormat() + '\n';
  for (const FileList& entry : downloadFiles_) {
    const bool isBundle = !kArchives.contains(entry.path);
    if (isBundle && !outstanding_.contains(entry.path)) text += entry.ToFilelistFormat() + '\n';
  }
  return text;
}

// What is partly replaced gets no line, since it is neither version now.
std::string UpdatePlan::NewVersion() const {
  FileList::ByPath entries = remoteVersion_;
  if (!entries.contains(kFilelist)) {
    Log::Error("更新version.txt中的filelist.txt version 失败，data is null");
  }
  for (const auto& [name, folder] : kArchives) {
    // Carries over the local line of an archive that the server does not list; an existing remote
    // entry is not replaced.
    if (const auto local = Find(localVersion_, name)) entries.try_emplace(name, *local);
  }
  // CompareFilelists has already taken the list's name out of the set, so missing bundles are
  // looked for here. If one of three failed, the list gets no line and is compared again at the
  // next start. Without a comparison there are no bundles and the test passes.
  if (!std::ranges::all_of(remoteBundles_, std::bind_front(&UpdatePlan::IsInPlace, this))) {
    entries.erase(kFilelist);
  }
  std::string text;
  for (const auto& [name, entry] : entries) {
    // If lua.zip was unpacked and setting.zip failed, only lua.zip gets its new line, and
    // setting.zip counts as different next time.
    if (!outstanding_.contains(name)) text += entry.ToFilelistFormat() + '\n';
  }
  return text;
}

}  // namespace moonleaf
