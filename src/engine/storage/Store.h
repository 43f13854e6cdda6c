// The persistent key-value store. Reads and writes go to memory, and the frame commits its writes
// as one transaction, so a kill at any moment leaves the state of some whole frame. Until it is
// opened the store works in memory alone. A key that holds another kind reads as the default. Main
// thread only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace moonleaf {

class Store {
 public:
  using Entry = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;

  // Replaces the contents by those of store.db in the folder. A damaged file is set aside under
  // another name, with an error in the log. Throws when no store can be kept there.
  static void Open(const std::filesystem::path& folder);
  // Commits, then forgets the file and the contents.
  static void Close();
  // A failure is logged, and the same writes are tried again by the next call.
  static void Commit();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static const Entries& All();
};

}  // namespace moonleaf
