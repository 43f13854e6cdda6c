// A request whose whole answer is kept in memory. It never waits for a server: its owner calls Poll
// once a frame, and drops it to give up. A silent server and an HTTP error status are failures.
#pragma once

#include <memory>
#include <string>

namespace moonleaf {

class HttpTransfer;

class WebRequest {
 public:
  // Takes an HTTP(S) address, or a file's path with or without "file://". A path is not unescaped.
  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string json);

  WebRequest(WebRequest&&) noexcept;
  ~WebRequest();

  // Moves the request on, and tells whether it is done.
  bool Poll();

  float Progress() const;                              // 0 to 1
  const std::string& Error() const { return error_; }  // empty unless it has failed
  const std::string& Bytes() const { return bytes_; }

 private:
  WebRequest(std::string url, std::unique_ptr<HttpTransfer> transfer);

  void LoadFile();
  void PollTransfer();
  void Finish(std::string error);

  std::string url_;
  std::unique_ptr<HttpTransfer> transfer_;  // none for a file, and none once done
  std::string bytes_;
  std::string error_;
  bool done_ = false;
};

}  // namespace moonleaf
