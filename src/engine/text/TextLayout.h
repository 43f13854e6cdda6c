// The letters of a text and the lines that they fall into. Lengths are in ems, so one layout serves
// every font size.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/Font.h"

namespace moonleaf {

class TextLayout {
 public:
  enum class Break { Never, Allowed, Forced };

  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    Face face = Face::Main;
    float advance = 0;
    Break after = Break::Never;
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // Without the spaces at its end.
    bool splitsWord = false;
  };

  explicit TextLayout(std::string_view markup);

  // An empty text has no lines. The result holds until the next call.
  std::span<const Line> Lines(float maxWidth);
  std::span<const Letter> LettersOf(const Line& line) const {
    return std::span(letters_).subspan(line.begin, line.end - line.begin);
  }

 private:
  Line LineFrom(std::size_t begin, float maxWidth) const;

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  std::optional<float> linesWidth_;
};

}  // namespace moonleaf
