#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace wexa {

// Runs ImageMagick's convert with these blank-separated arguments and gives what it writes to "-".
inline std::string Convert(const std::string& arguments, std::string_view input = "") {
  std::vector<std::string> command{"convert", "-limit", "thread", "1"};
  std::istringstream words(arguments);
  for (std::string word; words >> word;) command.push_back(word);
  return ToolOutput(command, input);
}

}  // namespace wexa
