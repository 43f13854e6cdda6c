// Every test fails when an error is logged that it does not expect.
#pragma once

#include <string>
#include <string_view>

namespace moonleaf::test {

// From now on errors that contain the text are fine, and the test fails unless one is logged.
void ExpectError(std::string text);

// How many lines of any type that contain the text the test has logged so far.
int CountLogged(std::string_view text);

}  // namespace moonleaf::test
