/*
 * Loads a settings file as raw bytes and turns it into text, deciphered where that is possible.
 */
#include "framework/settings/SettingModule.h"

#include <stdexcept>

#include "framework/app/AppConfig.h"
#include "framework/resources/ZResourceModule.h"
#include "framework/settings/TableCipher.h"

namespace moonleaf {

std::string DES::Decrypt(std::string_view text) {
  // Text that is not Base64 never reaches the cipher, so a plain table needs no valid key texts.
  const std::optional<Bytes> data = FromBase64(text);
  const std::optional<Bytes> plain =
      data ? TableCipher(AppConfig::tableKeyText, AppConfig::tableVectorText).Decrypt(*data)
           : std::nullopt;
  return plain ? FromUtf16Le(*plain) : std::string(text);
}

std::string SettingModule::ReadFile(std::string_view path) {
  const std::string file = GetSettingFilePath(path);
  std::optional<Bytes> bytes = ZResourceModule::LoadAssetsSync(file);
  // Names the full path, such as Setting/Bio.csv for Bio.csv.
  if (!bytes) throw std::runtime_error("Cannot read " + file);
  return std::move(*bytes);
}

std::string SettingModule::GetSettingFilePath(std::string_view path) {
  return "Setting/" + std::string(path);
}

}  // namespace moonleaf
