// Vets the settings tables of a hot update before any is written.
#pragma once

#include "engine/assets/Archive.h"

namespace moonleaf {

// For a ZAsync worker: it parses into locals and leaves the loaded tables alone. False, with an
// error naming the table and the row, when one of the archive's tables lacks a row that the code
// cannot do without. A table that the archive does not hold is not looked at.
bool HasNeededRows(const Archive::Entries& tables);

}  // namespace moonleaf
