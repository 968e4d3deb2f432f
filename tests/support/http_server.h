#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wexa {

struct ServedRequest {
  std::string target;   // "/tiles/1/2.png?x=3"; the whole URL when the server is used as a proxy
  std::string headers;  // the request's head as it came
};

struct ServedReply {
  enum Ending {
    kWhole,
    kStall,     // promises more than `body`, then stays silent until the client leaves
    kBreakOff,  // promises more than `body`, then closes
  };

  std::string body;
  int status = 200;
  std::string location;  // for a redirect
  Ending ending = kWhole;
};

// An HTTP server on a free loopback port. `handler` runs on the server's threads, one at a time.
class HttpServer {
 public:
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  explicit HttpServer(Handler handler);
  ~HttpServer();

  std::string Host() const;                          // "127.0.0.1:40123"
  std::string Url(const std::string& target) const;  // "http://127.0.0.1:40123" + target
  std::vector<ServedRequest> Requests() const;       // so far, in order
  void ForgetRequests();                             // Requests() starts again from here

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A loopback port that nothing listens on.
int UnusedPort();

}  // namespace wexa
