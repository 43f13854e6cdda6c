/*
 * Adapts a TcpConnection to the Transport interface, passing framed messages and plain lines
 * through unchanged. Only the line calls carry a timeout.
 */
#include "engine/net/TcpConnection.h"
#include "framework/net/Transport.h"

namespace moonleaf {
namespace {

constexpr std::chrono::seconds kLineTimeout{3};

class TcpTransport : public Transport {
 public:
  TcpTransport(const std::string& host, int port) : connection_(host, port) {}

  bool Send(const Bytes& message) override { return connection_.SendFrame(message); }

  std::vector<Bytes> Receive() override {
    // Polling comes first so that new input is seen in this call; the loop then takes frames until
    // none is complete, as one poll may yield several or none.
    connection_.Poll();
    std::vector<Bytes> messages;
    while (auto frame = connection_.TakeFrame()) messages.push_back(std::move(*frame));
    return messages;
  }

  std::string Failure() const override { return connection_.Failure(); }

  bool SendLine(const std::string& line) override {
    return connection_.SendLine(line, kLineTimeout);
  }

  std::optional<std::string> ReadLine() override { return connection_.ReadLine(kLineTimeout); }

 private:
  TcpConnection connection_;
};

}  // namespace

std::unique_ptr<Transport> ConnectOverTcp(const std::string& host, int port) {
  return std::make_unique<TcpTransport>(host, port);
}

}  // namespace moonleaf
