/*
 * Connects to a gpsd server over TCP and presents it as a serial port that delivers NMEA
 * sentences. OpenGpsd connects, sends the watch command that starts the flow, and hands the socket
 * to a GpsdPort, whose Filter strips gpsd's own reports from the received bytes. IsGpsdListening
 * makes the same connection with a shorter wait and drops it at once.
 */
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/system/stream_port.h"

namespace wexa {
namespace {

constexpr const char* kDefaultPort = "2947";
constexpr std::string_view kWatchNmea = "?WATCH={\"enable\":true,\"nmea\":true};\n";
constexpr int kConnectTimeoutMs = 2000;
constexpr int kProbeTimeoutMs = 250;

struct Endpoint {
  std::string host;
  std::string port;
};

// An IPv6 address stands in brackets.
Endpoint SplitAddress(const std::string& address) {
  // "localhost:2948" splits at its last colon, and "localhost" takes the default port. "[::1]"
  // ends in a bracket, so its colons belong to the host; "[::1]:2948" still yields port 2948.
  const std::size_t colon = address.ends_with(']') ? std::string::npos : address.rfind(':');
  Endpoint endpoint{address.substr(0, colon),
                    colon == std::string::npos ? kDefaultPort : address.substr(colon + 1)};
  std::erase_if(endpoint.host, [](char c) { return c == '[' || c == ']'; });
  return endpoint;
}

Descriptor Connect(const std::string& address, int timeout_ms) {
  const Endpoint endpoint = SplitAddress(address);
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(endpoint.host.c_str(), endpoint.port.c_str(), &wanted, &found) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> candidates(found, freeaddrinfo);

  for (const addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
    Descriptor link(socket(candidate->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool started =
        connect(link.Get(), candidate->ai_addr, candidate->ai_addrlen) == 0 || errno == EINPROGRESS;
    // The socket is non-blocking, so connect usually reports EINPROGRESS and the wait happens
    // here. Each candidate gets a fresh deadline: a name with two addresses can take twice
    // timeout_ms.
    if (started && HostDeadline(timeout_ms).WaitForWriting(link.Get())) return link;
  }
  return {};
}

class GpsdPort : public StreamPort {
 public:
  explicit GpsdPort(Descriptor link) : StreamPort(std::move(link)) {}

  bool Write(std::span<const std::uint8_t>, int) override { return false; }

 private:
  // Among the sentences gpsd sends reports of its own, each a line of JSON.
  std::size_t Filter(std::span<std::uint8_t> received) override {
    // Compacts in place: kept never passes the byte being read. The line state lives in members
    // because a report may be split between two calls. From "{...}\n$GP...\n" the second line
    // remains; the report's newline goes with it.
    std::size_t kept = 0;
    for (const std::uint8_t byte : received) {
      if (at_line_start_) in_report_ = byte == '{';
      if (!in_report_) received[kept++] = byte;
      at_line_start_ = byte == '\n';
    }
    return kept;
  }

  bool at_line_start_ = true;
  bool in_report_ = false;
};

}  // namespace

std::unique_ptr<SerialPort> OpenGpsd(const std::string& address) {
  Descriptor link = Connect(address, kConnectTimeoutMs);
  const ssize_t sent = send(link.Get(), kWatchNmea.data(), kWatchNmea.size(), MSG_NOSIGNAL);
  if (sent != std::ssize(kWatchNmea)) return nullptr;
  return std::make_unique<GpsdPort>(std::move(link));
}

bool IsGpsdListening(const std::string& address) {
  return static_cast<bool>(Connect(address, kProbeTimeoutMs));
}

}  // namespace wexa
