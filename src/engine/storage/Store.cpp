/*
 * Keeps the entries in a sorted map and, beside it, the keys changed since the last successful
 * commit. Setters and deletion touch only these two; a commit hands both to the SQLite file, which
 * is read only on opening. This state is shared by all the functions here, without a lock.
 */
#include "engine/storage/Store.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/core/EngineLog.h"
#include "engine/storage/StoreFile.h"

namespace moonleaf {
namespace {

Store::Entries entries;
std::set<std::string> unsaved;
std::optional<StoreFile> file;
bool failing = false;

template <class T>
const T* Find(std::string_view key) {
  const auto found = entries.find(key);
  // A value of another kind gives null, just like a missing key.
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // Setting an equal value leaves nothing to commit. Int 1 over float 1 is a change, since the
  // kinds differ, and so is NaN over NaN.
  if (const T* present = Find<T>(key); present && *present == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  unsaved.emplace(key);
}

// Moves a database and its journal to a name that is still free, and returns that name.
std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged{}", path, n);
  // SQLite finds a journal by the database's name plus the suffix, so each keeps its suffix under
  // the new name.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(path + suffix)) {
      std::filesystem::rename(path + suffix, aside + suffix);
    }
  }
  return aside;
}

void Load(const std::string& path) {
  try {
    entries = file.emplace(path).Read();
  } catch (const StoreFile::Damaged& damage) {
    // Read can throw with the database open, so it is closed before it is moved.
    file.reset();
    EngineLog::Error(
        fmt::format("The saved game {} is damaged ({}). It is kept as {}, and a new one begins.",
                    path, damage.what(), SetAside(path)));
    file.emplace(path);
  }
}

}  // namespace

void Store::Open(const std::filesystem::path& folder) {
  // The old contents go to their own file first. Values set before any file was open are dropped.
  Close();
  const std::string path = folder / "store.db";
  try {
    std::filesystem::create_directories(folder);
    Load(path);
  } catch (const std::exception& error) {
    file.reset();
    throw std::runtime_error(fmt::format("Cannot open the saved game {}: {}", path, error.what()));
  }
}

void Store::Close() {
  Commit();
  file.reset();
  entries.clear();
  unsaved.clear();
  failing = false;
}

void Store::Commit() {
  if (!file || unsaved.empty()) return;
  try {
    file->Write(unsaved, entries);
    // Reached only when the write succeeded; after a failure the keys stay, and later changes join
    // them.
    unsaved.clear();
    failing = false;
  } catch (const std::exception& error) {
    // One line for a spell of failures, not one per frame.
    if (std::exchange(failing, true)) return;
    EngineLog::Error(fmt::format("Cannot save the game, and will keep trying: {}", error.what()));
  }
}

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// True for a value of any kind, even where a getter would give its fallback.
bool Store::HasKey(std::string_view key) { return entries.contains(key); }

void Store::DeleteKey(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  // Noted before the erase, as the key may be a view into the entry itself. A noted key without an
  // entry is deleted from the file.
  unsaved.emplace(key);
  entries.erase(found);
}

const Store::Entries& Store::All() { return entries; }

}  // namespace moonleaf
