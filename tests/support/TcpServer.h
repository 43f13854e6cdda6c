// The far end of a TCP connection on a free loopback port, worked by the test's own thread.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace moonleaf::test {

class TcpServer {
 public:
  TcpServer();
  TcpServer(const TcpServer&) = delete;
  ~TcpServer();

  int Port() const { return port_; }

  // Takes the next client if one is waiting, in place of the last.
  bool Accept();
  void Write(std::string_view bytes);
  // All that the client has sent so far.
  const std::string& Received();
  void HangUp();

 private:
  int listener_;
  int client_ = -1;
  int port_ = 0;
  std::string received_;
};

// For what takes real time, such as sockets: false if the condition fails for half a minute.
template <class Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace moonleaf::test
