// The session with the game server, which is either reached over TCP or embedded in the game (see
// docs/protocol.md). Only the calls named Sync wait. A refused, dropped or garbled session ends
// with a warning and `connected` false. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"
#include "framework/net/NetMessage.h"

namespace moonleaf {

class Transport;

class Network : public Described {
 public:
  // Types of the messages that the game itself sends to the scripts. Timers use 0 to -14, and
  // the server the positive numbers.
  enum LocalMessage { kStartGame = -100, kOpenMainScene = -101, kRequestRevive = -102 };

  using ReceivedCallback = std::function<void(int type, const Bytes& payload)>;
  // Gives the chunk, source or compiled, for a content path without extension ("Server/Main").
  using ScriptReader = std::function<std::optional<Bytes>(const std::string& path)>;

  // Exists from the start; the scripts may replace or remove it.
  static std::shared_ptr<Network> Instance;

  // `server` is "host:port", or empty for the embedded server. Throws if it is malformed.
  static void SetUp(const std::string& server, ScriptReader readScript);

  Network();
  ~Network() override;

  // Hands the callback what has arrived before this call, in order. Messages wait for a callback.
  void Update();
  void SetOnReceivedCallback(ReceivedCallback callback);

  // Each of these reaches the callback as a local message, in the next Update.
  void StartGame();
  void OpenMainScene();
  void RequestRevive(int type);
  void UpdateLuaTimer(int i);

  // An empty `ip` means the server of SetUp. True once the attempt has begun; messages may be sent
  // at once. Connect keeps a session that is open, ReConnect replaces it.
  bool Connect(const std::string& ip, int port);
  bool ReConnect(const std::string& ip, int port);
  void Close();

  // Takes the bytes of a NetMessage. False if they are none, too many, or there is no session.
  bool Send(const Bytes& message);
  bool SendString(const std::string& text) { return Send(text); }

  // Unframed lines, over TCP only. They give up after three seconds, with false or an empty text.
  bool SendLineSync(const std::string& text);
  std::string ReadLineSync();

  // The two halves of receiving, which Update does by itself: take all that has arrived from the
  // server, and queue one such message for the callback.
  void Receive();
  void OnReceive(const Bytes& message);

  bool connected = false;

 private:
  void Drop(const std::string& reason);

  std::shared_ptr<Transport> transport_;
  std::deque<NetMessage> inbox_;
  ReceivedCallback onReceived_;
};

}  // namespace moonleaf
