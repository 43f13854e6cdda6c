// HTTP(S) requests that start at once and report back exactly once, in a later frame, on the main
// thread. There is no retry and no queue. Any other kind of address fails without being opened.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace moonleaf {

class Http : public Described {
 public:
  // The text is the body of the answer, or else what went wrong.
  using Callback = std::function<void(bool ok, const std::string& text)>;

  static std::shared_ptr<Http> Instance;

  void Get(const std::string& url, Callback callback);
  void Post(const std::string& url, const std::string& json, Callback callback);

  // Moves all requests on and runs the callbacks of those that have ended. The game calls it in
  // every frame, whether or not there is an Instance.
  static void Update();
};

}  // namespace moonleaf
