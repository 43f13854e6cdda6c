// Checks that the game's content holds all that the code asks for by name: files, sounds, the rows
// that the code reads by id and those that tables refer to, the weapons that a monster's row picks,
// the animations that play waits for, and every text in every language.
#pragma once

#include <string>
#include <vector>

#include "Sources.h"

namespace moonleaf::pack {

// What is missing; each message begins with the source at fault.
std::vector<std::string> Audit(const Sources& sources);

}  // namespace moonleaf::pack
