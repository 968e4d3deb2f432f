/*
 * Converts between the host's bytes and wide text with one wchar_t for each code point. Bytes that
 * do not decode become code points of their own, 0xDC80 to 0xDCFF, which ToUtf8 turns back into
 * the same single bytes.
 */
#include "platform/system/utf8.h"

#include <bit>
#include <cstdint>

namespace wexa {
namespace {

// A stray byte travels as a lone low surrogate, which no valid text holds.
constexpr char32_t kStrayByteBase = 0xDC00;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// Indexed by sequence length; a smaller code is an overlong form. C0 80 decodes to 0, below 0x80,
// and so is stray.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) { return code <= kLastCodePoint && (code < 0xD800 || code > 0xDFFF); }

void AppendSequence(char32_t code, std::string& bytes) {
  const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  // The shift puts as many one bits at the top of the low byte as the sequence has bytes. U+20AC
  // has length 3: E0 | 2 gives E2, then 82 and AC follow.
  bytes += static_cast<char>((0xFF00U >> length) | (code >> (6 * (length - 1))));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    bytes += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
  }
}

struct Decoded {
  char32_t code;
  std::size_t length;
};

Decoded DecodeFirst(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  // The leading one bits tell the length: 0 is ASCII, and 1 is a continuation byte out of place.
  // `bytes` must not be empty.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};

  const Decoded stray{kStrayByteBase + lead, 1};
  if (length == 1 || length > 4 || length > bytes.size()) return stray;
  char32_t code = lead & (0x7FU >> length);
  for (const char next : bytes.substr(1, length - 1)) {
    // Only the lead byte is given up, so E2 41 yields a stray E2 and then an intact 'A'.
    if ((next & 0xC0) != 0x80) return stray;
    code = code << 6 | (next & 0x3F);
  }
  return code >= kSmallestOfLength[length] && IsScalar(code) ? Decoded{code, length} : stray;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t c : text) {
    const auto code = static_cast<char32_t>(c);
    if (code < 0x80 || (code >= kStrayByteBase + 0x80 && code <= kStrayByteBase + 0xFF)) {
      // The cast keeps the low byte: 0xDCFF becomes FF.
      bytes += static_cast<char>(code);
    } else if (IsScalar(code)) {
      AppendSequence(code, bytes);
    } else {
      bytes += '?';
    }
  }
  return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Decoded decoded = DecodeFirst(bytes);
    text += static_cast<wchar_t>(decoded.code);
    bytes.remove_prefix(decoded.length);
  }
  return text;
}

}  // namespace wexa
