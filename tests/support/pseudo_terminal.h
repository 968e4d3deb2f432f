#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// The far end of a serial line. Name `Path()` as a COM port in device.ini.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Path() const { return path_; }

  void Write(std::string_view bytes) const;

  // Waits for `count` bytes; gives fewer when patience runs out.
  std::string Read(std::size_t count) const;

  // Unplugs the line.
  void Close();

 private:
  int far_end_ = -1;
  int near_end_ = -1;
  std::string path_;
};

}  // namespace wexa
