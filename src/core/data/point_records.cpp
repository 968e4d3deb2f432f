/*
 * Writes a point as a text line or a packed binary record, and reads both back through ReadFields,
 * which fixes one field order for the two forms. The writers must list their fields in that same
 * order, with the alert's course and speed last. Comments are escaped in the text form only, and
 * ReadRecord undoes this through SetComment.
 */
#include "core/data/alert.h"
#include "core/data/colour_word.h"
#include "core/data/point.h"
#include "core/files/buffered_file.h"
#include "core/records/binary_record.h"
#include "core/records/record_line.h"
#include "core/text/format.h"

namespace wexa {
namespace {

// Version 0 lacks the alert's course and speed.
constexpr std::uint8_t kBinaryVersion = 1;

int SavedFlags(const Point& point) {
  Flags<PointFlags> flags = point.Flags;
  // These two bits describe the current route and paint, so they are cleared in a copy and the
  // point keeps them.
  flags.Clear(PointRouteLeg);
  flags.Clear(PointVisible);
  return flags.Stored();
}

std::wstring EscapeComment(std::wstring_view comment) {
  std::wstring escaped;
  for (const wchar_t character : comment) {
    // Leaves room for a two-character escape and a terminator, so a cut never splits an escape.
    if (escaped.size() + 2 >= kLongTextSize) break;
    // A line feed is written as the pair and then dropped by the next test, as is the carriage
    // return before it: CR LF becomes one escape.
    if (character == L'\n') escaped += L"\\n";
    if (character >= L' ') escaped += character;
  }
  return escaped;
}

// Both forms hold the same fields. `read` takes them, followed by `newer_fields`.
template <typename Reader, typename... Newer>
bool ReadFields(Point& point, Reader read, Newer&... newer_fields) {
  int id = 0;
  const bool complete =
      read(CountedText{point.Name, kNameSize}, point.Latitude, point.Longitude, point.Flags,
           point.ColourIndex, CountedText{point.GroupName, kGroupNameSize},
           CountedText{point.AlertName, kAlertNameSize}, CountedText{point.IconName, kIconNameSize},
           point.Number, LongText{point.Comment}, id, newer_fields...);
  // An absent or zero id leaves the point with the one it already has, which Reset drew.
  if (id != 0) point.Id = id;
  point.ColourIndex = ClampColourIndex(point.ColourIndex);
  return complete;
}

}  // namespace

void Point::WriteRecord(BufferedFile& file) const {
  // The name is taken from the attached alert and not from AlertName; with none attached it is
  // empty.
  const std::wstring_view alert = AttachedAlert ? AttachedAlert->Name : std::wstring_view();
  if (file.IsBinary()) {
    file.WriteRecord(PackBinaryRecord(RecordKind::kPoint, kBinaryVersion, Name, Latitude, Longitude,
                                      SavedFlags(*this), ColourIndex, GroupName, alert, IconName,
                                      Number, LongText{Comment}, Id, AlertCourse, AlertSpeed));
    return;
  }
  const std::wstring comment = EscapeComment(Comment);
  // Each text follows its length, as in "4|Home". Eight decimals of a degree resolve about a
  // millimetre.
  file.WriteText(
      Sprintf("GPSCoord|%d|%s|%.8Lf|%.8Lf|%d|%d|%d|%s|%d|%s|%d|%s|%d|%d|%s|%d|%d|%0.1f|\n",
              Name.size(), Name, Latitude, Longitude, SavedFlags(*this), ColourIndex,
              GroupName.size(), GroupName, alert.size(), alert, IconName.size(), IconName, Number,
              comment.size(), comment, Id, AlertCourse, AlertSpeed));
}

LineRead Point::ReadRecord(std::string_view line) {
  const auto text = FieldsAfterTag(line, "GPSCoord|");
  if (!text) return LineRead::kNotMine;
  // Only after the tag has matched, so a line of another kind leaves the point untouched.
  Reset();
  FieldsRead result{};
  const auto read = [&](auto&&... fields) {
    result = ReadRecordFields(*text, kRecordSeparator, fields...);
    return result.complete;
  };
  ReadFields(*this, read, AlertCourse, AlertSpeed);
  // Passing the point's own Comment works because SetComment builds its result in a separate
  // string before assigning.
  SetComment(Comment);
  return result.verdict;
}

bool Point::ReadBinaryRecord(std::span<const std::uint8_t> bytes) {
  const auto record = BinaryRecord::OfKind(RecordKind::kPoint, bytes);
  if (!record || record->version > kBinaryVersion) return false;
  const auto unpack = [&](auto&&... fields) {
    return UnpackBinaryRecord(record->fields, fields...);
  };
  // A version 0 record is tried without the two newer fields first, and with them only if that
  // fails.
  return (record->version == 0 && ReadFields(*this, unpack)) ||
         ReadFields(*this, unpack, AlertCourse, AlertSpeed);
}

}  // namespace wexa
