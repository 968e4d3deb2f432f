/*
 * Cuts a text line into fields by moving rest_ forward past each one. ReadPlain takes what stands
 * before the next separator, and numbers and the counts of texts are read through it; counted and
 * quoted texts may hold separators themselves. Trouble raises no error: complete_ and damaged_
 * change once and stay so, while reading goes on.
 */
#include "core/records/record_line.h"

#include <algorithm>
#include <utility>

#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr std::size_t kTextSize = 512;

}  // namespace

std::optional<std::string_view> FieldsAfterTag(std::string_view line, std::string_view tag) {
  if (!line.starts_with(tag)) return std::nullopt;
  return line.substr(tag.size());
}

std::string_view TrimLineEnd(std::string_view line) {
  while (line.size() > 1 && WidenByte(line.back()) < L' ') line.remove_suffix(1);
  return line;
}

RecordLine::RecordLine(std::string_view fields, char separator)
    : rest_(TrimLineEnd(fields)), separator_(separator) {
  // With a last separator in place every field ends the same way: 12|5 is read as 12|5|. A line
  // that has one is not copied, so the caller's characters must outlive this object.
  if (!rest_.ends_with(separator)) {
    terminated_ = std::string(rest_) + separator;
    rest_ = terminated_;
  }
}

void RecordLine::Read(int& value) { value = ReadInt(); }

void RecordLine::Read(bool& value) { value = ReadInt() != 0; }

void RecordLine::Read(float& value) { value = ScanFloat(ReadNumber()).value_or(0); }

void RecordLine::Read(double& value) { value = ScanDouble(ReadNumber()).value_or(0); }

void RecordLine::Read(std::wstring& counted_text) { Read(CountedText{counted_text, kTextSize}); }

void RecordLine::Read(CountedText field) {
  field.text = NarrowToWide(ReadCounted(kTextSize), field.size);
}

void RecordLine::Read(LongText<std::wstring> field) {
  field.text = NarrowToWide(ReadCounted(kLongTextSize));
}

void RecordLine::Read(BareText field) {
  const std::size_t size = std::min(field.size, kTextSize);
  while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  if (!rest_.starts_with('"')) {
    field.text = NarrowToWide(ReadPlain(), size);
    return;
  }
  rest_.remove_prefix(1);
  // Without a closing quote this takes the rest of the line. From "a|b"|7| it takes a|b, and the
  // skip below passes the quote and the separator, leaving 7|.
  const std::string_view quoted = rest_.substr(0, rest_.find('"'));
  field.text = NarrowToWide(quoted, size);
  rest_.remove_prefix(quoted.size());
  SkipPastSeparator();
}

int RecordLine::ReadInt() { return ScanInt(ReadNumber()).value_or(0); }

// A field that is there holds a number and nothing else: the writers write nothing else.
std::string_view RecordLine::ReadNumber() {
  // Noted before ReadPlain moves on: a field beyond the end makes the line incomplete, not
  // damaged.
  const bool present = !rest_.empty();
  const std::string_view field = ReadPlain();
  if (present && !IsOneNumber(field)) damaged_ = true;
  return field;
}

std::string_view RecordLine::ReadPlain() {
  if (rest_.empty()) complete_ = false;
  const std::string_view field = rest_.substr(0, rest_.find(separator_));
  rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
  return field;
}

// The whole count is passed over, also when the text is cut: it may hold separators.
std::string_view RecordLine::ReadCounted(std::size_t size) {
  const bool present = !rest_.empty();
  const int count = ReadInt();
  if (rest_.empty()) complete_ = false;
  // In 3|a|b|7| the count 3 takes a|b and leaves |7|. A negative count takes nothing, and one that
  // is too large takes what is left.
  const std::string_view text = rest_.substr(0, std::max(count, 0));
  rest_.remove_prefix(text.size());
  // The text is exactly as long as its count, and its separator follows.
  if (present &&
      (count < 0 || std::cmp_not_equal(text.size(), count) || !rest_.starts_with(separator_))) {
    damaged_ = true;
  }
  SkipPastSeparator();
  return text.substr(0, size - 1);
}

void RecordLine::SkipPastSeparator() {
  // At the end of the line ReadPlain would clear complete_, though no field was asked for.
  if (!rest_.empty()) ReadPlain();
}

}  // namespace wexa
