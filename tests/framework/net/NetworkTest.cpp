/*
 * Exercises the network component from Lua against an embedded script server and a real TCP
 * server, and HTTP requests against a local server. Typed calls, sent messages and answers reach
 * the callback as a type and a payload. Messages queue up and are delivered during Update, so
 * tests pump before they look at the record. SetUp chooses the server and comes before Connect or
 * ReConnect.
 */
#include "framework/net/Network.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/script/LuaState.h"
#include "engine/storage/Store.h"
#include "framework/net/Http.h"
#include "support/HttpServer.h"
#include "support/LogWatch.h"
#include "support/TcpServer.h"

namespace moonleaf {
namespace {

using namespace std::literals;

// Drives the component from Lua, which notes in `seen` what comes back.
struct NetworkTest : testing::Test {
  // A new instance for each test, so no queued message, callback or connection is carried over.
  NetworkTest() {
    Network::Instance = std::make_shared<Network>();
    Run(R"(
      net, seen = Network.Instance, ""
      function note(a, b) seen = seen .. ("<%s %s>"):format(a, b) end
      function send(type, payload) return net:Send(("<I2"):pack(type) .. payload) end
      net:SetOnReceivedCallback(note))");
  }

  ValueList Run(std::string_view code) { return lua.Run(code, "Test"); }
  bool Holds(const std::string& condition) { return Run("return " + condition).at(0).AsBool(); }

  // Returns everything noted so far, not just what this update delivered, so expected texts grow
  // from one pump to the next.
  std::string Pump() {
    Network::Instance->Update();
    return lua.GetGlobal("seen").AsString();
  }

  bool PumpUntil(auto condition) {
    return test::Eventually([&] {
      Pump();
      return condition();
    });
  }

  // The empty address selects the embedded server. The scripts are captured by copy because the
  // loader is called after this function has returned.
  static void Embed(std::map<std::string, std::string> scripts) {
    Network::SetUp("", [scripts](const std::string& path) -> std::optional<Bytes> {
      return scripts.contains(path) ? std::optional(scripts.at(path)) : std::nullopt;
    });
  }

  LuaState lua;
};

TEST_F(NetworkTest, TypedCallsArriveInTheNextPumpEvenIfOneRaises) {
  test::ExpectError("spoilt");
  Run(R"(net:SetOnReceivedCallback(function(type, payload)
           note(type, payload)
           if type == Network.LocalMessage.StartGame then net:OpenMainScene() error("spoilt") end
         end))");
  Network::Instance->StartGame();
  Network::Instance->RequestRevive(3);
  Network::Instance->UpdateLuaTimer(-14);
  // The error raised for -100 does not hold up the messages behind it. OpenMainScene was called
  // during this pump, so its -101 comes in the next one.
  EXPECT_EQ(Pump(), "<-100 ><-102 3><-14 >");
  EXPECT_EQ(Pump(), "<-100 ><-102 3><-14 ><-101 >");

  // Messages wait while there is no callback.
  Run(R"(seen = "" net:SetOnReceivedCallback(function(type)
           note(type, "") net:SetOnReceivedCallback(nil) net:OpenMainScene()
         end))");
  Network::Instance->StartGame();
  Network::Instance->UpdateLuaTimer(0);
  // The callback removed itself at the first message, so 0 and -101 stay queued until another is
  // set.
  EXPECT_EQ(Pump(), "<-100 >");
  Run("net:SetOnReceivedCallback(note)");
  EXPECT_EQ(Pump(), "<-100 ><0 ><-101 >");
}

