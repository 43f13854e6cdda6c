// The wall clock as text, for log lines and the names of log files.
#pragma once

#include <string>

namespace moonleaf {

// The pattern is that of strftime.
std::string LocalTime(const char* pattern);

// "13:05:09.042", with so many decimals.
std::string TimeOfDay(int decimals);

}  // namespace moonleaf
