/*
 * Runs a libcurl easy handle inside a multi handle, so that the transfer advances without
 * blocking. The constructor sets the options and adds the handle; Poll then lets curl work, during
 * which Append fills `received_`, and notes the end as success or as `error_`. Curl holds pointers
 * to `received_` and to the error buffer, so both must stay in place while it runs.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <stdexcept>
#include <utility>

namespace moonleaf {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kPartialContent = 206;

// Curl passes 1 as the item size, so `count` is in bytes. Returning any other number would abort
// the transfer.
size_t Append(char* bytes, size_t, size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

}  // namespace

struct HttpTransfer::Curl {
  Curl() {
    // Starting the library takes milliseconds, which a game that stays offline need not spend.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // The result is kept in a static, so after a failed start every later transfer throws too.
    if (!started) throw std::runtime_error("The HTTP library could not start");
    multi = curl_multi_init();
    easy = curl_easy_init();
  }

  ~Curl() {
    // The easy handle has to leave the multi handle before either is cleaned up. The headers go
    // last, because curl uses the list without copying it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  template <class T>
  void Set(CURLoption option, T value) {
    // This call is variadic and converts nothing, so `value` must have the exact type of the
    // option: 1L, not 1.
    curl_easy_setopt(easy, option, value);
  }

  void SetLimits(long stallSeconds) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Turns a status of 400 or above into an error, so that an error page is not taken for data.
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
    // Together with the next option: less than 1 byte per second for that many seconds ends the
    // transfer.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // Signals concern the whole process, and transfers also run on pool threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // else giving up waits for the name look-up
  }

  void SetJsonBody(const std::string& body) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
    Set(CURLOPT_HTTPHEADER, headers);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Copies at once, so the size must be set before; without it curl would stop at the first zero
    // byte.
    Set(CURLOPT_COPYPOSTFIELDS, body.data());
  }

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = "";
};

HttpTransfer::HttpTransfer(const Options& options) : curl_(std::make_unique<Curl>()) {
  curl_->Set(CURLOPT_URL, options.url.c_str());
  curl_->Set(CURLOPT_ERRORBUFFER, curl_->error);
  curl_->Set(CURLOPT_WRITEFUNCTION, Append);
  curl_->Set(CURLOPT_WRITEDATA, &received_);
  curl_->SetLimits(options.stallTimeout.count());
  if (options.jsonBody) curl_->SetJsonBody(*options.jsonBody);
  if (options.rangeStart > 0) {
    // 400 becomes "400-", everything from byte 400 on. Curl copies the string, so a temporary will
    // do.
    curl_->Set(CURLOPT_RANGE, (std::to_string(options.rangeStart) + "-").c_str());
  }
  curl_multi_add_handle(curl_->multi, curl_->easy);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Poll() {
  if (done_) return;
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(curl_->multi, &count); code != CURLM_OK) {
    done_ = true;
    error_ = curl_multi_strerror(code);
  } else if (const CURLMsg* end = curl_multi_info_read(curl_->multi, &count)) {
    done_ = true;
    if (end->data.result == CURLE_OK) return;
    // The buffer has the more precise text, but curl may leave it empty.
    error_ = *curl_->error ? curl_->error : curl_easy_strerror(end->data.result);
  }
}

void HttpTransfer::WaitForActivity(std::chrono::milliseconds longest) {
  curl_multi_poll(curl_->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

std::string HttpTransfer::TakeReceived() { return std::exchange(received_, {}); }

bool HttpTransfer::IsPartial() const {
  long status = 0;
  curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status);
  return status == kPartialContent;
}

std::optional<int64_t> HttpTransfer::ContentLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(curl_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // Curl reports -1 when the server gave no length.
  return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

}  // namespace moonleaf
