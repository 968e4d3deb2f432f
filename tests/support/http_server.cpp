/*
 * Serves canned HTTP replies on a loopback port for tests. One thread accepts connections and
 * gives each its own thread, which reads a request head, records it, asks the handler and sends a
 * single reply. All of them wait through `WaitForInput`, which also watches the `quit` signal, so
 * the destructor can wake and join them. The sockets, locks and request list sit in `State`, which
 * outlives the threads.
 */
#include "support/http_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/system/poll_signal.h"

namespace wexa {
namespace {

struct BoundSocket {
  Descriptor socket;
  int port;
};

// The address leaves the port at 0, so the system picks a free one, and `getsockname` then tells
// which.
BoundSocket BindToFreePort() {
  Descriptor bound(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(bound.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(bound.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return {std::move(bound), ntohs(address.sin_port)};
}

std::string Serialise(const ServedReply& reply) {
  // For an unfinished ending the length is one byte too high: the body "abc" is announced as 4, so
  // the client goes on waiting for more.
  const std::size_t promised = reply.body.size() + (reply.ending == ServedReply::kWhole ? 0 : 1);
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n";
  if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
  text += "Content-Length: " + std::to_string(promised) + "\r\nConnection: close\r\n\r\n";
  return text + reply.body;
}

}  // namespace

struct HttpServer::State {
  Handler handler;
  BoundSocket listener = BindToFreePort();
  PollSignal quit;
  std::mutex handler_mutex;
  std::mutex requests_mutex;
  std::vector<ServedRequest> requests;
  std::thread acceptor;

  // False once the server is closing.
  bool WaitForInput(int socket) const {
    pollfd watched[] = {{quit.Get(), POLLIN, 0}, {socket, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0) continue;
    // If both are ready, closing wins over the input.
    return watched[0].revents == 0;
  }

  // A thread that has served its connection is joined at the next one, so that a server that
  // lives long does not keep a stack for every request.
  void Accept() {
    struct Connection {
      std::shared_ptr<std::atomic<bool>> served = std::make_shared<std::atomic<bool>>(false);
      std::jthread thread;
    };
    // When the loop ends, destroying this list joins the threads still serving.
    std::vector<Connection> connections;
    while (WaitForInput(listener.socket.Get())) {
      Descriptor client(accept4(listener.socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!client) continue;
      std::erase_if(connections,
                    [](const Connection& connection) { return connection.served->load(); });
      Connection& connection = connections.emplace_back();
      connection.thread = std::jthread(
          [this, served = connection.served](Descriptor own) {
            Serve(own.Get());
            *served = true;
          },
          std::move(client));
    }
  }

  ServedReply Answer(const std::string& head) {
    // In "GET /a HTTP/1.1" the target starts at 4 and the next space is at 6, which gives "/a".
    const std::size_t start = head.find(' ') + 1;
    const ServedRequest request{head.substr(start, head.find(' ', start) - start), head};
    {
      // A lock of its own, released before the handler runs, lets `Requests` be called meanwhile,
      // even from the handler.
      const std::lock_guard lock(requests_mutex);
      requests.push_back(request);
    }
    const std::lock_guard lock(handler_mutex);
    return handler(request);
  }

  void Serve(int client) {
    std::string head;
    // Reads up to the blank line that ends the head; a client that leaves earlier, or a closing
    // server, gets no reply and no record.
    while (head.find("\r\n\r\n") == std::string::npos) {
      char piece[1024];
      const ssize_t count = WaitForInput(client) ? recv(client, piece, sizeof piece, 0) : 0;
      if (count <= 0) return;
      head.append(piece, static_cast<std::size_t>(count));
    }
    const ServedReply reply = Answer(head);
    const std::string text = Serialise(reply);
    // Without `MSG_NOSIGNAL`, a client that has already left could end the test process with
    // SIGPIPE.
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
    if (reply.ending == ServedReply::kStall) WaitForInput(client);
  }
};

HttpServer::HttpServer(Handler handler) : state_(std::make_unique<State>()) {
  // The handler must be in place and the socket listening before the acceptor starts.
  state_->handler = std::move(handler);
  EXPECT_EQ(listen(state_->listener.socket.Get(), SOMAXCONN), 0);
  state_->acceptor = std::thread([state = state_.get()] { state->Accept(); });
}

HttpServer::~HttpServer() {
  state_->quit.Raise();
  state_->acceptor.join();
}

std::string HttpServer::Host() const {
  return "127.0.0.1:" + std::to_string(state_->listener.port);
}

std::string HttpServer::Url(const std::string& target) const { return "http://" + Host() + target; }

std::vector<ServedRequest> HttpServer::Requests() const {
  const std::lock_guard lock(state_->requests_mutex);
  return state_->requests;
}

void HttpServer::ForgetRequests() {
  const std::lock_guard lock(state_->requests_mutex);
  state_->requests.clear();
}

// The socket is bound but never listens, so connecting to its port is refused.
int UnusedPort() { return BindToFreePort().port; }

}  // namespace wexa
