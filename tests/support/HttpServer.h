// A real HTTP server on a free loopback port, for as long as the object lives. It honours ranges,
// answers 404 for what it was not given, and keeps every request.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace moonleaf::test {

class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::string range;  // the header's value
  };

  struct Answer {
    std::string body;
    int status = 200;
    bool ignoresRanges = false;
    // Where in the body the server falls silent until it is destroyed, or hangs up.
    size_t stallAt = std::string::npos;
    size_t hangUpAt = std::string::npos;
  };

  HttpServer();
  ~HttpServer();

  // A path that ends in "*" stands for all that begin so; the longest match answers.
  void Serve(const std::string& path, Answer answer);
  // Files below the folder answer the paths that nothing else does.
  void ServeFolder(const std::filesystem::path& folder);

  std::string Url(const std::string& path = "") const;
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace moonleaf::test
