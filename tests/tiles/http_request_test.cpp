/*
 * Checks HttpRequest against a local server that returns prepared replies, breaks off or stalls.
 * The constructor does the whole transfer, so a test builds a request and then asks for its
 * status, text, lines, file or image kind. The fixture gives each test a device of its own.
 */
#include "tiles/http_request.h"

#include <gmock/gmock.h>

#include <thread>

#include "mapview/statistics/tile_counters.h"
#include "platform/system/utf8.h"
#include "support/eventually.h"
#include "support/http_server.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using namespace std::string_literals;

class HttpRequestTest : public testing::Test {
 protected:
  HttpRequestTest() { LoadInternetLibraries(L"WexaVelmora"); }

  // The server lives only as long as this call, so the request must hold the whole reply once it
  // is constructed.
  static HttpRequest Get(const ServedReply& reply) {
    const HttpServer server([&](const ServedRequest&) { return reply; });
    return HttpRequest(FromUtf8(server.Url("/")));
  }

  TempDevice device_;
};

TEST_F(HttpRequestTest, GivesTheReplyAsTextLinesOrFile) {
  const std::string body = "caf\xE9\r\n\na long line\nlast";
  HttpRequest request = Get({body});
  EXPECT_EQ(request.CopyText(5), L"café");
  // Lines lose their tail: the first comes without its last letter, and the long one is cut to "a
  // long", its rest being skipped and not given as the next line.
  for (const wchar_t* line : {L"caf", L"", L"a long", L"last"})
    EXPECT_EQ(request.ReadLine(8), line);
  EXPECT_FALSE(request.ReadLine(8));
  EXPECT_EQ(NetDownloadCount, 1);
  EXPECT_EQ(NetBytesReceived, std::ssize(body));

  EXPECT_TRUE(request.SaveTo(L"\\new\\reply"));
  EXPECT_EQ(device_.Read(L"\\new\\reply"), body);
  // The body has 23 bytes, well over the limit of 4, so the save must report failure.
  const FileSizeLimit full_disk(4);
  EXPECT_FALSE(request.SaveTo(L"\\new\\reply"));
}

TEST_F(HttpRequestTest, TellsFailuresApart) {
  EXPECT_EQ(HttpRequest(L"").Status(), HttpRejected);
  EXPECT_EQ(HttpRequest(L"https://127.0.0.1/").Status(), HttpBadUrl);
  // This address has 267 characters and is refused for its form, before any connection.
  EXPECT_EQ(HttpRequest(L"http://127.0.0.1/" + std::wstring(250, L'x')).Status(), HttpBadUrl);
  EXPECT_EQ(HttpRequest(L"http://127.0.0.1:" + std::to_wstring(UnusedPort())).Status(),
            HttpOpenFailed);
  // One byte more than 8 MiB is a failed read, not a shortened body.
  EXPECT_EQ(Get({std::string((8 << 20) + 1, 'x')}).Status(), HttpReadFailed);

  const HttpRequest broken = Get({.body = "half", .ending = ServedReply::kBreakOff});
  EXPECT_EQ(broken.Status(), HttpReadFailed);
  EXPECT_EQ(broken.CopyText(100), L"");
  // None of the failed requests above counts as a download.
  EXPECT_EQ(NetDownloadCount, 0);
}

TEST_F(HttpRequestTest, TakesOnlyImagesThatAreNeitherErrorsNorThePlaceholder) {
  const std::string png = "\x89PNG and the rest";
  EXPECT_EQ(Get({png}).CheckTile({}), TileImageKind::kPng);
  // The suffix keeps the bytes after the \0, where a plain literal would end.
  EXPECT_EQ(Get({"\xFF\xD8\xFF\xE0\0\x10JFIF and the rest"s}).CheckTile({}), TileImageKind::kJpeg);

  // The reply compared next has the same length, so the fingerprint has to reflect the content
  // too.
  const ReplyFingerprint placeholder = Get({png}).Fingerprint();
  EXPECT_EQ(Get({"\x89PNG AND the rest"}).CheckTile(placeholder), TileImageKind::kPng);
  // The "!" makes the 404 reply differ from the placeholder, so that only its status can refuse
  // it.
  for (const ServedReply& reply : {ServedReply{png}, {png + "!", 404}, {"<html></html>"}, {""}}) {
    HttpRequest request = Get(reply);
    EXPECT_EQ(request.Status(), HttpOk);
    EXPECT_EQ(request.CheckTile(placeholder), TileImageKind::kNone);
    // CheckTile() itself turns the status of a refused reply from HttpOk to HttpRejected.
    EXPECT_EQ(request.Status(), HttpRejected);
  }
}

TEST_F(HttpRequestTest, IsAbortedWhileItsConstructorRuns) {
  const HttpServer server(
      [](const ServedRequest&) { return ServedReply{.ending = ServedReply::kStall}; });
  // Leaving the scope asks the thread to stop and joins it, while the server, declared earlier, is
  // still there and stalling.
  const std::jthread transfer([&](const std::stop_token& abort) {
    EXPECT_EQ(HttpRequest(FromUtf8(server.Url("/")), abort).Status(), HttpAborted);
  });
  // Waits until the request has arrived, so the abort meets a running transfer and not one yet to
  // begin.
  ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
  EXPECT_THAT(server.Requests().front().headers, testing::HasSubstr("User-Agent: WexaVelmora"));
}

}  // namespace
}  // namespace wexa
