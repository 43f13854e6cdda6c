/*
 * Connects a TcpConnection to a test server and checks both of its protocols: frames, led by their
 * length in four little-endian bytes, and lines of text. Frames move only when Poll is called, so
 * the tests poll while they wait; the line calls wait by themselves up to a limit.
 */
#include "engine/net/TcpConnection.h"

#include <gmock/gmock.h>

#include "support/TcpServer.h"

namespace moonleaf {
namespace {

using namespace std::literals;

struct TcpConnectionTest : testing::Test {
  bool PollUntil(auto condition) {
    return test::Eventually([&] {
      connection.Poll();
      return condition();
    });
  }

  // A failed ASSERT leaves only this function; the calling test goes on.
  void Accept() {
    ASSERT_TRUE(PollUntil([&] { return server.Accept(); }));
  }

  // The server must come first, because the connection asks for its port.
  test::TcpServer server;
  TcpConnection connection{"127.0.0.1", server.Port()};
};

TEST_F(TcpConnectionTest, SendsWhatWasQueuedWhileConnecting) {
  const std::string large(TcpConnection::kMaxFrameSize, 'x');
  EXPECT_TRUE(connection.SendFrame("hi"));
  EXPECT_FALSE(connection.SendFrame(large + "x"));
  EXPECT_TRUE(connection.SendFrame(large));
  Accept();
  // The bytes 00 00 10 00 are 0x100000, the length of the largest frame. The refused frame has
  // left no trace.
  EXPECT_TRUE(PollUntil([&] { return server.Received() == "\2\0\0\0hi\0\0\x10\0"s + large; }));
}

TEST_F(TcpConnectionTest, JoinsSplitFramesAndKeepsThoseBeforeAHangUp) {
  Accept();
  // A whole frame "a", then a frame of three bytes of which only "b" has come.
  server.Write("\1\0\0\0a\3\0\0\0b"sv);
  EXPECT_TRUE(PollUntil([&] { return connection.TakeFrame() == "a"; }));
  EXPECT_EQ(connection.TakeFrame(), std::nullopt);
  server.Write("cd\0\0\0\0"sv);
  server.HangUp();
  EXPECT_TRUE(PollUntil([&] { return !connection.IsOpen(); }));
  EXPECT_EQ(connection.TakeFrame(), "bcd");
  // This is the frame of length 0, which differs from having no frame.
  EXPECT_EQ(connection.TakeFrame(), "");
  EXPECT_FALSE(connection.SendFrame("late"));
}

TEST_F(TcpConnectionTest, ClosesOnAnOversizedFrame) {
  Accept();
  // The letters "garb" read as a length give about 1.65 billion.
  server.Write("garbage");
  EXPECT_TRUE(PollUntil([&] { return !connection.TakeFrame() && !connection.IsOpen(); }));
  EXPECT_THAT(connection.Failure(), testing::HasSubstr("too large"));
}

TEST_F(TcpConnectionTest, ExchangesLinesAndTimesOut) {
  EXPECT_TRUE(connection.SendLine("hello", 30s));
  Accept();
  EXPECT_TRUE(PollUntil([&] { return server.Received() == "hello\n"; }));
  server.Write("one\r\ntw");
  EXPECT_EQ(connection.ReadLine(30s), "one");
  // The timeout must keep "tw" for the next call to complete.
  EXPECT_EQ(connection.ReadLine(5ms), std::nullopt);
  server.Write("o\n");
  EXPECT_EQ(connection.ReadLine(30s), "two");
}

TEST(TcpConnection, ReportsARefusal) {
  TcpConnection connection("127.0.0.1", 1);
  EXPECT_EQ(connection.ReadLine(30s), std::nullopt);
  EXPECT_THAT(connection.Failure(), testing::HasSubstr("refused"));
}

}  // namespace
}  // namespace moonleaf
