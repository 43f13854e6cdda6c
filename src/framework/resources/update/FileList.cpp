/*
 * Turns the lines of version files and file lists into entries, writes entries back as lines, and
 * compares them with each other or with a file's bytes. Both parsers go through ParseLine and
 * first drop a byte order mark, which would otherwise become part of the first path.
 */
#include "framework/resources/update/FileList.h"

#include "engine/core/Crypto.h"
#include "engine/core/Parse.h"
#include "engine/core/Unicode.h"
#include "framework/log/Log.h"
#include "framework/settings/TextParser.h"

namespace moonleaf {
namespace {

std::optional<FileList> ParseLine(std::string_view line) {
  const std::vector<std::string> fields = Split(line, ',');
  // Fields after the third are ignored, and a size that does not parse becomes 0. The line
  // a\b,0F,12 gives the path a/b, the digest 0F and the size 12.
  if (fields.size() < 3) return std::nullopt;
  return FileList{Replace(fields[0], "\\", "/"), fields[1], ParseInt(fields[2]).value_or(0)};
}

}  // namespace

FileList::ByPath FileList::ParseVersion(std::string_view text) {
  ByPath entries;
  for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
    if (TextParser::IsCommentLine(line)) continue;
    if (const auto entry = ParseLine(line)) {
      // When a path is repeated, its last line wins.
      entries[entry->path] = *entry;
    } else {
      Log::Error("这一行的格式错误:{0}", line);
    }
  }
  return entries;
}

std::vector<FileList> FileList::ParseFilelist(std::string_view text) {
  std::vector<FileList> entries;
  for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
    if (auto entry = ParseLine(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::string FileList::ToFilelistFormat() const { return Format("{0},{1},{2}", path, md5, size); }

bool FileList::Matches(std::string_view content) const {
  // The size is compared first, which spares the hash when it differs.
  return std::ssize(content) == size && EqualsIgnoringCase(ToHex(Md5(content)), md5);
}

bool FileList::HasDigestOf(const FileList& other) const {
  return EqualsIgnoringCase(md5, other.md5);
}

bool FileList::IsCopyOf(const FileList& other) const {
  return size == other.size && HasDigestOf(other);
}

bool FileList::MatchesFile(const Path& file) const {
  const std::optional<Bytes> content = ReadFile(file);
  return content && Matches(*content);
}

}  // namespace moonleaf
