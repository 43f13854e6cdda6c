#include <istream>
#include <regex>

#include "engine/core/ClassInfo.h"
#include "engine/core/Crypto.h"
#include "engine/core/Unicode.h"
#include "framework/log/Log.h"
#include "framework/util/ZTool.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf {
namespace {

constexpr std::pair<std::int64_t, std::string_view> kSizeUnits[] = {
    {1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};

bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }
bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }

std::string UpperHex(std::string_view bytes) { return ToUpper(ToHex(bytes)); }

std::string Filled(std::string_view placeholder, const ValueList& args) {
  const std::string_view number = placeholder.substr(1, placeholder.size() - 2);
  const std::optional<int> index = ParseInt(number);
  if (index && std::cmp_less(*index, args.size())) return args[*index].ToString();

  std::vector<std::string> given;
  for (const Value& arg : args) given.push_back(arg.ToString());
  Log::Error("not find argument index: \"{0}\" in array: {1}", number, Join(given, ", "));
  return std::string(placeholder);
}

Value OfKind(std::string_view text, std::string_view kind) {
  if (kind.empty() || kind == "string") return Trim(text);
  if (kind == "int") return ToInt64(text);
  if (kind == "float") return ParseDouble(text).value_or(0);
  if (kind == "bool") return ParseBool(text).value_or(false);
  Value(kind).Reject("string, int, float or bool");
}

}  // namespace

std::string ZTool::Format(std::string_view text, const ValueList& args) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  std::string result;
  for (std::cmatch match; std::regex_search(text.begin(), text.end(), match, kPlaceholder);) {
    result += match.prefix().str() + Filled(match.str(), args);
    text.remove_prefix(match.position() + match.length());
  }
  return result.append(text);
}

std::vector<std::string> ZTool::Match(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern))) return {};
  return {match.begin() + 1, match.end()};
}

std::string ZTool::ToTitleCase(std::string_view word) {
  return word.empty() ? "" : ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
}

std::string ZTool::ToSentenceCase(std::string_view text) {
  std::string result = ToLower(text.substr(0, 1));
  for (size_t i = 1; i < text.size(); ++i) {
    const char before = i == 1 ? result[0] : text[i - 1];
    const std::string_view letter = text.substr(i, 1);
    result += IsLower(before) && IsUpper(text[i]) ? "_" + ToLower(letter) : std::string(letter);
  }
  return result;
}

std::string ZTool::FormatToAssetUrl(std::string_view path) {
  std::string url = Replace(Trim(path), "\\", "/");
  while (Contains(url, "//")) url = Replace(url, "//", "/");
  return url;
}

std::string ZTool::FormatFileSize(std::int64_t bytes) {
  for (const auto& [size, name] : kSizeUnits) {
    if (bytes >= size)
      return moonleaf::Format("{0:0.##}{1}", static_cast<double>(bytes) / size, name);
  }
  return moonleaf::Format("{0}B", bytes);
}

std::string ZTool::MD5_Stream(std::istream& stream) {
  return UpperHex(Md5(Bytes(std::istreambuf_iterator<char>(stream), {})));
}

std::string ZTool::MD5_File(const Path& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("Cannot read " + path.string());
  return UpperHex(Md5(*bytes));
}

Bytes ZTool::MD5_bytes(std::string_view text) { return Md5(ToUtf16Le(text)); }

std::string ZTool::MD5_16bit(std::string_view text) {
  return UpperHex(MD5_bytes(text).substr(4, 8));
}

ValueList ZTool::Split(std::string_view text, char separator, std::string_view kind) {
  ValueList pieces;
  for (const std::string& piece : moonleaf::Split(text, separator)) {
    if (!Trim(piece).empty()) pieces.push_back(OfKind(piece, kind));
  }
  return pieces;
}

ValueMap ZTool::SplitToDict(std::string_view text, char between, char within,
                            std::string_view keyKind, std::string_view valueKind) {
  ValueMap dict;
  for (const std::string& entry : moonleaf::Split(text, between)) {
    const size_t split = entry.find(within);
    if (split == std::string::npos) continue;
    SetMember(dict, OfKind(entry.substr(0, split), keyKind),
              OfKind(entry.substr(split + 1), valueKind));
  }
  return dict;
}

std::string ZTool::DictToSplitStr(const ValueMap& dict, char between, char within) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : dict)
    entries.push_back(key.ToString() + within + value.ToString());
  return Join(entries, {&between, 1});
}

std::optional<std::int64_t> ZTool::ToEnum(std::string_view enumName, std::string_view text) {
  const ClassInfo* type = ClassInfo::Find(enumName);
  if (!type || type->Constants().empty()) Value(enumName).Reject("the name of an enum");
  const Constant* constant = type->FindConstant(Trim(text));
  return constant ? std::optional(constant->value) : std::nullopt;
}

}  // namespace moonleaf
