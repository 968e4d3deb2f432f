/*
 * Cuts received bytes into lines, checks their checksums, and hands out the sound ones as cursors
 * that read from left to right. SentenceSplitter gathers bytes in Accumulator up to a line feed
 * and passes the line to NmeaSentence::Check. The sentence that comes back only views that buffer,
 * so it must be used up before NextSentence runs again. Copying a sentence copies its place in the
 * text, which lets a reader look ahead without losing its own.
 */
#include "gps/nmea_sentence.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/text/format.h"
#include "core/text/numbers.h"

namespace wexa {
namespace {

// A line of this length, without its line feed, is noise.
constexpr std::size_t kOverlongLine = 99;

// Of all but the leading '$'. Bytes count as signed, so a stray one above 0x7F never passes.
std::uint32_t Checksum(std::string_view text) {
  std::uint32_t sum = 0;
  // substr throws on empty text, so there must be at least one character; Check refuses a star at
  // 0 for that reason.
  for (const char c : text.substr(1))
    sum ^= static_cast<std::uint32_t>(static_cast<signed char>(c));
  return sum;
}

}  // namespace

std::string WithChecksum(std::string_view text) {
  return Sprintf("%s*%02X\r\n", text, Checksum(text));
}

bool IsNumericField(std::string_view field, std::size_t minimum) {
  return field.size() > minimum && field.find_first_not_of("0123456789.-") == field.npos;
}

NmeaSentence::NmeaSentence(std::string_view fields)
    : rest_(fields), comma_count_(static_cast<int>(std::ranges::count(fields, ','))) {}

std::optional<NmeaSentence> NmeaSentence::Check(std::string_view line) {
  const std::size_t star = line.rfind('*');
  if (star == line.npos || star == 0) return std::nullopt;
  std::uint32_t stated = 0;
  // The scan stops at the first character that is no hex digit, so a carriage return behind the
  // checksum does no harm.
  const auto scan = std::from_chars(line.data() + star + 1, line.data() + line.size(), stated, 16);
  const std::string_view fields = line.substr(0, star);
  if (scan.ec != std::errc() || stated != Checksum(fields)) return std::nullopt;
  return NmeaSentence(fields);
}

int NmeaSentence::FieldsLeft() const {
  if (rest_.empty()) return 0;
  return 1 + static_cast<int>(
                 std::ranges::count_if(rest_, [](char c) { return c == ',' || c == ':'; }));
}

std::string_view NmeaSentence::NextField() {
  const std::string_view field = rest_.substr(0, rest_.find_first_of(",:*"));
  // The last field has no separator behind it, and remove_prefix must not go beyond the end.
  rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
  return field;
}

void NmeaSentence::SkipFields(int count) {
  for (int i = 0; i < count; ++i) NextField();
}

std::optional<int> NmeaSentence::NextInt() {
  const std::string_view field = NextField();
  return IsNumericField(field) ? ScanInt(field) : std::nullopt;
}

std::optional<float> NmeaSentence::NextFloat() {
  const std::string_view field = NextField();
  return IsNumericField(field) ? ScanFloat(field) : std::nullopt;
}

SentenceSplitter::SentenceSplitter() { Accumulator.reserve(kOverlongLine); }

std::optional<NmeaSentence> SentenceSplitter::NextSentence(std::string_view& chunk) {
  while (!chunk.empty()) {
    const char byte = chunk.front();
    chunk.remove_prefix(1);
    if (byte == '\0') continue;
    // The old line is dropped only now, because the sentence returned last still refers to it. A
    // '$' within a line starts afresh and sheds the noise before it.
    if (line_ended_ || byte == '$') Accumulator.clear();
    line_ended_ = byte == '\n';
    // A full line swallows its further bytes and is never checked, not even at its line feed.
    if (Accumulator.size() == kOverlongLine) continue;
    if (!line_ended_) {
      Accumulator += byte;
    } else if (auto sentence = NmeaSentence::Check(Accumulator)) {
      return sentence;
    }
  }
  return std::nullopt;
}

}  // namespace wexa
