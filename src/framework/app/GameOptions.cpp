/*
 * Turns the command line into a GameOptions and puts it into effect in two stages. Parse only
 * collects values through callbacks and leaves the process alone; Apply then changes the settings,
 * folders, screen, dice and store. Faults found here are thrown through Refuse as
 * std::invalid_argument, while the parser's own errors pass through Parse to the caller.
 */
#include "framework/app/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/EngineLog.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Store.h"
#include "framework/app/AppConfig.h"
#include "framework/app/Version.h"

namespace moonleaf {
namespace {

constexpr int kLongestSide = 8192;

// The keys are also the list of names that --platform accepts.
const std::map<std::string, Platform> kPlatforms = {{"linux", Platform::Linux},
                                                    {"android", Platform::Android},
                                                    {"iphone", Platform::IPhone},
                                                    {"windows", Platform::Windows},
                                                    {"macos", Platform::MacOS}};

// Being noreturn, it lets callers use an optional right after the test that refuses an empty one.
[[noreturn]] void Refuse(std::string_view format, std::string_view what) {
  throw std::invalid_argument(Format(format, what));
}

// Anything unusable counts as length 0 and is refused: "1136x640" gives 1136 and 640, while
// "1136", "1136x" and "0x640" all throw. The sides are indexed only when there are exactly two.
std::pair<int, int> ParseSize(const std::string& size) {
  const std::vector<std::string> sides = Split(size, 'x');
  const auto side = [&](int index) {
    const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (length < 1 || length > kLongestSide) Refuse("--size: \"{0}\" is not like 1136x640", size);
    return length;
  };
  return {side(0), side(1)};
}

std::uint64_t ParseSeed(const std::string& seed) {
  const auto number = ParseInt64(seed);
  if (!number) Refuse("--seed: \"{0}\" is not a whole number", seed);
  // Negative seeds are allowed and wrap around: -1 becomes 18446744073709551615.
  return static_cast<std::uint64_t>(*number);
}

std::vector<std::string> ReadConfig(const std::string& file) {
  const auto text = ReadFile(file);
  if (!text) Refuse("--config: cannot read {0}", file);
  std::vector<std::string> lines = SplitLines(*text);
  // The test for an empty line comes first because front() needs a character. Only a leading #
  // makes a comment; in "KEY=a # b" it belongs to the value.
  std::erase_if(lines, [](auto& line) { return Trim(line).empty() || Trim(line).front() == '#'; });
  return lines;
}

void ApplySetting(std::string_view setting) {
  // Splits at the first equals sign, so the value may contain more: "KEY=a=b" sets KEY to "a=b".
  // Blanks around both parts are dropped.
  const std::size_t equals = setting.find('=');
  if (equals == setting.npos) Refuse("The setting \"{0}\" is not like KEY=VALUE", setting);
  AppConfig::Set(Trim(setting.substr(0, equals)), Trim(setting.substr(equals + 1)));
}

// The callbacks write through the reference to options, which must therefore live until parsing is
// done.
void AddOptions(CLI::App& app, GameOptions& options) {
  using Text = const std::string&;
  const auto add = [&](Text name, Text type, Text help, std::function<void(Text)> take) {
    return app.add_option_function<std::string>(name, take, help)->type_name(type);
  };
  add("--data", "DIR", "Where saves, logs and updates are kept",
      [&](Text folder) { options.data = folder; });
  add("--content", "DIR", "The packed content", [&](Text folder) { options.content = folder; });
  add("--seed", "N", "Makes the dice repeatable", [&](Text n) { options.seed = ParseSeed(n); });
  add("--size", "WxH", "The size of the picture",
      [&](Text size) { std::tie(options.width, options.height) = ParseSize(size); });
  // The membership check runs before this callback, so at() meets only names that are in the map.
  add("--platform", "NAME", "The platform to behave as", [&](Text name) {
    options.platform = kPlatforms.at(name);
  })->check(CLI::IsMember(kPlatforms));
  // Options take effect in the order they are added, so --set wins over the file.
  add("--config", "FILE", "Settings, one KEY=VALUE to a line",
      [&](Text file) { options.settings = ReadConfig(file); });
  // Appends to the list, whereas --config replaces it. Each --set takes one value, so a second
  // setting needs a second --set.
  app.add_option_function<std::vector<std::string>>(
         "--set",
         [&](const auto& more) { std::ranges::copy(more, std::back_inserter(options.settings)); },
         "A setting, such as server=HOST:PORT, resUrl=URL or IsDownloadRes=true")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  app.set_version_flag("--version", Format("Moonleaf {0}", Version()));
}

}  // namespace

std::optional<GameOptions> GameOptions::Parse(int argc, const char* const* argv,
                                              const std::string& description,
                                              const std::function<void(CLI::App&)>& addMore) {
  GameOptions options;
  CLI::App app(description);
  AddOptions(app, options);
  if (addMore) addMore(app);
  try {
    // Help and version requests arrive as CLI::Success; exit prints the answer, and the empty
    // result tells the program to end.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  }
  return options;
}

// The order matters. Settings are applied from first to last, so a later one overwrites an earlier
// one. The content is checked before the folders are configured, and the store opens last because
// DataFolder depends on that configuration.
void GameOptions::Apply() const {
  std::ranges::for_each(settings, ApplySetting);
  const Path packed = content.empty() ? Application::ContentFolder() : content;
  if (!std::filesystem::is_directory(packed / "Bundles")) {
    Refuse("There is no packed content in {0}", packed.string());
  }
  Application::Configure(
      {platform, data.empty() ? Application::UserDataFolder() / "moonleaf" : data, packed});
  Screen::Resize(width, height);
  // The optional is tested, not its number, so --seed 0 is a fixed seed too.
  Random::SeedAll(seed ? *seed : std::random_device()());
  Store::Open(Application::DataFolder());
}

void EchoProblems() {
  EngineLog::Listen([](LogType type, std::string_view text) {
    if (type == LogType::Info) return;
    fmt::print(stderr, "{}: {}\n", type == LogType::Warning ? "warning" : "error", text);
  });
}

}  // namespace moonleaf
