/*
 * Links the game's TCP client to an embedded server session. After a frame, Serve accepts a
 * waiting client, cuts the received bytes into length-prefixed requests for the session, and
 * writes the answers back framed the same way. A new connection gets a new session and starts
 * counting its bytes from zero.
 */
#include "driver/LoopbackServer.h"

#include <cstdint>
#include <cstring>

#include "engine/core/Value.h"
#include "framework/app/Game.h"

namespace moonleaf::test {
namespace {

using FrameLength = std::uint32_t;  // little-endian, like every host that runs the tests

// A message of 5 bytes travels as 05 00 00 00 and then the 5 bytes.
Bytes Framed(const Bytes& message) {
  const FrameLength length = message.size();
  return Bytes(reinterpret_cast<const char*>(&length), sizeof length) + message;
}

}  // namespace

std::string LoopbackServer::Address() const {
  return "127.0.0.1:" + std::to_string(socket_.Port());
}

void LoopbackServer::SetState(std::string_view state) {
  isDown_ = state == "down";
  isMute_ = state == "mute";
  if (!isDown_ && !isMute_ && state != "up") Value(state).Reject("up, mute or down");
}

void LoopbackServer::Serve() {
  AwaitClient();
  if (isDown_) {
    socket_.HangUp();
    session_.reset();
  }
  if (!session_) return;
  PassOnRequests();
  for (const Bytes& answer : session_->Receive()) {
    // A mute server still drains the session, so these answers are lost and not sent later.
    if (!isMute_) socket_.Write(Framed(answer));
  }
}

void LoopbackServer::AwaitClient() {
  // Frames run flat out, and the game's patience would end before its connection is made.
  if (Network::Instance->connected && (!session_ || socket_.Received().empty())) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!Network::Instance->connected) session_.reset();
  if (!socket_.Accept()) return;
  session_ = StartEmbeddedServer(Game::ReadServerScript);
  bytesTaken_ = 0;
}

void LoopbackServer::PassOnRequests() {
  std::string_view waiting = std::string_view(socket_.Received()).substr(bytesTaken_);
  for (FrameLength length; waiting.size() >= sizeof length;) {
    std::memcpy(&length, waiting.data(), sizeof length);
    const size_t frameSize = sizeof length + length;
    // An incomplete frame stays for a later call. Of 12 bytes holding a 5-byte request, 9 are
    // taken, and the other 3 are too few for a length.
    if (waiting.size() < frameSize) return;
    session_->Send(Bytes(waiting.substr(sizeof length, length)));
    waiting.remove_prefix(frameSize);
    bytesTaken_ += frameSize;
  }
}

}  // namespace moonleaf::test
