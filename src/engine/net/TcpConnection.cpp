/*
 * Moves bytes between a non-blocking socket and two buffers. Sending appends to `outbox_` and
 * writes at once what the socket accepts; Poll runs the asio context until the connection stands,
 * and from then on reads into `inbox_` and writes what is left. Taking a frame or line only
 * advances `taken_`, and the next Read drops that part. Failures go through Fail, and a non-empty
 * `failure_` is what marks the connection as closed.
 */
#include "engine/net/TcpConnection.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>
#include <utility>

#include "engine/core/LittleEndian.h"

namespace moonleaf {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr size_t kHeaderSize = 4;
// Must exceed one full frame with its header: Read stops at this size, and a complete frame must
// then be there to take.
constexpr size_t kMaxBacklog = 4 * TcpConnection::kMaxFrameSize;
constexpr size_t kReadSize = 16 << 10;
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::milliseconds kLinePollInterval{1};

}  // namespace

struct TcpConnection::Socket {
  void Connect(const std::string& host, int port) {
    resolver.async_resolve(host, std::to_string(port), [this](auto error, const auto& addresses) {
      if (error) return OnConnected(error);
      asio::async_connect(stream, addresses, [this](auto result, auto&&) { OnConnected(result); });
    });
  }

  void OnConnected(asio::error_code error) {
    // Each step runs only if the one before succeeded, so the first error is the one kept.
    if (!error) stream.non_blocking(true, error);
    if (!error) stream.set_option(tcp::no_delay(true), error);
    connectError = error;
    connected = !error;
  }

  // Declared first because the resolver and the stream are built on it and must be destroyed
  // before it.
  asio::io_context context;
  tcp::resolver resolver{context};
  tcp::socket stream{context};
  // One deadline covers both the name look-up and the connecting.
  Clock::time_point connectDeadline = Clock::now() + kConnectTimeout;
  asio::error_code connectError;
  bool connected = false;
};

TcpConnection::TcpConnection(const std::string& host, int port)
    : socket_(std::make_unique<Socket>()) {
  socket_->Connect(host, port);
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::Poll() {
  if (!IsOpen()) return;
  if (!socket_->connected) socket_->context.poll();
  if (socket_->connected) {
    Read();
    Write();
  } else if (socket_->connectError) {
    Fail(socket_->connectError.message());
  } else if (Clock::now() > socket_->connectDeadline) {
    Fail("The server does not answer");
  }
}

bool TcpConnection::SendFrame(std::string_view frame) {
  if (frame.size() > kMaxFrameSize) return false;
  // "abc" goes out as the bytes 3, 0, 0, 0 and then the text. A result of true means queued, not
  // delivered.
  Queue(LittleEndian(frame.size(), kHeaderSize).append(frame));
  return IsOpen();
}

std::optional<std::string> TcpConnection::TakeFrame() {
  const std::string_view rest = std::string_view(inbox_).substr(taken_);
  if (rest.size() < kHeaderSize) return std::nullopt;
  const size_t size = ReadLittleEndian(rest.substr(0, kHeaderSize));
  if (size > kMaxFrameSize) {
    Fail("The server sent too large a frame");
    return std::nullopt;
  }
  // An incomplete frame stays in the inbox, header included, until Poll has read the rest.
  if (rest.size() < kHeaderSize + size) return std::nullopt;
  taken_ += kHeaderSize + size;
  return std::string(rest.substr(kHeaderSize, size));
}

template <class Condition>
bool TcpConnection::PollUntil(Condition condition, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  // Polls before the first test, so even a timeout of 0 gets one try. The condition comes before
  // IsOpen, so a line that arrived just before the server hung up still counts.
  for (Poll(); !condition(); Poll()) {
    if (!IsOpen() || Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kLinePollInterval);
  }
  return true;
}

bool TcpConnection::SendLine(std::string_view line, std::chrono::milliseconds timeout) {
  Queue(std::string(line) + '\n');
  // Empty means that the system has taken the bytes. After a timeout the rest stays queued for
  // later calls.
  return PollUntil([this] { return outbox_.empty(); }, timeout);
}

std::optional<std::string> TcpConnection::ReadLine(std::chrono::milliseconds timeout) {
  size_t end = 0;
  const auto hasLine = [&] { return (end = inbox_.find('\n', taken_)) != std::string::npos; };
  if (!PollUntil(hasLine, timeout)) return std::nullopt;
  std::string line = inbox_.substr(taken_, end - taken_);
  // Skips the line break. Bytes after it remain for the next line or frame.
  taken_ = end + 1;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

void TcpConnection::Queue(std::string_view bytes) {
  // Tested before appending, so the backlog may pass the limit by one piece.
  if (outbox_.size() > kMaxBacklog) return Fail("The server has stopped reading");
  outbox_ += bytes;
  Write();
}

void TcpConnection::Write() {
  if (!IsOpen() || !socket_->connected || outbox_.empty()) return;
  asio::error_code error;
  // On an error nothing was written and nothing is erased. A full socket reports would_block,
  // which just means trying again later.
  outbox_.erase(0, socket_->stream.write_some(asio::buffer(outbox_), error));
  if (error && error != asio::error::would_block) Fail(error.message());
}

void TcpConnection::Read() {
  // Dropping the used part here, once per read, saves moving the rest for each frame.
  inbox_.erase(0, std::exchange(taken_, 0));
  std::array<char, kReadSize> chunk;
  asio::error_code error;
  // Usually ends with would_block, when nothing more has arrived. Bytes read before a hang-up are
  // kept, so TakeFrame can still hand them out.
  while (!error && inbox_.size() < kMaxBacklog) {
    inbox_.append(chunk.data(), socket_->stream.read_some(asio::buffer(chunk), error));
  }
  if (error == asio::error::eof) return Fail("The server has hung up");
  if (error && error != asio::error::would_block) Fail(error.message());
}

void TcpConnection::Fail(std::string reason) {
  // Keeps the first reason when more failures follow. It must not be empty, or the connection
  // would still count as open.
  if (IsOpen()) failure_ = std::move(reason);
  asio::error_code ignored;
  socket_->stream.close(ignored);
}

}  // namespace moonleaf
