// A TCP client that carries frames: a little-endian u32 byte count, then those bytes. It has no
// thread and moves on only inside its calls; none but the line calls waits. Any failure closes it
// for good, with a reason.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace moonleaf {

class TcpConnection {
 public:
  static constexpr size_t kMaxFrameSize = 1 << 20;

  // Starts to connect. What is sent meanwhile goes out once the server has accepted.
  TcpConnection(const std::string& host, int port);
  ~TcpConnection();

  // Connects, writes and reads as far as that goes without waiting.
  void Poll();

  bool IsOpen() const { return failure_.empty(); }  // true while connecting, too
  const std::string& Failure() const { return failure_; }

  // False if the frame is too large or the connection is closed.
  bool SendFrame(std::string_view frame);
  // The next frame that Poll has read, also after the server has hung up.
  std::optional<std::string> TakeFrame();

  // Unframed lines on the same stream, without their line break.
  bool SendLine(std::string_view line, std::chrono::milliseconds timeout);
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

 private:
  struct Socket;

  template <class Condition>
  bool PollUntil(Condition condition, std::chrono::milliseconds timeout);
  void Queue(std::string_view bytes);
  void Write();
  void Read();
  void Fail(std::string reason);

  std::unique_ptr<Socket> socket_;
  std::string outbox_;
  std::string inbox_;
  size_t taken_ = 0;  // how much of the inbox has been handed out
  std::string failure_;
};

}  // namespace moonleaf
