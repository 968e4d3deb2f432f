/*
 * Performs a GET inside the constructor and keeps the reply in memory for the readers, which
 * parse, save or fingerprint it. LoadInternetLibraries() must have run before, or each request
 * with an address ends as HttpNoConnection. CheckTile() may still turn a complete reply into a
 * rejected one and empty it.
 */
#include "tiles/http_request.h"

#include <algorithm>

#include "core/files/folders.h"
#include "mapview/statistics/tile_counters.h"
#include "platform/system/file.h"
#include "platform/system/http_client.h"
#include "platform/system/utf8.h"

namespace wexa {
namespace {

constexpr int kTimeoutMs = 8000;
constexpr std::size_t kMaxReplySize = std::size_t{8} << 20;

// Empty until LoadInternetLibraries() fills it, which is what InternetAvailable() reports. No lock
// guards it, so it must not be set while requests run.
std::optional<HttpOptions> transfer_options;

HttpRequestStatus StatusOf(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::kComplete: return HttpOk;
    case HttpOutcome::kBadUrl: return HttpBadUrl;
    case HttpOutcome::kNoConnection: return HttpNoConnection;
    case HttpOutcome::kOpenFailed: return HttpOpenFailed;
    case HttpOutcome::kReadFailed: return HttpReadFailed;
    case HttpOutcome::kAborted: return HttpAborted;
  }
  return HttpOpenFailed;
}

}  // namespace

void LoadInternetLibraries(std::wstring_view user_agent) {
  transfer_options = HttpOptions{ToUtf8(user_agent), kTimeoutMs, kMaxReplySize};
}

bool InternetAvailable() { return transfer_options.has_value(); }

bool IsUsableUrl(std::wstring_view url) {
  // The strict comparison leaves room for the terminator: 255 characters pass, 256 do not.
  return url.starts_with(L"http://") && url.size() < kUrlSize;
}

HttpRequest::HttpRequest(std::wstring_view url, const std::stop_token& abort) {
  status_ = Get(url, abort);
  // Counted before the reply is cleared, so what a failed transfer left in it counts as traffic
  // too.
  NetBytesReceived += std::ssize(reply_);
  if (status_ == HttpOk) {
    ++NetDownloadCount;
  } else {
    reply_.clear();
  }
}

HttpRequestStatus HttpRequest::Get(std::wstring_view url, const std::stop_token& abort) {
  if (url.empty()) return HttpRejected;
  if (!InternetAvailable()) return HttpNoConnection;
  if (!IsUsableUrl(url)) return HttpBadUrl;

  HttpClient client;
  // Declared after `client` so that it is destroyed first; its destructor waits for a callback
  // running on another thread, so Abort() never meets a dead client. If the stop was requested
  // earlier, the callback runs right here, before Get().
  const std::stop_callback on_abort(abort, [&client] { client.Abort(); });
  const HttpResult result = client.Get(ToUtf8(url), *transfer_options, reply_);
  status_code_ = result.status_code;
  return StatusOf(result.outcome);
}

bool HttpRequest::Succeeded() const { return status_ == HttpOk && status_code_ / 100 == 2; }

std::wstring HttpRequest::CopyText(std::size_t size) const {
  // The test for 0 keeps size - 1 from wrapping round to a huge count.
  const std::size_t count = std::min(reply_.size(), size == 0 ? 0 : size - 1);
  const auto limit = reply_.begin() + static_cast<std::ptrdiff_t>(count);
  return {reply_.begin(), std::find(reply_.begin(), limit, 0)};
}

std::optional<std::wstring> HttpRequest::ReadLine(std::size_t size) {
  if (read_position_ >= reply_.size()) return std::nullopt;
  std::wstring line;
  // An overlong line is still read to its end, so the next call starts on a new line. Control
  // characters, carriage returns among them, and bytes from 0x80 are dropped. With size 10, eight
  // characters are kept: the ninth fails 8 + 2 < 10.
  while (read_position_ < reply_.size()) {
    const std::uint8_t byte = reply_[read_position_++];
    if (byte == '\n') break;
    if (byte >= ' ' && byte < 0x80 && line.size() + 2 < size) line += byte;
  }
  return line;
}

bool HttpRequest::SaveTo(std::wstring_view path) const {
  if (status_ != HttpOk) return false;
  CreateParentDirectories(path);
  return WriteWholeFile(path, reply_);
}

// Reads four bytes, highest first, whatever the machine's byte order; 0 when they would run past
// the end.
std::uint32_t HttpRequest::WordAt(std::size_t offset) const {
  if (offset + 4 > reply_.size()) return 0;
  std::uint32_t word = 0;
  for (std::size_t i = offset; i < offset + 4; ++i) word = word << 8 | reply_[i];
  return word;
}

std::uint32_t HttpRequest::WordAt100() const { return WordAt(100); }

std::uint32_t HttpRequest::ContentSum() const {
  std::uint32_t sum = 0;
  // The final one to four bytes stay out of the sum: 8 bytes give one word, 9 give two. A stored
  // fingerprint matches only if it was made by the same rule.
  for (std::size_t offset = 0; offset + 4 < reply_.size(); offset += 4) {
    sum = WordAt(offset) ^ ((sum ^ 12345678U) + 87654321U);
  }
  return sum;
}

TileImageKind HttpRequest::ImageKind() const {
  constexpr std::uint32_t kPngSignature = 0x89504E47;
  constexpr std::uint32_t kJfifMarker = 0x4A464946;
  // The JFIF marker takes up bytes 6 to 9, so shorter replies cannot be told apart.
  if (reply_.size() <= 10) return TileImageKind::kNone;
  if (WordAt(0) == kPngSignature) return TileImageKind::kPng;
  return WordAt(6) == kJfifMarker ? TileImageKind::kJpeg : TileImageKind::kNone;
}

TileImageKind HttpRequest::CheckTile(const std::optional<ReplyFingerprint>& placeholder) {
  if (status_ != HttpOk) return TileImageKind::kNone;
  // Without a placeholder the comparison with an empty optional is true, so every successful reply
  // goes on to ImageKind().
  const bool is_imagery = Succeeded() && Fingerprint() != placeholder;
  const TileImageKind kind = is_imagery ? ImageKind() : TileImageKind::kNone;
  if (kind == TileImageKind::kNone) {
    status_ = HttpRejected;
    reply_.clear();
  }
  return kind;
}

}  // namespace wexa
