// The SQLite file behind the store. Every operation throws when it fails.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/Store.h"

struct sqlite3;

namespace moonleaf {

class StoreFile {
 public:
  // The file is readable, but what it holds is not a sound store.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit StoreFile(const std::filesystem::path& path);

  Store::Entries Read();
  // Writes all of the keys or none. Those without an entry are deleted.
  void Write(const std::set<std::string>& keys, const Store::Entries& entries);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace moonleaf
