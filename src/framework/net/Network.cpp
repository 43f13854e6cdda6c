/*
 * Holds one session's transport and an inbox in which server messages and the game's local ones
 * wait together. Update first moves what has arrived into the inbox, then hands the messages to
 * the callback in order. SetUp stores the default server and script reader for all Network
 * objects, so it has to run before a Connect that relies on them. When a session fails, Drop logs
 * the reason and closes it.
 */
#include "framework/net/Network.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/EngineLog.h"
#include "engine/core/Parse.h"
#include "framework/net/Transport.h"

namespace moonleaf {
namespace {

struct Address {
  std::string host;  // empty for the embedded server
  int port = 0;

  bool IsValid() const { return !host.empty() && port > 0 && std::in_range<uint16_t>(port); }
};

Address defaultServer;
Network::ScriptReader readServerScript;

Address ParseAddress(const std::string& text) {
  if (text.empty()) return {};
  // The last colon separates the port, so "::1:80" gives host "::1" and port 80. A port that is
  // not a number becomes 0 and is refused by IsValid.
  if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
    Address address{text.substr(0, colon), ParseInt(text.substr(colon + 1)).value_or(0)};
    if (address.IsValid()) return address;
  }
  throw std::invalid_argument(fmt::format("The server must be host:port, not \"{}\"", text));
}

// Gives nothing, and logs why, if there is no such server.
std::unique_ptr<Transport> Open(const Address& address) {
  std::unique_ptr<Transport> transport;
  if (address.host.empty()) {
    // If the scripts fail to start, the assignment never happens and the transport stays null,
    // which Connect reports as false.
    Guarded([&] { transport = StartEmbeddedServer(readServerScript); });
  } else if (address.IsValid()) {
    transport = ConnectOverTcp(address.host, address.port);
  } else {
    EngineLog::Warning(fmt::format("[Network] There is no port {}", address.port));
  }
  return transport;
}

}  // namespace

std::shared_ptr<Network> Network::Instance = std::make_shared<Network>();

void Network::SetUp(const std::string& server, ScriptReader readScript) {
  defaultServer = ParseAddress(server);
  readServerScript = std::move(readScript);
}

Network::Network() = default;
Network::~Network() = default;

void Network::Update() {
  const auto keepAlive = Instance;  // a callback may replace it
  Receive();
  // The inbox is emptied before any callback runs, so messages queued by a callback wait for the
  // next Update instead of prolonging this one.
  std::deque<NetMessage> due = std::exchange(inbox_, {});
  for (; !due.empty() && onReceived_; due.pop_front()) {
    // Called through a copy, because the callback may replace or clear onReceived_ while it is
    // running. The message is popped before onReceived_ is tested again, so a callback that clears
    // itself on the first of three messages leaves two.
    const auto callback = onReceived_;
    Guarded([&] { callback(due.front().type, due.front().payload); });
  }
  // A callback that took itself away leaves the rest waiting, ahead of what came meanwhile.
  inbox_.insert(inbox_.begin(), std::make_move_iterator(due.begin()),
                std::make_move_iterator(due.end()));
}

void Network::SetOnReceivedCallback(ReceivedCallback callback) {
  onReceived_ = std::move(callback);
}

void Network::StartGame() { inbox_.push_back({kStartGame}); }
void Network::OpenMainScene() { inbox_.push_back({kOpenMainScene}); }
void Network::RequestRevive(int type) { inbox_.push_back({kRequestRevive, std::to_string(type)}); }
// Local messages skip the wire format, which is why their types may be zero or negative.
void Network::UpdateLuaTimer(int i) { inbox_.push_back({i}); }

bool Network::Connect(const std::string& ip, int port) {
  if (connected && transport_) return true;
  transport_ = Open(ip.empty() ? defaultServer : Address{ip, port});
  connected = transport_ != nullptr;
  return connected;
}

bool Network::ReConnect(const std::string& ip, int port) {
  Close();
  return Connect(ip, port);
}

void Network::Close() {
  // The inbox is left alone, so messages received before the end still reach the callback.
  transport_.reset();
  connected = false;
}

bool Network::Send(const Bytes& message) {
  const auto transport = transport_;  // the embedded server's scripts could close the session
  return transport && NetMessage::Parse(message) && transport->Send(message);
}

bool Network::SendLineSync(const std::string& text) {
  return transport_ && transport_->SendLine(text);
}

std::string Network::ReadLineSync() {
  return transport_ ? transport_->ReadLine().value_or("") : "";
}

void Network::Receive() {
  if (!transport_) return;
  for (const Bytes& message : transport_->Receive()) {
    OnReceive(message);
    // OnReceive drops the session on a message without a type; the rest of the batch is then
    // discarded, and there is no transport left to ask for a failure.
    if (!transport_) return;
  }
  // Asked last, so that messages which arrived before the connection failed are queued first.
  if (const std::string failure = transport_->Failure(); !failure.empty()) Drop(failure);
}

void Network::OnReceive(const Bytes& message) {
  std::optional<NetMessage> parsed = NetMessage::Parse(message);
  if (!parsed) return Drop("The server sent a message without a type");
  inbox_.push_back(std::move(*parsed));
}

void Network::Drop(const std::string& reason) {
  EngineLog::Warning("[Network] The session has ended: " + reason);
  Close();
}

}  // namespace moonleaf
