#include "app/exchange/writers/xml_text.h"

#include <algorithm>

#include "core/records/text_fields.h"
#include "core/text/strings.h"
#include "core/text/xml.h"

namespace wexa {
namespace {

bool IsForbidden(char byte) {
  return WidenByte(byte) < L' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

}  // namespace

// Narrowing comes first: it can turn a letter into one of XML's own characters.
std::string XmlText(std::wstring_view text) {
  std::string narrow = WideToNarrow(text);
  std::ranges::replace_if(narrow, IsForbidden, ' ');
  return EscapeAmpersands(narrow, kLongTextSize);
}

std::string XmlAttributeText(std::wstring_view text) {
  std::string value;
  for (const char byte : XmlText(text)) value += byte == '"' ? "&quot;" : std::string(1, byte);
  return value;
}

std::string XmlLabel(const Point& point) {
  return XmlText(point.GroupName.empty() ? point.Name : point.GroupName + L'-' + point.Name);
}

}  // namespace wexa
