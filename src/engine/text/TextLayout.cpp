#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/core/Unicode.h"

namespace moonleaf {
namespace {

using Letter = TextLayout::Letter;
using Break = TextLayout::Break;

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
// A box made to the measure of its text must not wrap it through rounding.
constexpr float kSlack = 1e-3f;

bool IsControl(char32_t code) { return code < U' '; }
bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }
bool IsKana(char32_t code) { return code >= U'\u3041' && code <= U'\u30fa'; }
bool IsHan(char32_t code) { return code >= U'\u3400' && code <= U'\u9fff'; }

// Removes a tag from the start of the text and applies it, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  if (text.starts_with(kCloseTag) && !colors.empty()) {
    colors.pop_back();
    text.remove_prefix(kCloseTag.size());
    return true;
  }
  if (!text.starts_with(kOpenTag)) return false;
  const std::size_t end = text.find('>');
  if (end == text.npos) return false;
  const auto color = Color::Parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> ReadMarkup(std::string_view text) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors)) continue;
    const char32_t code = TakeCharacter(text);
    letters.push_back({code == U'\t' ? U' ' : code});
    if (!colors.empty()) letters.back().color = colors.back();
  }
  return letters;
}

// The main face has only the Han characters that Japanese uses. Chinese takes all of its own from
// the fallback, since a mix of the two looks ragged.
void ChooseFaces(std::span<Letter> letters) {
  const bool japanese = std::ranges::any_of(letters, IsKana, &Letter::code);
  for (Letter& letter : letters) {
    if (IsControl(letter.code)) continue;
    const bool main = (japanese || !IsHan(letter.code)) && Font::Has(Face::Main, letter.code);
    letter.face = main ? Face::Main : Face::Fallback;
    letter.advance = Font::Advance(letter.face, letter.code);
  }
}

void FindBreaks(std::span<Letter> letters) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  for (const Letter& letter : letters) codes.push_back(letter.code);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (breaks[i] == LINEBREAK_MUSTBREAK) letters[i].after = Break::Forced;
    if (breaks[i] == LINEBREAK_ALLOWBREAK) letters[i].after = Break::Allowed;
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view markup) : letters_(ReadMarkup(markup)) {
  if (letters_.empty()) return;
  ChooseFaces(letters_);
  FindBreaks(letters_);
}

std::span<const TextLayout::Line> TextLayout::Lines(float maxWidth) {
  if (std::exchange(linesWidth_, maxWidth) == maxWidth) return lines_;
  lines_.clear();
  for (std::size_t begin = 0; begin < letters_.size(); begin = lines_.back().end) {
    lines_.push_back(LineFrom(begin, maxWidth));
  }
  return lines_;
}

// A word that is longer than a line is split where the line is full.
TextLayout::Line TextLayout::LineFrom(std::size_t begin, float maxWidth) const {
  Line line{begin, begin};
  std::optional<Line> toLastBreak;
  float pen = 0;
  for (const Letter& letter : std::span(letters_).subspan(begin)) {
    pen += letter.advance;
    if (!IsBlank(letter.code)) {
      if (pen > maxWidth + kSlack && line.end > begin) {
        return toLastBreak.value_or(Line{begin, line.end, line.width, true});
      }
      line.width = pen;
    }
    ++line.end;
    if (letter.after == Break::Forced) break;
    if (letter.after == Break::Allowed) toLastBreak = line;
  }
  return line;
}

}  // namespace moonleaf
