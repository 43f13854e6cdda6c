// Unpacks the hot update's archives.
#pragma once

#include "engine/core/Files.h"

namespace moonleaf {

// For a ZAsync worker. Writes the archive's files below the folder, each in one step, and deletes
// the archive. On any failure it is kept and the result is false; one that is damaged, or has an
// entry that would leave the folder, writes nothing at all.
bool UnpackZip(const Path& zipFile, const Path& unzipSavePath);

}  // namespace moonleaf
