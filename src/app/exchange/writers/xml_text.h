#pragma once

#include <string>
#include <string_view>

#include "core/data/point.h"

namespace wexa {

// Latin-1 that is safe in an element, and as HTML in a CDATA section.
std::string XmlText(std::wstring_view text);

// The same, for the value of an attribute in double quotes.
std::string XmlAttributeText(std::wstring_view text);

// "Group-Name", or the name alone.
std::string XmlLabel(const Point& point);

}  // namespace wexa
