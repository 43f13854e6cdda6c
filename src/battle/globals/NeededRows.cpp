/*
 * Decrypts and parses the listed tables from an archive's entries and stops at the first required
 * row that is absent, logging its table and id. Numeric ids are compared as text with each row's
 * primary key, while Bio is searched through its Name column. An absent table passes, so an
 * archive may carry just a few of them.
 */
#include "battle/globals/NeededRows.h"

#include <algorithm>
#include <optional>

#include "framework/log/Log.h"
#include "framework/settings/SettingModule.h"

namespace moonleaf {
namespace {

std::optional<TableFile> Parse(const Archive::Entries& tables, std::string_view name) {
  const auto found = tables.find(std::string(name) + ".csv");
  if (found == tables.end()) return std::nullopt;
  return TableFile::LoadFromString(DES::Decrypt(found->second));
}

bool HasKey(const TableFile& table, const std::string& key) {
  return std::ranges::any_of(table.Rows(),
                             [&](const TableFileRow& row) { return row.GetPrimaryKey() == key; });
}

bool HasHero(const TableFile& bios) {
  const auto name = bios.Headers().find("Name");
  if (name == bios.Headers().end()) return false;
  const size_t column = name->second.ColumnIndex;
  return std::ranges::any_of(bios.Rows(), [&](const TableFileRow& row) {
    // The length is tested first, because a row may hold fewer values than the header has columns.
    return column < row.Values.size() && row.Values[column] == kHeroRowName;
  });
}

bool Refuse(std::string_view table, std::string_view row) {
  Log::Error("The update's {0} has no row {1}", table, row);
  return false;
}

}  // namespace

bool HasNeededRows(const Archive::Entries& tables) {
  for (const auto& [name, ids] : kNeededRows) {
    const std::optional<TableFile> table = Parse(tables, name);
    if (!table) continue;
    for (const int id : ids) {
      if (!HasKey(*table, std::to_string(id))) return Refuse(name, std::to_string(id));
    }
  }
  const std::optional<TableFile> bios = Parse(tables, "Bio");
  // Refuse runs only when Bio is present and lacks the row.
  return !bios || HasHero(*bios) || Refuse("Bio", Format("named {0}", kHeroRowName));
}

}  // namespace moonleaf
