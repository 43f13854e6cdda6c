// A zip archive. Entries are read on demand, from any thread. Every failure throws an error that
// names the archive.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Files.h"

struct zip;

namespace moonleaf {

class Archive {
 public:
  // Entry name to content.
  using Entries = std::map<std::string, Bytes>;
  enum class Compression { None, Deflate };

  // The same entries always give the same bytes.
  static Bytes Build(const Entries& entries, Compression compression);

  explicit Archive(const Path& file);
  // The name is only for messages.
  Archive(std::string name, Bytes bytes);
  ~Archive();

  // The entries in their stored order, without folders. A name is outside input: test it with
  // IsSafeRelativePath before making a file of it.
  const std::vector<std::string>& EntryNames() const { return entryNames_; }
  Bytes Read(const std::string& entry) const;

 private:
  void ListEntries();

  std::string name_;
  Bytes memory_;
  zip* zip_ = nullptr;
  std::vector<std::string> entryNames_;
  mutable std::mutex mutex_;
};

}  // namespace moonleaf
