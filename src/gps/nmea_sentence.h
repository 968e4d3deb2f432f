#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wexa {

// What a closed port delivers in place of data.
inline constexpr std::string_view kPortClosedMarker = "$NOPORT*18\n";
inline constexpr std::string_view kPortClosedIdentifier = "$NOPORT";

// "$BODY" becomes "$BODY*hh\r\n".
std::string WithChecksum(std::string_view text);

// A sentence whose checksum is right, read field by field. It refers to its line.
class NmeaSentence {
 public:
  // Nothing when the line has no checksum, or a wrong one.
  static std::optional<NmeaSentence> Check(std::string_view line);

  int CommaCount() const { return comma_count_; }
  bool HasFieldsLeft() const { return !rest_.empty(); }
  int FieldsLeft() const;

  // Empty beyond the last field. A ':' ends a field too, which splits "Baud rate:4800".
  std::string_view NextField();
  void SkipFields(int count);

  // Nothing unless the next field is numeric.
  std::optional<int> NextInt();
  std::optional<float> NextFloat();

 private:
  explicit NmeaSentence(std::string_view fields);

  std::string_view rest_;
  int comma_count_;
};

// Longer than `minimum` and made of digits, '.' and '-'.
bool IsNumericField(std::string_view field, std::size_t minimum = 0);

// Finds the sentences in received text, across chunks and amid noise.
class SentenceSplitter {
 public:
  SentenceSplitter();

  // Takes text off `chunk` up to the end of the next sound sentence, which is valid until the next
  // call. Nothing once the chunk is used up; a line that it leaves unfinished is kept.
  std::optional<NmeaSentence> NextSentence(std::string_view& chunk);

  // The chunk ended within a line: the rest of it is on its way.
  bool HoldsUnfinishedLine() const { return !line_ended_ && !Accumulator.empty(); }

 private:
  std::string Accumulator;
  bool line_ended_ = false;
};

}  // namespace wexa
