#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/flags.h"
#include "core/records/line_read.h"
#include "core/records/text_fields.h"

namespace wexa {

// A record line is a tag ending in '|', fields that each end in '|', and a line feed. Lines are
// written with Sprintf; a counted text is "%d|%s|" of its size and itself.
inline constexpr char kRecordSeparator = '|';

// What follows the tag, when the line starts with it.
std::optional<std::string_view> FieldsAfterTag(std::string_view line, std::string_view tag);

// The line without the control bytes that end it (its first byte stays).
std::string_view TrimLineEnd(std::string_view line);

// Takes the fields of one line in turn. A field that is missing, or is not a number where one is
// wanted, reads as 0 or as empty.
class RecordLine {
 public:
  RecordLine(std::string_view fields, char separator);
  RecordLine(const RecordLine&) = delete;
  RecordLine& operator=(const RecordLine&) = delete;

  void Read(int& value);
  void Read(bool& value);
  void Read(float& value);
  void Read(double& value);
  void Read(std::wstring& counted_text);
  void Read(CountedText field);
  void Read(LongText<std::wstring> field);
  void Read(BareText field);

  template <typename Flag, typename Word>
  void Read(Flags<Flag, Word>& flags) {
    flags.Restore(ReadInt());
  }

  // The value is not checked against the enumerators.
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Read(Enum& value) { value = static_cast<Enum>(ReadInt()); }

  // False once a field was asked for beyond the end of the line.
  bool IsComplete() const { return complete_; }

  // kDamaged once a field read was not what a writer writes, or while fields are left over: the
  // writers write no field beyond those that their readers take.
  LineRead Verdict() const {
    return damaged_ || !rest_.empty() ? LineRead::kDamaged : LineRead::kTaken;
  }

 private:
  int ReadInt();
  std::string_view ReadNumber();
  std::string_view ReadPlain();
  void SkipPastSeparator();
  std::string_view ReadCounted(std::size_t size);

  std::string terminated_;  // a copy of a line that lacked its last separator
  std::string_view rest_;
  char separator_;
  bool complete_ = true;
  bool damaged_ = false;
};

struct FieldsRead {
  bool complete;  // the line held every field
  LineRead verdict;
};

// Reads a line (without its tag) into `fields`, every one of which is overwritten. Further fields
// are not read, and make the line damaged.
//
//   if (auto fields = FieldsAfterTag(line, "Global3|"))
//     ReadRecordFields(*fields, '|', OptionFlags, budget, CountedText{sound, 256});
template <typename... Fields>
FieldsRead ReadRecordFields(std::string_view line, char separator, Fields&&... fields) {
  RecordLine record(line, separator);
  (record.Read(fields), ...);
  return {.complete = record.IsComplete(), .verdict = record.Verdict()};
}

}  // namespace wexa
