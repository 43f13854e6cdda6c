/*
 * Pairs the update's error values with their names in one static object, built during static
 * initialization.
 */
#include "engine/core/Describe.h"
#include "framework/resources/update/DownloadManager.h"

namespace moonleaf {
namespace {

using enum UpdateErrorType;

// Kept by hand: a new enumerator needs a line here too, with its name spelled as in the enum.
const DescribeEnum<UpdateErrorType> kError("UpdateErrorType",
                                           {{"None", None},
                                            {"RemoteVersionError", RemoteVersionError},
                                            {"LocalVersionError", LocalVersionError},
                                            {"FilelistnError", FilelistnError},
                                            {"LocalFilelistnError", LocalFilelistnError},
                                            {"DownloadError", DownloadError},
                                            {"ZipError", ZipError}});

}  // namespace
}  // namespace moonleaf
