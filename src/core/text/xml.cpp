#include "core/text/xml.h"

#include <algorithm>
#include <charconv>

#include "core/text/format.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::size_t kLargestEscapedSize = 4096;
constexpr unsigned kLastCodePoint = 0x10FFFF;

// One byte of the result, and how many bytes of the source it stands for.
struct Decoded {
  char byte;
  std::size_t length;
};

struct Entity {
  std::string_view text;
  char byte;
};

constexpr Entity kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'},
};

template <typename Decoder>
std::string DecodeAll(std::string_view text, Decoder decode_first) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const Decoded decoded = decode_first(text);
    result += decoded.byte;
    text.remove_prefix(decoded.length);
  }
  return result;
}

// Text here is Latin-1: a letter beyond it cannot be kept, nor a control character.
char Latin1Letter(unsigned code) {
  return code < ' ' || code > 0xFF ? '?' : static_cast<char>(code);
}

Decoded DecodeUtf8(std::string_view text) {
  const auto continues = [text](std::size_t i) {
    return i < text.size() && (WidenByte(text[i]) & 0xC0) == 0x80;
  };
  const unsigned lead = WidenByte(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4) return {text[0], 1};
  unsigned code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!continues(i)) return {text[0], 1};
    code = code << 6 | (WidenByte(text[i]) & 0x3F);
  }
  return {Latin1Letter(code), length};
}

// "&#233;" or "&#xE9;"
std::optional<Decoded> DecodeNumericReference(std::string_view text) {
  if (!text.starts_with("&#")) return std::nullopt;
  const bool hexadecimal = StartsWithNoCase(text, "&#x");
  const char* const text_end = text.data() + text.size();
  unsigned code = 0;
  const char* const end =
      std::from_chars(text.data() + (hexadecimal ? 3 : 2), text_end, code, hexadecimal ? 16 : 10)
          .ptr;
  if (code == 0 || code > kLastCodePoint || end == text_end || *end != ';') return std::nullopt;
  return Decoded{code > 0xFF ? '?' : static_cast<char>(code),
                 static_cast<std::size_t>(end + 1 - text.data())};
}

Decoded DecodeEntity(std::string_view text) {
  if (text[0] != '&') return {text[0], 1};
  for (const Entity& entity : kEntities) {
    if (StartsWithNoCase(text, entity.text)) return {entity.byte, entity.text.size()};
  }
  return DecodeNumericReference(text).value_or(Decoded{'&', 1});
}

std::string_view Escaped(const char& byte) {
  switch (byte) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return {&byte, 1};
  }
}

std::size_t FindStartTag(std::wstring_view xml, std::wstring_view opening) {
  for (std::size_t at = FindNoCase(xml, opening); at != kNotFound;
       at = FindNoCase(xml, opening, at + 1)) {
    const std::wstring_view rest = xml.substr(at + opening.size());
    if (rest.starts_with(L' ') || rest.starts_with(L'>')) return at;
  }
  return kNotFound;
}

// Takes any blanks and then `wanted` off the text.
bool TakeAfterBlanks(std::wstring_view& text, wchar_t wanted) {
  const std::size_t at = text.find_first_not_of(L' ');
  if (at == kNotFound || text[at] != wanted) return false;
  text.remove_prefix(at + 1);
  return true;
}

}  // namespace

std::string Utf8ToLatin1(std::string_view text) { return DecodeAll(text, DecodeUtf8); }

std::string UnescapeXml(std::string_view text) { return DecodeAll(text, DecodeEntity); }

std::string EscapeAmpersands(std::string_view text, std::size_t size) {
  size = std::min(size, kLargestEscapedSize);
  std::string result;
  for (const char& byte : text) {
    const std::string_view piece = Escaped(byte);
    if (result.size() + piece.size() >= size) break;
    result += piece;
  }
  return result;
}

std::optional<XmlElement> ExtractXmlElement(std::wstring_view xml, std::wstring_view tag,
                                            std::wstring_view attribute) {
  const std::wstring opening = Sprintf(L"<%s", tag);
  const std::size_t start = FindStartTag(xml, opening);
  const std::size_t start_tag_end = xml.find(L'>', start);
  if (start_tag_end == kNotFound) return std::nullopt;

  const std::size_t content = start_tag_end + 1;
  const std::size_t closing = FindNoCase(xml, Sprintf(L"</%s>", tag), content);
  if (closing == kNotFound) return std::nullopt;

  return XmlElement{
      .content = std::wstring(xml.substr(content, closing - content)),
      .attribute = ExtractXmlAttribute(xml.substr(start), attribute).value_or(L""),
      .resume_at = closing + opening.size(),
  };
}

std::optional<std::wstring> ExtractXmlAttribute(std::wstring_view xml, std::wstring_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t at = FindNoCase(xml, name); at != kNotFound;
       at = FindNoCase(xml, name, at + 1)) {
    std::wstring_view rest = xml.substr(at + name.size());
    if (TakeAfterBlanks(rest, L'=') && TakeAfterBlanks(rest, L'"')) {
      return std::wstring(rest.substr(0, rest.find(L'"')));
    }
  }
  return std::nullopt;
}

}  // namespace wexa
