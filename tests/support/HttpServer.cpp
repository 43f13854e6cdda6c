/*
 * Runs a cpp-httplib server on a thread of its own and answers from a table that the test fills.
 * Each GET or POST is recorded and matched in Record, then sent by Respond, which leaves the body
 * to Write piece by piece. The test and the server's threads share the State, with a mutex around
 * the table, the folder and the list of requests.
 */
#include "support/HttpServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/Files.h"

namespace moonleaf::test {

struct HttpServer::State {
  // Returns a copy, so a later Serve can't change an answer that is still being sent.
  Answer Record(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    const std::string& path = request.path;
    requests.push_back({request.method, path, request.body, request.get_header_value("Range")});
    if (answers.contains(path)) return answers[path];
    for (size_t length = path.size() + 1; length-- > 0;) {
      if (const auto found = answers.find(path.substr(0, length) + "*"); found != answers.end()) {
        return found->second;
      }
    }
    // Joined as strings because the path starts with a slash; the path operator would take it as
    // absolute and drop the folder.
    const auto file = folder.empty() ? std::nullopt : ReadFile(folder.string() + path);
    return file ? Answer{*file} : Answer{.status = 404};
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = Record(request);
    // httplib cuts the body by the ranges in the request, so without them it sends the whole.
    if (answer.ignoresRanges) const_cast<httplib::Request&>(request).ranges.clear();
    // A plain 200 is left unset, which lets httplib choose 206 when it serves a range.
    if (answer.status != 200) response.status = answer.status;
    if (answer.body.empty()) return;
    response.set_content_provider(answer.body.size(), "application/octet-stream",
                                  [=, this](size_t offset, size_t length, httplib::DataSink& sink) {
                                    return Write(answer, offset, length, sink);
                                  });
  }

  // Returning false breaks off the connection. With hangUpAt at 40 and a body of 100, the first
  // call sends bytes 0 to 39 and the next, at offset 40, has nothing left and fails.
  bool Write(const Answer& answer, size_t offset, size_t length, httplib::DataSink& sink) {
    // Blocks until the destructor sets the flag; the end below is then no greater than the offset,
    // so the call fails.
    if (offset >= answer.stallAt) closing.wait(false);
    const size_t end = std::min({offset + length, answer.stallAt, answer.hangUpAt});
    return offset < end && sink.write(answer.body.data() + offset, end - offset);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<bool> closing = false;

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  Path folder;
  std::vector<Request> requests;
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::Server& server = state_->server;
  const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
    state_->Respond(request, response);
  };
  // One request per connection, so no idle connection stays open.
  server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known to Url from the beginning.
  state_->port = server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// Stalled writers must be woken first, for the server's thread can't end, nor the join return,
// while one still waits.
HttpServer::~HttpServer() {
  state_->closing = true;
  state_->closing.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void HttpServer::Serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path] = std::move(answer);
}

void HttpServer::ServeFolder(const std::filesystem::path& folder) {
  const std::scoped_lock lock(state_->mutex);
  state_->folder = folder;
}

std::string HttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace moonleaf::test
