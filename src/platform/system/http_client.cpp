/*
 * Runs one GET at a time on a libcurl multi session that outlives the requests. Get builds a
 * Transfer, which registers an easy handle with the session, and Run drives it until it finishes,
 * falls silent too long or is aborted. libcurl's callbacks fill the caller's body and note when
 * the server was last heard. Classify then turns the libcurl code and the HTTP status into an
 * outcome.
 */
#include "platform/system/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <chrono>

namespace wexa {
namespace {

// A long, as curl_easy_setopt is variadic and reads numeric options as long; an int here would be
// passed wrongly.
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr int kPollMs = 100;

using HostClock = std::chrono::steady_clock;

CURLM* NewSession() {
  // A static initialiser runs once even when several threads create clients together.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

// One request, registered with its session for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* session, const std::string& url, const HttpOptions& options,
           std::vector<std::uint8_t>& body)
      : session_(session), options_(options), body_(body) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_USERAGENT, options.user_agent.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(session_, handle_);
  }

  ~Transfer() {
    // The handle must leave the session before it is cleaned up.
    curl_multi_remove_handle(session_, handle_);
    curl_easy_cleanup(handle_);
  }

  // libcurl holds this object's address for the callbacks, so it must stay where it is.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  HttpOutcome Run(const std::atomic<bool>& aborted) {
    while (!aborted) {
      int running = 0;
      if (curl_multi_perform(session_, &running) != CURLM_OK) return HttpOutcome::kOpenFailed;
      if (running == 0) return Classify(FinalCode());
      // Measures silence, not total time: with 8000 ms, a slow reply that sends something every 5
      // seconds goes on, and one that stops for longer than 8 seconds ends.
      if (HostClock::now() - last_heard_ > std::chrono::milliseconds(options_.timeout_ms)) {
        return Classify(CURLE_OPERATION_TIMEDOUT);
      }
      // Wakes for network activity, for Abort, or after kPollMs, so that the silence is checked
      // even when nothing arrives.
      curl_multi_poll(session_, nullptr, 0, kPollMs, nullptr);
    }
    return HttpOutcome::kAborted;
  }

  int StatusCode() const { return static_cast<int>(Info(CURLINFO_RESPONSE_CODE)); }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  long Info(CURLINFO what) const {
    long value = 0;
    curl_easy_getinfo(handle_, what, &value);
    return value;
  }

  static std::size_t OnHeader(char*, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->last_heard_ = HostClock::now();
    return count;
  }

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer.last_heard_ = HostClock::now();
    // Returning less than count makes libcurl fail the transfer. The piece that would pass the
    // limit is dropped whole; earlier pieces stay in body.
    if (transfer.body_.size() + count > transfer.options_.max_body_size) return 0;
    transfer.body_.insert(transfer.body_.end(), bytes, bytes + count);
    return count;
  }

  CURLcode FinalCode() const {
    int waiting = 0;
    // The session holds a single transfer, so the first message is the one for this request.
    const CURLMsg* message = curl_multi_info_read(session_, &waiting);
    return message ? message->data.result : CURLE_FAILED_INIT;
  }

  bool HasNoRoute() const {
    const long error = Info(CURLINFO_OS_ERRNO);
    return error == ENETUNREACH || error == EHOSTUNREACH || error == ENETDOWN;
  }

  HttpOutcome Classify(CURLcode code) const {
    const int status = StatusCode();
    switch (code) {
      case CURLE_OK: return HttpOutcome::kComplete;
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY: return HttpOutcome::kNoConnection;
      case CURLE_COULDNT_CONNECT:
        return HasNoRoute() ? HttpOutcome::kNoConnection : HttpOutcome::kOpenFailed;
      case CURLE_URL_MALFORMAT:
      case CURLE_UNSUPPORTED_PROTOCOL:
        // If no request was sent, the caller's own URL was at fault; otherwise a redirect led to
        // the bad address.
        return Info(CURLINFO_REQUEST_SIZE) == 0 ? HttpOutcome::kBadUrl : HttpOutcome::kOpenFailed;
      default:
        // Without a status, or with a redirect such as 302 as the last one, the final reply never
        // began. A timeout after a 200 is therefore kReadFailed.
        return status == 0 || status / 100 == 3 ? HttpOutcome::kOpenFailed
                                                : HttpOutcome::kReadFailed;
    }
  }

  CURLM* session_;
  CURL* handle_ = curl_easy_init();
  const HttpOptions& options_;
  std::vector<std::uint8_t>& body_;
  HostClock::time_point last_heard_ = HostClock::now();
};

}  // namespace

struct HttpClient::State {
  CURLM* session = NewSession();  // keeps connections open from one request to the next
  // Never reset, so a Get after Abort returns kAborted without sending anything.
  std::atomic<bool> aborted = false;

  ~State() { curl_multi_cleanup(session); }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

HttpResult HttpClient::Get(std::string_view url, const HttpOptions& options,
                           std::vector<std::uint8_t>& body) {
  body.clear();
  Transfer transfer(state_->session, std::string(url), options, body);
  const HttpOutcome outcome = transfer.Run(state_->aborted);
  return {outcome, transfer.StatusCode()};
}

void HttpClient::Abort() {
  // The flag is set before the wake-up, so that Run finds it when its poll returns.
  // curl_multi_wakeup may be called from another thread.
  state_->aborted = true;
  curl_multi_wakeup(state_->session);
}

}  // namespace wexa