TEST_F(NetworkTest, TheEmbeddedServerActsInsideTheSendAndAnswersInThePump) {
  // Main returns a function that takes send and gives back the message handler. Its first assert
  // shows that the server does not share the test's globals.
  Embed({{"Lua/Shared", "return require('crypt').hexencode"}, {"Server/Main", R"(
    assert(net == nil)
    return function(send)
      return function(type, payload)
        Store.SetString("last", payload)
        send(type - 1, import("Shared")(payload))
      end
    end)"}});
  // Sending fails before Connect. Afterwards the handler runs inside send, but its answer waits
  // for the pump, so seen is still empty.
  EXPECT_TRUE(Holds("not send(8, 'early') and net:Connect() and send(8, 'ab') and seen == ''"));
  EXPECT_EQ(Store::GetString("last"), "ab");
  EXPECT_EQ(Pump(), "<7 6162>");

  test::ExpectError("Server/Main:6: A message's type");
  EXPECT_TRUE(Holds("not send(1, '') and not send(0, '') and not net:Send('x') and net.connected"));
}

TEST_F(NetworkTest, ABrokenSetUpIsReported) {
  test::ExpectError("must return a function");
  Embed({{"Server/Main", "return {}"}});
  // Port 70000 is beyond the 16 bits a port has.
  EXPECT_TRUE(Holds("not net:Connect() and not net:Connect('127.0.0.1', 70000)"));
  for (const char* server : {"host", "host:", ":80", "host:0", "host:80a"}) {
    EXPECT_THROW(Network::SetUp(server, {}), std::invalid_argument) << server;
  }
}

TEST_F(NetworkTest, TalksOverTcpUntilDroppedOrGarbled) {
  test::TcpServer server;
  Network::SetUp(fmt::format("127.0.0.1:{}", server.Port()), {});
  // The first round ends by hanging up, the second with a message of type 0, which ends the
  // session before the 7 behind it is delivered. The sv suffix keeps the zero bytes.
  for (const std::string_view ending : {""sv, "\2\0\0\0\0\0\2\0\0\0\7\0"sv}) {
    EXPECT_TRUE(Holds("net:ReConnect() and send(258, 'hi')"));
    ASSERT_TRUE(PumpUntil([&] { return server.Accept(); }));
    // A message is a four-byte length, a two-byte type and the payload, low bytes first. The
    // length counts type and payload, here 4, and 258 is sent as the bytes 2 and 1.
    EXPECT_TRUE(PumpUntil([&] { return server.Received() == "\4\0\0\0\2\1hi"sv; }));
    server.Write("\4\0\0\0\5\0ok"s.append(ending));
    if (ending.empty()) server.HangUp();
    EXPECT_TRUE(PumpUntil([&] { return !Network::Instance->connected; }));
  }
  EXPECT_EQ(Pump(), "<5 ok><5 ok>");
  EXPECT_EQ(test::CountLogged("The session has ended"), 2);
}

TEST_F(NetworkTest, ACallbackMayReplaceTheInstance) {
  Run(R"(net:SetOnReceivedCallback(function()
           net, Network.Instance = nil, Network.new()
           collectgarbage()
           note("still", "here")
         end)
         net:StartGame()
         net:StartGame())");
  // Both messages were queued in the first instance, so it must stay alive through its own update
  // although the callback has dropped the references to it.
  EXPECT_EQ(Pump(), "<still here><still here>");
}

TEST_F(NetworkTest, HttpReportsOnceAndNeverOpensFiles) {
  test::HttpServer server;
  server.Serve("/log", {"thanks"});
  lua.SetGlobal("url", server.Url());
  Run(R"(Http.Instance:Get("/etc/passwd", note)
         Http.Instance:Post(url .. "/log", "{}", function(ok, text)
           note(ok, text)
           Http.Instance:Get(url .. "/absent", function(found) note(found, "last") end)
         end)
         assert(seen == ""))");
  EXPECT_TRUE(test::Eventually([&] {
    Http::Update();
    return Holds("seen:find('last') ~= nil");
  }));
  // One more update would show a callback that is reported twice.
  Http::Update();
  EXPECT_EQ(lua.GetGlobal("seen").AsString(),
            "<false Not an HTTP address: /etc/passwd><true thanks><false last>");
  EXPECT_EQ(server.Requests().at(0).body, "{}");
}

}  // namespace
}  // namespace moonleaf
