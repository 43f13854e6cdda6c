/*
 * Checks the statistics and error reports by receiving them on a loopback HTTP server and
 * comparing method, path and body. The fixture starts the game with the server's address and takes
 * the login report sent at the start, so each test begins with nothing outstanding. Take()
 * remembers how many requests it has given out, so a report too many shows up in a later
 * comparison. Real network traffic is involved, so the tests wait for conditions and not for a
 * number of frames.
 */
#include <gmock/gmock.h>

#include "battle/globals/Globals.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Unicode.h"
#include "support/BareGame.h"
#include "support/HttpServer.h"
#include "support/LogWatch.h"
#include "support/Patience.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

constexpr std::chrono::seconds kPatience(30);

class Statistics : public testing::Test {
 protected:
  Statistics() {
    server_.Serve("/*", {"ok"});
    game_.Start();
    Globals::baseInfo->userid = 42;
    EXPECT_THAT(Take(1), ElementsAre("GET /statistics/logincount/1/60 "));
  }

  // Waits for so many more requests, and gives all that have come. A loopback server hears a
  // request at once, and its answer comes as soon; without the pump neither ever would.
  std::vector<std::string> Take(size_t count) {
    EXPECT_TRUE(test::RunPatientlyFor(kPatience,
                                      [&] { return server_.Requests().size() >= taken_ + count; }))
        << "waited in vain for " << count << " more requests";
    std::vector<std::string> lines;
    // Works on one copy of the list, as requests may arrive meanwhile. The result can hold more
    // than `count`, which makes an exact comparison fail.
    for (const auto all = server_.Requests(); taken_ < all.size(); ++taken_) {
      lines.push_back(all[taken_].method + " " + all[taken_].path + " " + all[taken_].body);
    }
    return lines;
  }

  std::string TakeReport() {
    Take(1);
    // Reads the newest request, which is the one just taken if a single report was under way.
    return ParseJson(server_.Requests().back().body)["log"].AsString();
  }

  // The server has to be declared before the game, whose settings need its address.
  test::HttpServer server_;
  test::BareGame game_{{.settings = {"statisticsUrl=" + server_.Url()}}};
  size_t taken_ = 0;
};

TEST_F(Statistics, EachCallArrivesWithItsPathAndBody) {
  const std::pair<std::string, std::string> cases[] = {
      {"LoginTimes(2)", "GET /statistics/logincount/2/60 "},
      {"LoadingDuration(7, 3)", "GET /statistics/loadingtime/7/3/60 "},
      {"Checkpoint(99, 2)", R"(POST /guide/gate {"user_id":42,"channel":"google",)"
                            R"("gate_id":99,"state":2,"time":1700000000})"},
      {"Talent(1, 2)", R"(POST /guide/talent {"user_id":42,"channel":"google",)"
                       R"("type":1,"state":2,"time":1700000000})"},
      {R"(Error('a "b"\n'))", R"(POST /statistics/log {"user_id":42,"model":"MODEL",)"
                              R"("ip":"60","log":"a \"b\"\n","time":1700000000})"},
      {"EventTracking(1, 2, 3, '月')",
       R"(POST /statistics/eventtracking {"user_id":42,"time":1700000000,)"
       R"("event_type":1,"param1":2,"param2":3,"param_str1":"月"})"},
  };
  for (const auto& [call, request] : cases) {
    // The clock goes on while Take() waits, so it is set for each case. The half second is
    // dropped: the bodies say 1700000000.
    Time::SetUnixNow(1700000000.5);
    game_.Lua("HttpLogger." + call);
    EXPECT_THAT(Take(1), ElementsAre(Replace(request, "MODEL", Application::DeviceModel())));
  }
}

