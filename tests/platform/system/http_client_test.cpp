/*
 * Tests the HTTP client against a small local server that picks its reply by the path requested.
 * The cases cover what the client hands back: an outcome, a status code and whatever part of the
 * body arrived. Redirects, size limits, proxies, time-outs and aborts from another thread are each
 * provoked by a path or an option, so no outside host is needed.
 */
#include "platform/system/http_client.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/system/clock.h"
#include "support/eventually.h"
#include "support/http_server.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

class HttpClientTest : public testing::Test {
 protected:
  // Each "/hop" redirects to the rest of its own path: "/hop/hop/tile" leads to "/hop/tile" and
  // then to "/tile". Unlisted paths get three bytes with a null in the middle, which shows up any
  // handling of the body as a C string. "/huge" is one byte over the limit in force at the time of
  // the request.
  ServedReply Answer(const std::string& target) const {
    if (target == "/missing") return {.body = "no such tile", .status = 404};
    if (target == "/file")
      return {.status = 302, .location = "file://" + device.Root() + "/secret"};
    if (target == "/stall") return {.body = "part", .ending = ServedReply::kStall};
    if (target == "/broken") return {.body = "part", .ending = ServedReply::kBreakOff};
    if (target == "/huge") return {.body = std::string(options.max_body_size + 1, 'x')};
    if (target.starts_with("/hop")) return {.status = 301, .location = target.substr(4)};
    return {.body = {"a\0b", 3}};
  }

  std::string Body() const { return {body.begin(), body.end()}; }

  TempDevice device;
  HttpOptions options{.user_agent = "Tester", .timeout_ms = kPatienceMs, .max_body_size = 1000};
  // Declared after `device` and `options`, which its handler reads, and so destroyed before them.
  HttpServer server{[this](const ServedRequest& request) { return Answer(request.target); }};
  HttpClient client;
  std::vector<std::uint8_t> body;
};

TEST_F(HttpClientTest, GivesStatusAndBodyOrSaysWhatFailed) {
  device.Write(L"\\secret", "secret");
  // A 404 is still a complete transfer. Five redirects are followed and a sixth is refused with
  // its own status, 301, as is a redirect to a local file. A broken transfer keeps the part that
  // came, whereas an oversized one leaves nothing.
  const struct {
    std::string url;
    HttpOutcome outcome;
    int status;
    std::string body;
  } cases[] = {
      {server.Url("/tile"), HttpOutcome::kComplete, 200, {"a\0b", 3}},
      {server.Url("/missing"), HttpOutcome::kComplete, 404, "no such tile"},
      {server.Url("/hop/hop/hop/hop/hop/tile"), HttpOutcome::kComplete, 200, {"a\0b", 3}},
      {server.Url("/hop/hop/hop/hop/hop/hop/tile"), HttpOutcome::kOpenFailed, 301, ""},
      {server.Url("/file"), HttpOutcome::kOpenFailed, 302, ""},
      {server.Url("/broken"), HttpOutcome::kReadFailed, 200, "part"},
      {server.Url("/huge"), HttpOutcome::kReadFailed, 200, ""},
      {"file://" + device.Root() + "/secret", HttpOutcome::kBadUrl, 0, ""},
      {"http://127.0.0.1:" + std::to_string(UnusedPort()), HttpOutcome::kOpenFailed, 0, ""},
      // Too long a label for any name server to be asked.
      {"http://" + std::string(70, 'a') + ".invalid/", HttpOutcome::kNoConnection, 0, ""},
  };
  // Client and body are shared by the cases, so an empty body expected after a filled one also
  // shows that Get clears the old content.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.url);
    EXPECT_THAT(client.Get(expected.url, options, body),
                testing::FieldsAre(expected.outcome, expected.status));
    EXPECT_EQ(Body(), expected.body);
  }
  EXPECT_THAT(server.Requests().front().headers, testing::HasSubstr("User-Agent: Tester\r\n"));
}

TEST_F(HttpClientTest, GoesThroughTheProxy) {
  // Names under .invalid never resolve, so the 200 can only come through the proxy. A proxy is
  // sent the whole URL as its target, not just the path.
  setenv("http_proxy", server.Url("").c_str(), 1);
  EXPECT_EQ(client.Get("http://tiles.invalid/1.png", options, body).status_code, 200);
  EXPECT_EQ(server.Requests().at(0).target, "http://tiles.invalid/1.png");
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  // The server sends part of a body and then falls silent. The time-out may strike while the reply
  // is being opened or while it is read, so either outcome will do.
  options.timeout_ms = 300;
  EXPECT_THAT(client.Get(server.Url("/stall"), options, body).outcome,
              testing::AnyOf(HttpOutcome::kReadFailed, HttpOutcome::kOpenFailed));
}

TEST_F(HttpClientTest, AStalledTransferAbortsWithin200Milliseconds) {
  // A busy machine can delay any one attempt.
  std::int64_t quickest = kPatienceMs;
  for (std::size_t attempt = 0; attempt < 10 && quickest >= 200; ++attempt) {
    // An abort is final for its client, as the last check in the loop shows, so each attempt needs
    // a new one.
    HttpClient stalled;
    auto transfer = std::async(std::launch::async,
                               [&] { return stalled.Get(server.Url("/stall"), options, body); });
    // Waits until the server has seen this attempt's request, so that the abort hits a running
    // transfer. The count works because the Get after an abort sends no request: attempt 0 needs
    // one request, attempt 1 two.
    ASSERT_TRUE(Eventually([&] { return server.Requests().size() > attempt; }));
    const std::int64_t start = Ticks();
    stalled.Abort();
    EXPECT_EQ(transfer.get().outcome, HttpOutcome::kAborted);
    quickest = std::min(quickest, Ticks() - start);
    EXPECT_EQ(stalled.Get(server.Url("/tile"), options, body).outcome, HttpOutcome::kAborted);
  }
  // The loop stops at the first attempt under 200 ms; only ten slow ones in a row fail.
  EXPECT_LT(quickest, 200);
}

}  // namespace
}  // namespace wexa
