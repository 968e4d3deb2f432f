#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace wexa {

// The lines of a text file, each with its end, in any order: the program may write them back in
// another one.
inline std::multiset<std::string> TextLines(std::string_view text) {
  std::multiset<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace wexa
