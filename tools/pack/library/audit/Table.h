// The audit's reading of the settings tables: rows by their first cell, and the names a cell holds.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Needs.h"
#include "engine/core/Bytes.h"

namespace moonleaf::pack::audit {

using Names = std::set<std::string, std::less<>>;

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  Names keys;

  // The column's index, or -1.
  int Column(std::string_view name) const;
};

// The first line names the columns, the second describes them; the rest are rows.
Table ReadTable(const Bytes& text);

// The names that a cell of the kind refers to; "0", "none" and empty entries name nothing.
std::vector<std::string> ValuesOf(const std::string& cell, needs::Cell kind);

}  // namespace moonleaf::pack::audit
