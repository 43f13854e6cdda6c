// One HTTP or HTTPS exchange on libcurl, which moves on only while it is polled. It belongs to one
// thread. The game uses it through WebRequest and Download.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace moonleaf {

class HttpTransfer {
 public:
  struct Options {
    std::string url;
    std::optional<std::string> jsonBody;  // makes it a POST
    int64_t rangeStart = 0;
    std::chrono::seconds stallTimeout{30};  // for connecting, and for any silence afterwards
  };

  explicit HttpTransfer(const Options& options);
  ~HttpTransfer();

  // Does what can be done without waiting for the server.
  void Poll();
  void WaitForActivity(std::chrono::milliseconds longest);

  bool IsDone() const { return done_; }
  // Empty unless the transfer has failed, which an HTTP error status counts as.
  const std::string& Error() const { return error_; }
  // The bytes of the body that have arrived since the last call.
  std::string TakeReceived();

  // These are known once a byte of the body has arrived.
  bool IsPartial() const;
  std::optional<int64_t> ContentLength() const;

 private:
  struct Curl;

  std::unique_ptr<Curl> curl_;
  std::string received_;
  std::string error_;
  bool done_ = false;
};

}  // namespace moonleaf
