#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// UI thread, at start, before any request.
void LoadInternetLibraries(std::wstring_view user_agent);
// Whether requests can be made. The menus offer the internet features only then.
bool InternetAvailable();

// The size of an address or a template, terminator included.
inline constexpr std::size_t kUrlSize = 256;

// True for an address that begins with "http://" and fits kUrlSize.
bool IsUsableUrl(std::wstring_view url);

enum HttpRequestStatus {
  HttpOk = 0,  // a whole reply, even an error page
  HttpBadUrl = 1,
  HttpNoConnection = 2,
  HttpOpenFailed = 3,
  HttpReadFailed = 4,  // the reply broke off, stalled or exceeded 8 MiB
  HttpRejected = 5,    // an empty address, or a reply that is no tile
  HttpAborted = 6,
};

enum class TileImageKind { kNone = 0, kPng = 1, kJpeg = 2 };

// Tells a reply that was seen before from any other.
struct ReplyFingerprint {
  std::size_t Length = 0;
  std::uint32_t Word = 0;
  std::uint32_t Sum = 0;

  bool operator==(const ReplyFingerprint&) const = default;
};

// One HTTP GET, performed by the constructor, and its reply.
class HttpRequest {
 public:
  // A request on `abort`, from any thread, ends the transfer at once.
  explicit HttpRequest(std::wstring_view url, const std::stop_token& abort = {});

  HttpRequestStatus Status() const { return status_; }
  // HttpOk, and a status code of 2xx.
  bool Succeeded() const;

  // The rest sees an empty reply unless the status is HttpOk.

  // The reply as Latin-1, up to a zero byte and at most size - 1 characters.
  std::wstring CopyText(std::size_t size) const;
  // The first size - 2 printable ASCII characters of the next line; none at the end of the reply.
  std::optional<std::wstring> ReadLine(std::size_t size);
  // Creates the folders above the file. True when all of the reply was written.
  bool SaveTo(std::wstring_view path) const;

  std::uint32_t WordAt100() const;
  std::uint32_t ContentSum() const;
  ReplyFingerprint Fingerprint() const { return {reply_.size(), WordAt100(), ContentSum()}; }
  // What kind of image the reply is. An error reply, the source's placeholder and anything but PNG
  // or JFIF give kNone and turn the status into HttpRejected.
  TileImageKind CheckTile(const std::optional<ReplyFingerprint>& placeholder);

 private:
  HttpRequestStatus Get(std::wstring_view url, const std::stop_token& abort);
  std::uint32_t WordAt(std::size_t offset) const;
  TileImageKind ImageKind() const;

  std::vector<std::uint8_t> reply_;
  std::size_t read_position_ = 0;
  int status_code_ = 0;
  HttpRequestStatus status_ = HttpRejected;
};

}  // namespace wexa
