// What the application learns from the operating system.

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Crypto.h"
#include "engine/render/Display.h"

namespace moonleaf {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

// The first of the variables that has a value.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

}  // namespace

Path Application::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path Application::UserDataFolder() {
  const Path chosen = Environment({"XDG_DATA_HOME"});
  return chosen.is_absolute() ? chosen : Path(Environment({"HOME"})) / ".local/share";
}

SystemLanguage Application::Language() {
  using enum SystemLanguage;
  constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {{"zh_TW", ChineseTraditional},
                                                                      {"zh_HK", ChineseTraditional},
                                                                      {"zh_MO", ChineseTraditional},
                                                                      {"zh", ChineseSimplified},
                                                                      {"ja", Japanese},
                                                                      {"ko", Korean},
                                                                      {"en", English}};
  const std::string setting = Environment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
  const std::string locale = setting.substr(0, setting.find_first_of(".:@"));
  for (const auto& [name, language] : kLocales) {
    if (locale == name || locale.starts_with(std::string(name) + '_')) return language;
  }
  return Other;
}

std::string_view Application::LanguageName() {
  constexpr std::string_view kNames[] = {
      "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "Other"};
  return kNames[static_cast<int>(Language())];
}

std::string Application::DeviceModel() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

std::string Application::DeviceId() {
  return ToHex(Md5("engine device " + ReadFile("/etc/machine-id").value_or("")));
}

std::string Application::GraphicsDevice() { return Display::DriverName(); }

std::size_t Application::MemoryInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

bool Application::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

}  // namespace moonleaf
