// A tab-separated table: a line of column names, a line of notes on them, then one row to a line.
// There is no quoting and nothing is skipped, not even a blank line. A row's first cell is its key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace moonleaf {
inline namespace GridML {

enum class TableFileExceptionType {
  DuplicatedKey,
  HeadLineNull,
  MetaLineNull,
  NotFoundHeader,
  NotFoundGetMethod,
  NotFoundPrimaryKey,
  NotFoundRow,
};

using TableFileExceptionDelegate =
    std::function<void(TableFileExceptionType type, const std::vector<std::string>& args)>;

struct TableFileStaticConfig {
  static inline TableFileExceptionDelegate GlobalExceptionEvent;
};

struct TableFileConfig {
  std::vector<std::string> Contents;  // each with its own two head lines; the keys are shared
  char Separator = '\t';
  // With neither this nor the global handler, a problem throws.
  TableFileExceptionDelegate OnExceptionEvent;
};

struct HeaderInfo {
  int ColumnIndex = 0;
  std::string HeaderName;
  std::string HeaderMeta;
};

struct TableFileRow {
  // Throws for a cell that the line does not have.
  const std::string& Get(int index) const;
  const std::string& GetPrimaryKey() const { return Get(0); }

  int RowNumber = 0;  // from 1
  std::vector<std::string> Values;
};

class TableFile {
 public:
  static TableFile LoadFromString(std::string_view text);
  explicit TableFile(const TableFileConfig& config);

  const std::map<std::string, HeaderInfo>& Headers() const { return headers_; }
  const std::vector<TableFileRow>& Rows() const { return rows_; }

 private:
  void ParseString(std::string_view text, const TableFileConfig& config);
  void ReadHeaders(const std::vector<std::string>& names, const std::vector<std::string>& metas);

  std::map<std::string, HeaderInfo> headers_;
  std::vector<TableFileRow> rows_;
  std::unordered_set<std::string> keys_;
};

}  // namespace GridML
}  // namespace moonleaf
