// The running program: what it runs on, where its files are, and its life from window to exit.
//
// A program configures it, opens the window, builds its start scene and calls Run. Tests and the
// driver open no window and call RunFrame themselves; the game is then silent, and draws only for
// screenshots.
#pragma once

#include <string>

#include "engine/core/Files.h"

namespace moonleaf {

enum class Platform { Linux, Android, IPhone, Windows, MacOS };

enum class SystemLanguage {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  Other
};

class Application {
 public:
  struct Settings {
    Platform platform = Platform::Linux;  // The one that the game behaves as.
    Path dataFolder;                      // Made if it is missing.
    Path contentFolder;                   // By default "content" beside the program.
  };

  static void Configure(const Settings& settings);

  static Platform GetPlatform();
  static std::string_view PlatformName();
  static bool IsMobile();

  // All absolute, without a closing slash. The data folder, and the cache folder inside it, exist
  // only once configured; asking earlier throws.
  static Path DataFolder();
  static Path CacheFolder();
  static Path ContentFolder();
  static Path ProgramFolder();
  // Where this user's programs keep their data.
  static Path UserDataFolder();

  static SystemLanguage Language();
  static std::string_view LanguageName();
  static std::string DeviceModel();
  // The same on every run, but of no use for recognising the machine elsewhere.
  static std::string DeviceId();
  static std::string GraphicsDevice();
  static std::size_t MemoryInUse();  // Bytes of heap.
  static bool IsMainThread();

  static void SetTargetFrameRate(int framesPerSecond);

  // Also opens the input devices and the sound card. Throws one line for the player when there is
  // no display.
  static void OpenWindow(const std::string& title);
  // Runs frames in real time until the game quits or its window is closed, then shuts down.
  static void Run();
  // Takes effect when the frame is over.
  static void Quit();
  static bool IsQuitting();
  // Tells the components.
  static void SetFocus(bool focused);
  // Gives the components their quit notice, commits the store and closes window and sound.
  static void ShutDown();
};

}  // namespace moonleaf
