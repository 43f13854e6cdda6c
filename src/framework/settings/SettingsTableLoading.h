// The members of SettingsTable that read a file. Only Settings.cpp needs to see them.
#pragma once

#include <stdexcept>

#include "engine/core/Format.h"
#include "framework/settings/SettingModule.h"
#include "framework/settings/SettingsTable.h"
#include "framework/settings/TableRowFieldParser.h"

namespace moonleaf {

// Specialised for each row.
template <class Row>
TableLayout<Row> LayoutOf();

// Turns the cells of a file into rows. The field's type picks the ReadCell overload, ReadRow fills
// one row by position, and Fill gathers the rows in a fresh table that replaces the old one once
// it is complete. LoadFile and LoadFromString feed Fill from different sources.
inline void ReadCell(std::string_view cell, int& field) {
  field = TableRowFieldParser::Get_int(cell);
}
inline void ReadCell(std::string_view cell, float& field) {
  field = TableRowFieldParser::Get_float(cell);
}
inline void ReadCell(std::string_view cell, std::string& field) {
  field = TableRowFieldParser::Get_string(cell);
}
inline void ReadCell(std::string_view cell, std::optional<std::vector<int>>& field) {
  field = TableRowFieldParser::Get_int_array(cell);
}

template <class Row>
void ReadRow(const TableFileRow& cells, const TableLayout<Row>& layout, Row& row) {
  int index = 0;
  for (const Column<Row>& column : layout.columns) {
    std::visit([&](auto field) { ReadCell(cells.Get(index++), row.*field); }, column.field);
  }
}

template <class Row, class Key>
const TableLayout<Row>& SettingsTable<Row, Key>::Layout() {
  // Built on first use, so it is ready even for callers that run during static initialisation.
  static const TableLayout<Row> layout = LayoutOf<Row>();
  return layout;
}

template <class Row, class Key>
const Row& SettingsTable<Row, Key>::Require(KeyView key) {
  if (const Row* row = Get(key)) return *row;
  throw std::runtime_error(Format("{0} has no row {1}", Layout().name, key));
}

template <class Row, class Key>
void SettingsTable<Row, Key>::LoadFile() {
  Fill(SettingModule::Get(Layout().FileName()));
}

template <class Row, class Key>
void SettingsTable<Row, Key>::LoadFromString(std::string_view text) {
  Fill(TableFile::LoadFromString(text));
}

// A load that fails changes nothing, so the next access meets the same error again.
template <class Row, class Key>
void SettingsTable<Row, Key>::Fill(const TableFile& file) {
  const TableLayout<Row>& layout = Layout();
  // Throws if the first column is not of the table's key type.
  const auto key = std::get<Key Row::*>(layout.columns.front().field);
  SettingsTable table;
  for (const TableFileRow& cells : file.Rows()) {
    Row& row = table.rows_.emplace_back();
    ReadRow(cells, layout, row);
    // The row is filled before this, since a text key is a view of its string. The deque does not
    // move it as more rows come.
    if (table.byKey_.emplace(row.*key, &row).second) continue;
    throw std::runtime_error(Format("DuplicateKey, Class: {0}, File: {1}, Key: {2}",
                                    layout.ClassName(), layout.FileName(), row.*key));
  }
  // Moving the containers leaves the rows where they are, so the map's pointers and views stay
  // good.
  instance_ = std::move(table);
  // Counted before the signal, so a listener that reads the table does not start another load.
  ++reloadCount_;
  OnReload();
}

}  // namespace moonleaf
