#pragma once

#include <optional>
#include <string_view>

namespace wexa {

// The decimal number at the start of the text, read as scanf would but whatever the locale: white
// space and a sign may lead, and the number ends at the first character that cannot continue it.
// An integer too large is clamped; a real that is too large or not finite is no number.
std::optional<int> ScanInt(std::string_view text);
std::optional<int> ScanInt(std::wstring_view text);
std::optional<float> ScanFloat(std::string_view text);
std::optional<float> ScanFloat(std::wstring_view text);
std::optional<double> ScanDouble(std::string_view text);
std::optional<double> ScanDouble(std::wstring_view text);

// The same, and the number is taken off the text. Without a number the text stays as it is.
std::optional<double> TakeDouble(std::string_view& text);

// The text is one number and nothing else, whole or not, as "%d" or "%f" write one (so "nan" is
// one too).
bool IsOneNumber(std::string_view text);

}  // namespace wexa
