// Turns the sources of the content into the files that the game reads (docs/formats.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "framework/settings/TableCipher.h"

namespace moonleaf::pack {

struct Options {
  Path source;
  Path out;
  Path cdn;    // Where to write the tree that a download server offers, if anywhere.
  Path cache;  // Keeps what is slow to make. By default it lies in `out`.
  std::string keyText{kTableKeyText};
  std::string vectorText{kTableVectorText};
  // The source is the whole game's content, which must hold all that the code asks for by name.
  bool isGame = true;
};

struct Report {
  // Each begins with the source at fault. If there are any, the output is left as it was.
  std::vector<std::string> errors;
  int rendered = 0;  // Atlases, icons and sounds that the cache did not have.
  int written = 0;   // Files that changed.
};

Report Pack(const Options& options);

}  // namespace moonleaf::pack
