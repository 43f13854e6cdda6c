// One table of settings. It loads itself on first use, and its rows last as long as the process. A
// file that is missing or malformed throws at whoever asked. Main thread only.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace moonleaf {

inline namespace GridML {
class TableFile;
}

// The field that one column of a file goes to.
template <class Row>
struct Column {
  using IntList = std::optional<std::vector<int>>;

  std::string_view name;
  std::variant<int Row::*, float Row::*, std::string Row::*, IntList Row::*> field;
};

template <class Row>
struct TableLayout {
  std::string FileName() const { return std::string(name) + ".csv"; }
  std::string ClassName() const { return std::string(name) + "Settings"; }

  std::string_view name;
  std::vector<Column<Row>> columns;
};

template <class RowType, class Key = int>
class SettingsTable {
 public:
  using Row = RowType;
  using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, Key>;

  // Null when there is no such row.
  static const Row* Get(KeyView key) {
    const auto& byKey = GetInstance().byKey_;
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
  }

  // For a row that the game cannot do without: throws, naming the table and the key, if it is
  // missing, so that only the step that needed it ends.
  static const Row& Require(KeyView key);

  // In the order of the file.
  static const std::deque<Row>& GetAll() { return GetInstance().rows_; }

  static const SettingsTable& GetInstance() {
    if (reloadCount_ == 0) LoadFile();
    return instance_;
  }

  // Takes the rows from a text instead of the file. Rows handed out before are gone.
  static void LoadFromString(std::string_view text);

  static const TableLayout<Row>& Layout();
  // Completed loads.
  static int ReloadCount() { return reloadCount_; }

  static inline Signal<> OnReload;

 private:
  static void LoadFile();
  static void Fill(const TableFile& file);

  static inline int reloadCount_ = 0;
  static SettingsTable instance_;

  std::deque<Row> rows_;
  std::unordered_map<KeyView, const Row*> byKey_;  // text keys point into the rows
};

template <class Row, class Key>
SettingsTable<Row, Key> SettingsTable<Row, Key>::instance_;

}  // namespace moonleaf
