// Reports to the statistics server. Each call is one request: nothing is queued or tried again, and
// without an address nothing is sent.
#pragma once

#include <string>

namespace moonleaf {

class HttpLogger {
 public:
  // The moments that LoginTimes is told of.
  static constexpr int kStartUp = 1;
  static constexpr int kFirstLoadingEnded = 4;  // counts once, and also reports the time taken

  static inline std::string url;  // without a closing slash

  static void LoginTimes(int type);
  static void LoadingDuration(int i, int t);
  // A new player's way through the first rooms, and to the first result.
  static void Checkpoint(int gateid, int status);
  static void Talent(int type, int status);
  static void Error(const std::string& s);
  static void EventTracking(int event_type, int param1, int param2, const std::string& param_str1);
};

}  // namespace moonleaf
