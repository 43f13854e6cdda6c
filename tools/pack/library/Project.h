// One run of the packer: the sources, and all that has been made of them so far. Kinds of source
// add to it from several threads at once.
#pragma once

#include <mutex>

#include "Cache.h"
#include "Packer.h"
#include "Sources.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetAddress.h"

namespace moonleaf::pack {

class Project {
 public:
  struct Bundle {
    std::string source;  // For messages.
    Archive::Entries entries;
  };

  Project(const Options& options, const Sources& sources, Cache& cache)
      : options(options), sources(sources), cache(cache) {}

  // A file that the game reads as it is.
  void AddFile(const std::string& path, Bytes bytes);
  // An asset in a bundle of its own. `kind` is the name that its decoder is registered under.
  void AddAsset(const std::string& source, const AssetAddress& address, std::string_view kind,
                Bytes bytes);
  // Runs a step and records what it throws as an error in that source.
  void Attempt(const std::string& source, const std::function<void()>& step);

  const Options& options;
  const Sources& sources;
  Cache& cache;

  std::map<std::string, Bytes> files;
  std::map<std::string, Bundle> bundles;
  std::vector<std::string> errors;

 private:
  std::mutex mutex_;
};

}  // namespace moonleaf::pack
