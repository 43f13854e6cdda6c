/*
 * Renders sound sources by running command-line tools in a temporary workbench. A recipe becomes
 * one file per layer, mixed into raw.wav; a tune goes through MIDI to the same raw.wav. Both paths
 * end in Master, which expects that file and applies the settings gathered from the source.
 */
#include "sound/Studio.h"

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "sound/Workbench.h"

namespace moonleaf::pack {
namespace {

constexpr std::string_view kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::string_view kFloats = "-e floating-point -b 32";

Words WordsOf(std::string_view line) {
  return Split(Replace(line, "\t", " "), ' ', EmptyPieces::Drop);
}

struct Settings {
  float peak = -6;
  std::optional<float> loop;

  // Whether the words are a setting, which is then taken.
  bool Take(const Words& words) {
    const std::optional<float> number = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
    // "peak -3" is taken, but "peak loud" is not. In a recipe such a line then goes to
    // RenderLayer, which reports the expected forms.
    if (!number || (words[0] != "peak" && words[0] != "loop")) return false;
    (words[0] == "peak" ? peak : loop.emplace()) = *number;
    return true;
  }
};

// The formatted line is split at spaces, so an argument with spaces becomes several words and an
// empty one vanishes. With -R, sox seeds its random numbers the same way on every run.
template <class... Args>
void Sox(const Workbench& bench, fmt::format_string<Args...> line, Args&&... args) {
  bench.Run(WordsOf("sox -R " + fmt::format(line, std::forward<Args>(args)...)));
}

// Loops, levels and encodes raw.wav.
Bytes Master(const Workbench& bench, const Settings& settings) {
  // Lays what follows the loop point over the beginning, so the end runs on into the start. With
  // loop 4, a sound of 5 seconds becomes 4 seconds long, its last second mixed into its first.
  if (settings.loop) {
    Sox(bench, "raw.wav {} head.wav trim 0 {}", kFloats, *settings.loop);
    Sox(bench, "raw.wav {} tail.wav trim {}", kFloats, *settings.loop);
    Sox(bench, "-m head.wav tail.wav {} raw.wav", kFloats);
  }
  // Levelling comes after the mix, which changes the peak.
  Sox(bench, "raw.wav -C 4 clip.ogg gain -n {}", settings.peak);
  return bench.Take("clip.ogg");
}

// Some effects take file names, and a recipe must not reach beyond the workbench.
bool NamesAPath(std::string_view word) {
  // "1/4" passes because a digit stands before the slash, while "/tmp" and "a/b" count as paths.
  for (size_t at = 0; (at = word.find('/', at)) != word.npos; ++at) {
    if (at == 0 || !std::isdigit(static_cast<unsigned char>(word[at - 1]))) return true;
  }
  return false;
}

void RenderLayer(const Workbench& bench, const Words& effects, const std::string& file) {
  if (effects[0] != "synth") throw std::runtime_error("expected peak N, loop N or synth ...");
  // Without a length, sox would fill the disk.
  if (effects.size() < 2 || ParseFloat(effects[1]).value_or(0) <= 0) {
    throw std::runtime_error("synth needs a length in seconds");
  }
  if (std::ranges::any_of(effects, NamesAPath)) throw std::runtime_error("a layer names no files");
  Sox(bench, "-r 44100 -c 1 -n {} {} {}", kFloats, file, Join(effects, " "));
}

}  // namespace

Bytes RenderRecipe(std::string_view recipe) {
  const Workbench bench;
  Settings settings;
  Words layers;
  int number = 0;
  for (const std::string& line : SplitLines(recipe)) {
    ++number;
    const Words words = WordsOf(line.substr(0, line.find('#')));
    if (words.empty() || settings.Take(words)) continue;
    try {
      // The line number keeps the file names distinct, and the list remembers them for the mix.
      RenderLayer(bench, words, layers.emplace_back(fmt::format("layer{}.wav", number)));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  if (layers.empty()) throw std::runtime_error("the recipe has no layer");
  // sox mixes only two or more inputs, so a single layer goes without -m.
  Sox(bench, "{} {} {} raw.wav", layers.size() > 1 ? "-m" : "", Join(layers, " "), kFloats);
  return Master(bench, settings);
}

Bytes RenderTune(std::string_view abc) {
  Settings settings;
  for (const std::string& line : SplitLines(abc)) {
    // In ABC notation "%" starts a comment, so lines that are no setting are simply passed over.
    if (line.starts_with('%')) settings.Take(WordsOf(line.substr(1)));
  }
  const Workbench bench;
  bench.Put("tune.abc", abc);
  const std::string printed = bench.Run(WordsOf("abc2midi tune.abc -o tune.mid"));
  // Complaints in the printed text count as failure, even when the program exits with success.
  if (Contains(printed, "Error") || Contains(printed, "Warning")) throw std::runtime_error(printed);
  // Without its font, fluidsynth renders silence and reports success.
  if (!IsFile(kSoundFont)) throw std::runtime_error(fmt::format("{} is missing", kSoundFont));
  bench.Run(WordsOf(fmt::format(
      "fluidsynth -ni -q -g 0.3 -r 44100 -O float -T wav -F raw.wav {} tune.mid", kSoundFont)));
  return Master(bench, settings);
}

}  // namespace moonleaf::pack
