// Unpacks the hot update's archives.
#pragma once

#include <functional>

#include "engine/assets/Archive.h"
#include "engine/core/Files.h"

namespace moonleaf {

// Whether an archive's files may be written; false once it has logged why not.
using UnpackCheck = std::function<bool(const Archive::Entries&)>;

// For a ZAsync worker. Writes the archive's files below the folder, each in one step, and deletes
// the archive. On any failure it is kept and the result is false; one that is damaged, has an
// entry that would leave the folder, or fails the check, writes nothing at all.
bool UnpackZip(const Path& zipFile, const Path& unzipSavePath, const UnpackCheck& check = {});

}  // namespace moonleaf
