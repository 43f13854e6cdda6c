/*
 * Splits table text into two head lines, names and metas, and the data rows below. Rows and keys
 * add up over all the texts of a config, so a key repeated in a later text is a duplicate too.
 * Problems go through OnException, which throws by itself only if no handler is set, so the code
 * after a call must cope with going on.
 */
#include "framework/settings/TableFile.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Text.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

// Indexed by the exception type, so the order must be that of the enum.
constexpr std::string_view kProblemNames[] = {
    "DuplicatedKey",     "HeadLineNull",       "MetaLineNull", "NotFoundHeader",
    "NotFoundGetMethod", "NotFoundPrimaryKey", "NotFoundRow"};
constexpr size_t kHeadLines = 2;

void OnException(const TableFileConfig& config, TableFileExceptionType type,
                 const std::vector<std::string>& args) {
  const auto& globalHandler = TableFileStaticConfig::GlobalExceptionEvent;
  if (!globalHandler && !config.OnExceptionEvent) {
    throw std::runtime_error(
        Format("{0} - {1}", kProblemNames[static_cast<size_t>(type)], Join(args, "|")));
  }
  Invoke(globalHandler, type, args);
  Invoke(config.OnExceptionEvent, type, args);
}

}  // namespace

const std::string& TableFileRow::Get(int index) const {
  if (index < 0 || std::cmp_greater_equal(index, Values.size())) {
    throw std::out_of_range(Format("Overflow index `{0}`", index));
  }
  return Values[index];
}

TableFile TableFile::LoadFromString(std::string_view text) {
  return TableFile({.Contents = {std::string(text)}});
}

TableFile::TableFile(const TableFileConfig& config) {
  for (const std::string& text : config.Contents) ParseString(text, config);
}

void TableFile::ParseString(std::string_view text, const TableFileConfig& config) {
  const std::vector<std::string> lines = SplitLines(text);
  // An empty text adds no rows and is not reported, while a single line is.
  if (lines.empty()) return;
  if (lines.size() < kHeadLines)
    return OnException(config, TableFileExceptionType::MetaLineNull, {});

  ReadHeaders(Split(lines[0], config.Separator), Split(lines[1], config.Separator));
  for (const std::string& line : std::span(lines).subspan(kHeadLines)) {
    // Numbers start at 1, so the third line of the first text is row 1.
    TableFileRow row{static_cast<int>(rows_.size()) + 1, Split(line, config.Separator)};
    if (!keys_.insert(row.GetPrimaryKey()).second) {
      OnException(config, TableFileExceptionType::DuplicatedKey, {row.GetPrimaryKey()});
    }
    // A duplicate that a handler let pass is kept as a row too.
    rows_.push_back(std::move(row));
  }
}

void TableFile::ReadHeaders(const std::vector<std::string>& names,
                            const std::vector<std::string>& metas) {
  Log::LogConsole_MultiThread("headLine.length={0},headMeta.length={1}", names.size(),
                              metas.size());
  for (size_t i = 0; i < names.size(); ++i) {
    // Three names over two metas throw here, handler or not; spare metas are ignored.
    if (i == metas.size()) throw std::out_of_range(Format("Column {0} has no meta cell", names[i]));
    headers_[names[i]] = {static_cast<int>(i), names[i], metas[i]};
  }
}

}  // namespace moonleaf