TEST_F(Statistics, AnswersArriveWithoutTheGameServer) {
  server_.Serve("/*", {.status = 500});
  game_.Lua(R"(Network.Instance = nil
               HttpLogger.LoginTimes(2)
               Http.Instance:Get(HttpLogger.url, function(ok, text) answer = text end))");
  const auto answered = [&] { return !game_.Lua("return answer").IsNil(); };
  // Two requests are under way and may end in either order, so both the script's answer and the
  // logged failure are waited for.
  ASSERT_TRUE(test::RunPatientlyFor(
      kPatience, [&] { return answered() && test::CountLogged("error: 500") > 0; }));
  EXPECT_THAT(game_.Lua("return answer").AsString(), EndsWith("error: 500"));
}

TEST_F(Statistics, TheFirstLoadingScreenReportsItsTimeOnce) {
  game_.Lua("HttpLogger.LoginTimes(1)");
  // The 3.2 seconds of loading are reported as 4. The second end must not report again, and the
  // three requests may arrive in any order.
  test::RunSeconds(3.2);
  Globals::SetLoadingUIEnd();
  Globals::SetLoadingUIEnd();
  EXPECT_THAT(Take(3), UnorderedElementsAre("GET /statistics/logincount/1/60 ",
                                            "GET /statistics/loadingtime/4/1/60 ",
                                            "GET /statistics/logincount/4/60 "));
}

TEST_F(Statistics, ALoadingTimeTooLongToReportStillEndsTheScreen) {
  Globals::SetFixLoadingUIStart(0.5f, 1);
  // A single frame of 40000 seconds makes the loading time too long. Only that report is left out;
  // the game still becomes ready and the next report is sent.
  RunFrame(40000);
  Globals::SetLoadingUIEnd();
  EXPECT_TRUE(test::RunUntil(game_.IsReady));
  EXPECT_THAT(Take(1), ElementsAre("GET /statistics/logincount/4/60 "));
}

TEST_F(Statistics, AnErrorCarriesTheEndOfTheLogAndAFailedReportStartsNoOther) {
  test::ExpectError("broken");
  // The warnings make up far more than 10000 characters. The report keeps the end and counts
  // characters, not bytes, of which each of these takes three.
  for (int i = 0; i < 20000; ++i) EngineLog::Warning("月の葉");
  EngineLog::Error("broken");
  const std::string report = TakeReport();
  EXPECT_EQ(CountCharacters(report), 10000u);
  EXPECT_THAT(report, EndsWith("月の葉\n\nbroken\n"));

  server_.Serve("/*", {.status = 500});
  std::thread([] { EngineLog::Error("broken elsewhere"); }).join();
  EngineLog::Info("since");
  EngineLog::Write(LogType::Exception, "broken again");
  // The report begins at "since", so nothing from before that entry is sent again.
  EXPECT_EQ(TakeReport(), "since\n\nbroken again\n");
  // The failed report is logged as an error itself. If that started another report, each failure
  // would cause the next; the single request taken below shows that none was sent.
  ASSERT_TRUE(test::RunPatientlyFor(kPatience, [] { return test::CountLogged("error: 500") > 0; }));
  game_.Lua("HttpLogger.LoginTimes(2)");
  EXPECT_THAT(Take(1), ElementsAre("GET /statistics/logincount/2/60 "));
}

TEST_F(Statistics, WithoutAClientNothingIsSentAndNothingBreaks) {
  game_.Lua("kept = Http.Instance; Http.Instance = nil");
  game_.Lua("HttpLogger.LoginTimes(2); HttpLogger.Checkpoint(99, 1)");
  test::ExpectError("broken");
  EngineLog::Error("broken");
  // The three are the login, the checkpoint and the report of "broken". They are dropped, not kept
  // for later, since only the new login arrives once the client is back.
  EXPECT_EQ(test::CountLogged("no HTTP client to send /"), 3);
  game_.Lua("Http.Instance = kept; HttpLogger.LoginTimes(2)");
  EXPECT_THAT(Take(1), ElementsAre("GET /statistics/logincount/2/60 "));
}

}  // namespace
}  // namespace moonleaf
