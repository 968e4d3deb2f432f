/*
 * Cuts the job's lines into tokens, using a buffer that takes in another line whenever the end of
 * a token is not in sight. Next alternates between Scan, which tries to take a token, and Refill;
 * comments, empty tokens and XML declarations never leave that loop. The section decides how the
 * bytes are read, and the state of the root element helps to judge whether the file was cut short.
 */
#include "app/exchange/readers/xml_scanner.h"

#include <algorithm>

#include "app/exchange/plain_text.h"
#include "core/text/strings.h"
#include "core/text/xml.h"

namespace wexa {
namespace {

constexpr std::size_t kLongestText = 4095;
constexpr std::size_t kNotFound = std::string_view::npos;

}  // namespace

bool XmlScanner::Next() {
  for (;;) {
    // Noted before Scan, which returns to markup along with the last piece of a comment; that
    // piece would otherwise pass for text.
    const bool in_comment = section_ == Section::kComment;
    if (!Scan()) {
      // The token is a view into the buffer that Refill is about to change. At the end of the file
      // this also leaves callers with no token, so Is and Opens answer false.
      Take(0, false);
      if (Refill()) continue;
      if (IsCutShort()) job_.NoteCutShort();
      return false;
    }
    if (Opens("<?xml ")) {
      ReadDeclaration();
    } else if (!in_comment && !token_.empty()) {
      if (is_tag_) FollowRoot();
      return true;
    }
  }
}

bool XmlScanner::Is(std::string_view tag) const {
  return is_tag_ && token_.size() == tag.size() && EqualsNoCase(token_, tag);
}

bool XmlScanner::Opens(std::string_view start_of_tag) const {
  return is_tag_ && StartsWithNoCase(token_, start_of_tag);
}

std::wstring XmlScanner::TextUpTo(std::string_view end_tag) {
  std::string text;
  while (Next() && !Is(end_tag)) {
    if (std::ranges::any_of(landmarks_, [&](std::string_view tag) { return Opens(tag); })) {
      // Steps back over the landmark, so that the next call of Next delivers it again.
      position_ -= token_.size();
      break;
    }
    // Other tags are kept as text, brackets included. Once the limit is reached this adds nothing,
    // and the loop runs on only to find the end.
    text += token_.substr(0, kLongestText - text.size());
  }
  const std::string_view trimmed = Trimmed(text);
  return NarrowToWide(utf8_ ? UnescapeXml(Utf8ToLatin1(trimmed)) : UnescapeXml(trimmed));
}

bool XmlScanner::Refill() {
  const std::optional<std::string_view> line = job_.NextLine();
  if (!line) return false;
  // The unread rest stays in front of the new line, which is how a tag broken over two lines
  // becomes whole.
  buffer_.erase(0, position_);
  position_ = 0;
  buffer_ += *line;
  return true;
}

// False when more of the file is needed to tell where the token ends.
bool XmlScanner::Scan() {
  if (section_ == Section::kCharacterData) return ScanSection("]]>");
  if (section_ == Section::kComment) return ScanSection("-->");
  const std::string_view rest = Rest();
  if (rest.empty()) return false;
  return rest.front() == '<' ? ScanTag() : Take(std::min(rest.find('<'), rest.size()), false);
}

bool XmlScanner::ScanTag() {
  // Tried before the search for '>', since comments and character data may hold angle brackets of
  // their own.
  if (Enter(Section::kCharacterData, "<![CDATA[") || Enter(Section::kComment, "<!--")) return true;
  const std::string_view rest = Rest();
  // In "<a <b>" the search stops at the second '<', so "<a " is text and "<b>" the next tag.
  const auto end =
      std::find_if(rest.begin() + 1, rest.end(), [](char c) { return c == '<' || c == '>'; });
  const auto length = static_cast<std::size_t>(end - rest.begin());
  if (end != rest.end() && *end == '>') return Take(length + 1, true);
  // A '<' that nothing closes is text.
  return (end != rest.end() || length > kLongestText) && Take(length, false);
}

bool XmlScanner::ScanSection(std::string_view terminator) {
  const std::string_view rest = Rest();
  const std::size_t end = rest.find(terminator);
  if (end == kNotFound) {
    // The last bytes may be the start of the terminator.
    return rest.size() > terminator.size() && Take(rest.size() - terminator.size(), false);
  }
  // Taken before the terminator is stepped over, which keeps the terminator out of the token.
  Take(end, false);
  position_ += terminator.size();
  section_ = Section::kMarkup;
  return true;
}

bool XmlScanner::Take(std::size_t length, bool is_tag) {
  token_ = Rest().substr(0, length);
  is_tag_ = is_tag;
  position_ += length;
  return true;
}

bool XmlScanner::Enter(Section section, std::string_view opening) {
  if (!StartsWithNoCase(Rest(), opening)) return false;
  position_ += opening.size();
  section_ = section;
  // The empty token makes Next go round again, now in the new section.
  return Take(0, false);
}

void XmlScanner::FollowRoot() {
  if (root_ == Root::kOpen) {
    if (Is(root_end_)) root_ = Root::kClosed;
    return;
  }
  const bool is_start_tag =
      token_.size() > 2 && std::string_view("/?!").find(token_[1]) == kNotFound;
  if (root_ != Root::kNotYet || !is_start_tag) return;
  // For <gpx version="1.0"> the name ends at index 4, which gives "</gpx>". A tag ends in '>', so
  // the search finds an end.
  const std::size_t name_end = token_.find_first_of(" \t\r\n/>", 1);
  root_end_ = "</" + std::string(token_.substr(1, name_end - 1)) + ">";
  root_ = token_.ends_with("/>") ? Root::kClosed : Root::kOpen;
}

// Trailing blanks and text are no harm once the first element is closed.
bool XmlScanner::IsCutShort() const {
  return !Rest().empty() || section_ != Section::kMarkup || root_ == Root::kOpen;
}

void XmlScanner::ReadDeclaration() {
  std::wstring declaration = NarrowToWide(token_);
  std::ranges::replace(declaration, L'\'', L'"');
  // Without an encoding the text counts as UTF-8; under another name it is left undecoded.
  utf8_ = EqualsNoCase(ExtractXmlAttribute(declaration, L"encoding").value_or(L"utf-8"), L"utf-8");
}

}  // namespace wexa
