// Decides what an update has to fetch and unpack, and what it may record afterwards. Only what is
// in place gets recorded, so whatever fails or is interrupted is found again at the next start.
// It knows neither the network nor the screen. Paths are relative to the hot-update folder and to
// the server's address alike.
#pragma once

#include <cstdint>
#include <set>

#include "framework/resources/update/FileList.h"

namespace moonleaf {

// Where the settings tables' archive unpacks.
inline constexpr std::string_view kTablesFolder = "Setting";

class UpdatePlan {
 public:
  // Archive to the folder that it unpacks into.
  using Archives = std::map<std::string, std::string>;

  // Takes the texts of the two version files.
  UpdatePlan(std::string_view localVersion, std::string_view remoteVersion);

  // Whether the bundles differ, so that the file lists have to be compared too.
  bool NeedsFilelists() const;
  // False, with an error, for a remote list that cannot be trusted.
  [[nodiscard]] bool CompareFilelists(std::string_view local, std::string_view remote);

  const std::vector<FileList>& Downloads() const { return downloadFiles_; }
  std::int64_t DownloadSize() const;
  // Those that have been downloaded, now or by an earlier start.
  const Archives& ArchivesToUnpack() const { return toUnpack_; }

  void SetDownloaded(const FileList& entry);
  void SetUnpacked(const std::string& archive) { outstanding_.erase(archive); }
  // Writes the local file list and version file. Throws when it cannot.
  void Record() const;

 private:
  bool CompareVersion(const std::string& name);
  void PlanArchive(const std::string& name);
  void PlanBundle(const FileList& remote, const FileList::ByPath& localList);
  bool IsTrustworthy(std::string_view remoteText, const std::vector<FileList>& entries) const;
  bool IsInPlace(const FileList& bundle) const;
  std::string NewFilelist() const;
  std::string NewVersion() const;

  FileList::ByPath localVersion_;
  FileList::ByPath remoteVersion_;
  std::vector<FileList> remoteBundles_;  // empty unless the lists have been compared
  std::vector<FileList> kept_;           // as the new file list names them
  std::vector<FileList> downloadFiles_;
  Archives toUnpack_;
  std::set<std::string> outstanding_;  // what differs from the server's and is not in place yet
};

}  // namespace moonleaf
