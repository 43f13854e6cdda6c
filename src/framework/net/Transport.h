// One session's way to the game server. It carries whole messages without looking into them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "framework/net/Network.h"

namespace moonleaf {

class Transport {
 public:
  virtual ~Transport() = default;

  virtual bool Send(const Bytes& message) = 0;
  // Takes all that has arrived.
  virtual std::vector<Bytes> Receive() = 0;
  // Why the session has ended; empty while it lasts.
  virtual std::string Failure() const { return ""; }

  virtual bool SendLine(const std::string&) { return false; }
  virtual std::optional<std::string> ReadLine() { return std::nullopt; }
};

std::unique_ptr<Transport> ConnectOverTcp(const std::string& host, int port);

// Runs the server's scripts in a Lua state of their own. Throws if they fail to start.
std::unique_ptr<Transport> StartEmbeddedServer(const Network::ScriptReader& readScript);

}  // namespace moonleaf
