/*
 * Runs web requests and resumable downloads against local test servers that can fail, stall or
 * hang up at a chosen byte. A WebRequest is driven by calling Poll until it reports the end, while
 * Download::Run blocks and hands its results to callbacks.
 */
#include <gmock/gmock.h>

#include "engine/net/Download.h"
#include "engine/net/WebRequest.h"
#include "support/HttpServer.h"
#include "support/TcpServer.h"

namespace moonleaf {
namespace {

using test::Eventually;
using testing::HasSubstr;

// Takes the request by value and gives it back, so a test can start, finish and read it in one
// expression.
WebRequest Finished(WebRequest request) {
  EXPECT_TRUE(Eventually([&] { return request.Poll(); }));
  return request;
}

TEST(WebRequest, GetsAndPostsBytes) {
  // The zero byte in the middle would cut the text short if it were handled as a C string.
  const std::string bytes("a\0b", 3);
  test::HttpServer server;
  server.Serve("/*", {bytes});
  EXPECT_EQ(Finished(WebRequest::Get(server.Url("/get"))).Bytes(), bytes);
  EXPECT_EQ(Finished(WebRequest::Post(server.Url("/post"), bytes)).Error(), "");
  EXPECT_EQ(server.Requests().at(1).method, "POST");
  EXPECT_EQ(server.Requests().at(1).body, bytes);
}

TEST(WebRequest, ReadsFilesWithOrWithoutTheScheme) {
  for (const std::string scheme : {"", "file://"}) {
    EXPECT_THAT(Finished(WebRequest::Get(scheme + "/etc/passwd")).Bytes(), HasSubstr("root"));
  }
}

TEST(WebRequest, FailsWithAReasonAndNoBytes) {
  test::HttpServer server;
  server.Serve("/broken", {.body = "sorry", .status = 500});
  // Four of ten bytes do arrive, but a failed request must not show them.
  server.Serve("/cut", {.body = "0123456789", .hangUpAt = 4});
  for (const std::string& url :
       {server.Url("/absent"), server.Url("/broken"), server.Url("/cut"),
        std::string("http://127.0.0.1:1/"), std::string("ftp://127.0.0.1/"),
        std::string("file:///no/such/file")}) {
    const WebRequest request = Finished(WebRequest::Get(url));
    EXPECT_NE(request.Error(), "") << url;
    EXPECT_EQ(request.Bytes(), "") << url;
  }
}

TEST(WebRequest, ShowsProgressWhileTheServerStalls) {
  test::HttpServer server;
  server.Serve("/slow", {.body = "0123456789", .stallAt = 5});
  WebRequest request = WebRequest::Get(server.Url("/slow"));
  // Five of ten bytes make 0.5, and the request must stay unfinished meanwhile.
  EXPECT_TRUE(Eventually([&] { return !request.Poll() && request.Progress() == 0.5f; }));
}

// Records a download as "start/total:data". Each response overwrites the text and data is
// appended, so a second run on the same fixture starts afresh.
struct DownloadTest : testing::Test {
  Download From(const std::string& path, int64_t resumeFrom) {
    return {
        .url = server.Url(path),
        .resumeFrom = resumeFrom,
        .onResponse = [this](int64_t start,
                             auto total) { seen = fmt::format("{}/{}:", start, total.value()); },
        .onData = [this](std::string_view bytes) { seen += bytes; }};
  }

  test::HttpServer server;
  std::string seen;
};

TEST_F(DownloadTest, ResumesOrSaysThatItStartsOver) {
  server.Serve("/ranged", {"0123456789"});
  server.Serve("/whole", {.body = "0123456789", .ignoresRanges = true});
  EXPECT_TRUE(From("/ranged", 6).Run());
  EXPECT_EQ(seen, "6/10:6789");
  EXPECT_TRUE(From("/whole", 6).Run());
  // The server ignored the range, so the reported start is 0 although 6 was asked for; the
  // receiver can tell that its first six bytes come again.
  EXPECT_EQ(seen, "0/10:0123456789");
  EXPECT_THROW(From("/absent", 0).Run(), std::runtime_error);
}

TEST_F(DownloadTest, ASilentServerCanBeCancelledOrTimesOut) {
  server.Serve("/slow", {.body = "0123456789", .stallAt = 3});
  Download cancelled = From("/slow", 0);
  // This turns true only once the last byte to come is in, so it has to be asked again after that.
  // Cancelling returns false, whereas a timeout throws.
  cancelled.isCancelled = [this] { return seen == "0/10:012"; };
  EXPECT_FALSE(cancelled.Run());

  server.Serve("/silent", {.body = "0123456789", .stallAt = 0});
  Download impatient = From("/silent", 0);
  impatient.stallTimeout = std::chrono::seconds(1);
  EXPECT_THROW(impatient.Run(), std::runtime_error);
}

}  // namespace
}  // namespace moonleaf
