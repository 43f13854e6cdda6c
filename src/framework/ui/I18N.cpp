/*
 * Looks up texts by key in a single map that is filled on demand. Each Get ends in Lookup, which
 * calls Init first, and Init reads the file only while isInited is false. ReInit just clears that
 * flag, so Strs still shows the old texts until the next Init.
 */
#include "framework/ui/I18N.h"

#include "battle/globals/Globals.h"
#include "framework/log/Log.h"
#include "framework/settings/SettingModule.h"
#include "framework/settings/TextParser.h"

namespace moonleaf {
namespace {

TextParser::Map texts;
bool isInited = false;

// Without a list of arguments the text is not formatted at all.
std::string Lookup(std::string_view key, std::optional<std::span<const FormatArg>> args) {
  if (Trim(key).empty()) return {};
  I18N::Init();
  if (const auto found = texts.find(key); found != texts.end()) {
    return args ? FormatList(found->second, *args) : found->second;
  }
  Log::Error("not find lang_id:{0}", key);
  return Format("lang_id:{0}", key);
}

}  // namespace

void I18N::Init() {
  if (isInited) return;
  texts.clear();
  TextParser::ParseText(SettingModule::ReadFile("I18N/" + Globals::langId + ".txt"), texts);
  // Set last, so that a read that throws leaves it false and the next lookup tries again.
  isInited = true;
}

void I18N::ReInit() { isInited = false; }

const TextParser::Map& I18N::Strs() { return texts; }

std::string I18N::Get(std::string_view key) { return Lookup(key, std::nullopt); }

std::string I18N::Get(std::string_view key, std::span<const FormatArg> args) {
  return Lookup(key, args);
}

}  // namespace moonleaf
