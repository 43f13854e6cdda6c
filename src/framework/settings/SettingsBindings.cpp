// Scripts get a row as a table of their own, with the names of the columns for keys.
#include "engine/core/Describe.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

// Gives scripts the same Get and GetAll for each table. RowValue walks the layout, builds a map
// from the fields through their member pointers and turns a missing row into an empty value;
// DescribeTables registers the functions under the layout's class name.
template <class Table>
Value RowValue(const typename Table::Row* row) {
  if (!row) return {};
  ValueMap cells;
  for (const auto& [name, field] : Table::Layout().columns) {
    cells.push_back(
        {name, std::visit([row](auto member) { return ToValue(row->*member); }, field)});
  }
  return Value(std::move(cells));
}

template <class Table>
Value GetRow(typename Table::KeyView key) {
  return RowValue<Table>(Table::Get(key));
}

template <class Table>
Value GetRows() {
  ValueList rows;
  for (const auto& row : Table::GetAll()) rows.push_back(RowValue<Table>(&row));
  return Value(std::move(rows));
}

bool DescribeTables() {
  ForEachSettingsTable([]<class Table>() {
    Describe<Table>(Table::Layout().ClassName())
        .Static("Get", GetRow<Table>)
        .Static("GetAll", GetRows<Table>);
  });
  Describe<BioSettings>("BioSettings").Static("GetByName", [](std::string_view name) {
    return RowValue<BioSettings>(BioSettings::GetByName(name));
  });
  return true;
}

// Registers during static initialisation. That builds the layouts but reads no file, which waits
// for a script's first call.
const bool kDescribed = DescribeTables();

}  // namespace
}  // namespace moonleaf
