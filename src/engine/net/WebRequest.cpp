/*
 * Answers a request either by reading a whole file at the first Poll or by draining an HTTP
 * transfer bit by bit, one Poll at a time. A null transfer_ marks the file case until the request
 * is done. Both ways end in Finish, after which Poll does no more work.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Files.h"
#include "engine/net/HttpTransfer.h"

namespace moonleaf {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kMaxAnswerSize = 256 << 20;

}  // namespace

WebRequest WebRequest::Get(std::string url) {
  // An address without "://", such as "data/a.json", counts as a path too.
  const bool isFile = url.starts_with(kFileScheme) || url.find("://") == std::string::npos;
  return {url, isFile ? nullptr : std::make_unique<HttpTransfer>(HttpTransfer::Options{url})};
}

WebRequest WebRequest::Post(std::string url, std::string json) {
  return {url, std::make_unique<HttpTransfer>(HttpTransfer::Options{url, std::move(json)})};
}

WebRequest::WebRequest(std::string url, std::unique_ptr<HttpTransfer> transfer)
    : url_(std::move(url)), transfer_(std::move(transfer)) {}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  if (!done_) transfer_ ? PollTransfer() : LoadFile();
  return done_;
}

float WebRequest::Progress() const {
  // Finish drops the transfer, so a finished download also gives 1 here, even a failed one.
  if (!transfer_) return done_ ? 1 : 0;
  const int64_t total = transfer_->ContentLength().value_or(0);
  return total > 0 ? static_cast<float>(bytes_.size()) / static_cast<float>(total) : 0;
}

void WebRequest::LoadFile() {
  const std::string path = url_.substr(url_.starts_with(kFileScheme) ? kFileScheme.size() : 0);
  std::optional<std::string> bytes = ReadFile(path);
  if (bytes) bytes_ = std::move(*bytes);
  Finish(bytes ? "" : "Cannot read " + path);
}

void WebRequest::PollTransfer() {
  transfer_->Poll();
  bytes_ += transfer_->TakeReceived();
  if (bytes_.size() > kMaxAnswerSize) return Finish("The answer is too large");
  if (transfer_->IsDone()) Finish(transfer_->Error());
}

void WebRequest::Finish(std::string error) {
  done_ = true;
  error_ = std::move(error);
  // The error was passed by value, so it outlives the transfer it came from.
  transfer_.reset();
  // A failure leaves no partial answer behind.
  if (!error_.empty()) bytes_ = {};
}

}  // namespace moonleaf
