// Settings tables made up by a test, which names only the columns that it cares about:
//
//   test::SetTable<BioSettings>({"Id", "Name", "Hp"}, {{"1", "oni", "50"}, {"2", "bat", "10"}});
//
// All other cells are "0", which reads as zero and as none.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "framework/settings/Settings.h"

namespace moonleaf::test {

template <class Table>
void SetTable(const std::vector<std::string_view>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string_view> names;
  for (const auto& column : Table::Layout().columns) names.push_back(column.name);
  const std::string header = Join(names, "\t") + "\n";

  std::string text = header + header;
  for (const auto& row : rows) {
    std::vector<std::string> cells(names.size(), "0");
    for (size_t i = 0; i < columns.size(); ++i) {
      const auto place = std::ranges::find(names, columns[i]);
      if (place == names.end()) throw std::invalid_argument("No column " + std::string(columns[i]));
      cells[place - names.begin()] = row.at(i);
    }
    text += Join(cells, "\t") + "\n";
  }
  Table::LoadFromString(text);
}

}  // namespace moonleaf::test
