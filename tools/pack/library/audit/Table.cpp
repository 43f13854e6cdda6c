/*
 * Reads tab-separated text into rows and takes single cells apart into the names they hold.
 * ReadTable keeps a row's first cell both in the row and in `keys`, so that other tables'
 * references can be looked up without a search. ValuesOf then yields the values to look up,
 * trimmed like the cells.
 */
#include "audit/Table.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace moonleaf::pack::audit {
namespace {

bool IsNothing(std::string_view value) { return value.empty() || value == "0" || value == "none"; }

}  // namespace

int Table::Column(std::string_view name) const {
  const auto found = std::ranges::find(columns, name);
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

Table ReadTable(const Bytes& text) {
  Table table;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> cells = Split(lines[i], '\t');
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    if (i == 0) table.columns = std::move(cells);
    // The header's cells have been moved away by now, so this line must leave before they are
    // used. A row that is kept has at least its first cell.
    if (i < 2 || cells.empty()) continue;
    // Rows that share a key are all kept, but the key is held once.
    table.keys.insert(cells[0]);
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::vector<std::string> ValuesOf(const std::string& cell, needs::Cell kind) {
  using needs::Cell;
  std::vector<std::string> values;
  const auto add = [&](std::string_view value) {
    if (!IsNothing(Trim(value))) values.emplace_back(Trim(value));
  };
  if (IsNothing(cell)) return values;
  if (kind == Cell::One) add(cell);
  if (kind == Cell::Commas) std::ranges::for_each(Split(cell, ','), add);
  if (kind == Cell::Entries) {
    // Only what stands before the first ^ is a name: "5^2|8^1" gives 5 and 8.
    for (const std::string& entry : Split(cell, '|')) add(Split(entry, '^').front());
  }
  if (kind == Cell::Ranges) {
    for (const std::string& entry : Split(cell, '|')) {
      // The part from # on is dropped: "3-5#2|9" gives 3, 4, 5 and 9. A lone number is both its
      // first and last end, and a range that runs backwards gives nothing.
      const std::vector<std::string> ends = Split(Split(entry, '#').front(), '-');
      const int first = std::stoi(ends.front()), last = std::stoi(ends.back());
      for (int id = first; id <= last; ++id) add(std::to_string(id));
    }
  }
  return values;
}

}  // namespace moonleaf::pack::audit
