// Seeded damage to good input, for tests of what reaches the game from outside:
//
//   test::Mutations mutations(7);
//   for (int i = 0; i < 500; ++i) Parse(mutations.Next(good));
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Random.h"

namespace moonleaf::test {

class Mutations {
 public:
  explicit Mutations(std::uint64_t seed) : dice_(seed) {}

  // `good` with one to four edits: bytes changed, lost, doubled, or cut off at the end.
  std::string Next(std::string good) {
    for (int edits = dice_.Range(1, 5); edits > 0; --edits) Edit(good);
    return good;
  }

 private:
  // Bytes that parsers tend to care about.
  static constexpr std::array<char, 12> kTelling = {'\0', '\t', '\n', '\r', ',',    '|',
                                                    '#',  '"',  '{',  '-',  '\x7f', '\xff'};

  void Edit(std::string& text) {
    const int size = static_cast<int>(text.size());
    const int at = dice_.Range(0, size + 1);
    const int length = std::min(dice_.Range(1, 9), size - at);
    switch (dice_.Range(0, 5)) {
      case 0:
        if (at < size) text[at] = static_cast<char>(dice_.Range(0, 256));
        break;
      case 1:
        if (at < size) text[at] = kTelling[dice_.Range(0, kTelling.size())];
        break;
      case 2:
        text.erase(at, length);
        break;
      case 3:
        text.insert(at, text.substr(at, length));
        break;
      default:
        text.resize(at);
    }
  }

  Random dice_;
};

}  // namespace moonleaf::test
