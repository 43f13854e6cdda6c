/*
 * Serves one client at a time without blocking the test's thread, so Accept and Received are meant
 * to be polled, as with Eventually.
 */
#include "support/TcpServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace moonleaf::test {

TcpServer::TcpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  // The port stays zero, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  EXPECT_EQ(bind(listener_, generic, size), 0);
  EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
  getsockname(listener_, generic, &size);
  port_ = ntohs(address.sin_port);
}

TcpServer::~TcpServer() {
  HangUp();
  close(listener_);
}

bool TcpServer::Accept() {
  const int client = accept(listener_, nullptr, nullptr);
  if (client < 0) return false;
  // Only now, so a call that finds nobody waiting keeps the present client.
  HangUp();
  client_ = client;
  received_.clear();
  return true;
}

void TcpServer::Write(std::string_view bytes) {
  // Without MSG_NOSIGNAL, a client that has gone would end the test process by SIGPIPE.
  EXPECT_EQ(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

const std::string& TcpServer::Received() {
  char chunk[4096];
  for (ssize_t count; (count = recv(client_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
    received_.append(chunk, count);
  }
  return received_;
}

void TcpServer::HangUp() {
  if (client_ >= 0) close(std::exchange(client_, -1));
}

}  // namespace moonleaf::test
