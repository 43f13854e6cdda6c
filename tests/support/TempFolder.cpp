/*
 * Lets mkdtemp fill in the X's, so each object gets its own folder.
 */
#include "support/TempFolder.h"

#include <cstdlib>

namespace moonleaf::test {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "moonleaf-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // Takes the error in place of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace moonleaf::test
