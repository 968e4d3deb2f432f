#pragma once

#include <string>
#include <string_view>

namespace wexa {

// How a SiRF receiver takes commands: sentences while it speaks NMEA, frames while it speaks
// binary.
class SirfChip {
 public:
  bool speaks_nmea = true;
  int static_nav = 0;             // the byte that it reports
  bool static_nav_stuck = false;  // it ignores the command to change that
  bool deaf = false;              // it ignores every command
  std::string heard;              // every byte that reached it

  // Takes bytes from the line, and gives what it answers.
  std::string Hear(std::string_view bytes);

  // What it sends each second in place of the sentences.
  static std::string BinaryReport();

 private:
  std::string ObeySentence();
  std::string ObeyFrame();
  std::string ObeyMessage(std::string_view payload);

  std::string command_;
};

}  // namespace wexa
