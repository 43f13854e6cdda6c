// Serves the scripts of content/Server over TCP on a loopback port, in step with the game's frames.
// They keep the account in the game's own store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/net/Transport.h"
#include "support/TcpServer.h"

namespace moonleaf::test {

class LoopbackServer {
 public:
  std::string Address() const;

  // "up"; "mute", which deals with requests but loses its answers; or "down", which hangs up.
  void SetState(std::string_view state);

  // Answers all the requests that have arrived.
  void Serve();

 private:
  void AwaitClient();
  void PassOnRequests();

  TcpServer socket_;
  std::unique_ptr<Transport> session_;
  size_t bytesTaken_ = 0;
  bool isDown_ = false;
  bool isMute_ = false;
};

}  // namespace moonleaf::test
