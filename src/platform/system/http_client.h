#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

enum class HttpOutcome {
  kComplete,      // a whole reply, whatever its status code
  kBadUrl,        // malformed, or neither http nor https
  kNoConnection,  // the host or proxy does not resolve, or there is no route
  kOpenFailed,    // no reply: refused, timed out, bad certificate, bad redirect
  kReadFailed,    // the reply broke off, stalled or grew too large
  kAborted,
};

struct HttpOptions {
  std::string user_agent;
  int timeout_ms = 8000;  // for connecting, and for each silence of the server
  std::size_t max_body_size = std::size_t{16} << 20;
};

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::kOpenFailed;
  int status_code = 0;  // 200, 404, ...; 0 without a reply
};

// Blocking GET requests, one at a time. Honours $http_proxy and "host:port", follows at most five
// redirects, to http or https only, and checks certificates.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  // `body` is emptied (it keeps its capacity) and takes what was received, even of a broken reply.
  HttpResult Get(std::string_view url, const HttpOptions& options, std::vector<std::uint8_t>& body);

  // From any thread: ends the running request at once, and every later one of this client.
  void Abort();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wexa
