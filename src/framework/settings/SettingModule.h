// Finds, deciphers and parses the files in "Setting/". A file may be enciphered or plain.
#pragma once

#include <string>
#include <string_view>

#include "framework/settings/TableFile.h"

namespace moonleaf {

class DES {
 public:
  // Uses the cipher texts of AppConfig. A text that does not decipher comes back as it is.
  static std::string Decrypt(std::string_view text);
};

class SettingModule {
 public:
  // Both read the file anew, and throw when it is missing.
  static TableFile Get(std::string_view path) {
    return TableFile::LoadFromString(LoadSetting(path));
  }
  static std::string LoadSetting(std::string_view path) { return DES::Decrypt(ReadFile(path)); }
  // Without deciphering.
  static std::string ReadFile(std::string_view path);

  static std::string GetSettingFilePath(std::string_view path);
};

}  // namespace moonleaf
