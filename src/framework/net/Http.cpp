/*
 * Keeps the requests in flight in one list shared by the whole program. Get and Post add to it
 * through Start, and Update polls each entry, putting back the unfinished ones and reporting the
 * others to their callbacks.
 */
#include "framework/net/Http.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/net/WebRequest.h"

namespace moonleaf {
namespace {

struct Pending {
  std::string url;
  std::optional<WebRequest> request;  // none if the address was refused
  Http::Callback callback;
};

// Never destroyed: at exit the HTTP library may already have shut down.
std::vector<Pending>& AllPending() {
  static auto& pending = *new std::vector<Pending>;
  return pending;
}

bool IsHttp(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

void Report(const Pending& pending) {
  if (!pending.request) return pending.callback(false, "Not an HTTP address: " + pending.url);
  const std::string& error = pending.request->Error();
  pending.callback(error.empty(), error.empty() ? pending.request->Bytes() : error);
}

void Start(const std::string& url, auto makeRequest, Http::Callback callback) {
  Pending pending{.url = url, .callback = std::move(callback)};
  // A refused address is queued without a request, so its failure also arrives from Update and
  // never from inside Get or Post.
  if (IsHttp(url)) pending.request.emplace(makeRequest()).Poll();
  AllPending().push_back(std::move(pending));
}

}  // namespace

std::shared_ptr<Http> Http::Instance = std::make_shared<Http>();

void Http::Get(const std::string& url, Callback callback) {
  Start(
      url, [&] { return WebRequest::Get(url); }, std::move(callback));
}

void Http::Post(const std::string& url, const std::string& json, Callback callback) {
  Start(
      url, [&] { return WebRequest::Post(url, json); }, std::move(callback));
}

void Http::Update() {
  // The list is swapped out first, because a callback may start a new request and so append to
  // AllPending during the loop. Such a request is first looked at in the next Update.
  for (Pending& pending : std::exchange(AllPending(), {})) {
    if (pending.request && !pending.request->Poll()) {
      AllPending().push_back(std::move(pending));
    } else if (pending.callback) {
      Guarded([&] { Report(pending); });
    }
  }
}

}  // namespace moonleaf
