/*
 * Stores the export choices as one text record and passes an export to the writer of the chosen
 * format. ReadRecord reverses WriteRecord, so both must list the Export3 fields in the same order;
 * it also accepts the Export2 layout. Shifts are kilometres in memory and metres in the record.
 */
#include "app/exchange/export_settings.h"

#include "app/exchange/writers/writers.h"
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/units/units.h"

namespace wexa {
namespace {

// By ExportFormat.
constexpr FormatWriter kWriters[] = {WriteKml, WriteGpx, WriteTextTable, WriteNmeaTrack,
                                     WritePointsCsv};
// Compares lengths only. The order must be kept by hand, so that kExportNmea, 3, picks
// WriteNmeaTrack.
static_assert(std::size(kWriters) == std::size(ExportFormatTable));

}  // namespace

void ExportSettings::WriteRecord(BufferedFile& file) const {
  // A shift of 0.25 km is stored as 250.00 and divided by 1000 again on reading; two decimals keep
  // it to the centimetre.
  file.WriteText(Sprintf("Export3|%d|%d|%d|%d|%d|%d|%d|%d|%d|%0.2f|%0.2f|\n", TrackFormatChoice,
                         TrackDialogFlags.Stored(), TrackColour, PointsFormatChoice,
                         PointsDialogFlags.Stored(), PointSelection, RouteFormatChoice,
                         RouteDialogFlags.Stored(), RouteColour, ShiftEastKm * kMetresPerKm,
                         ShiftNorthKm * kMetresPerKm));
}

LineRead ExportSettings::ReadRecord(std::string_view line) {
  FieldsRead read{};
  if (const auto fields = FieldsAfterTag(line, "Export3|")) {
    read = ReadRecordFields(*fields, kRecordSeparator, TrackFormatChoice, TrackDialogFlags,
                            TrackColour, PointsFormatChoice, PointsDialogFlags, PointSelection,
                            RouteFormatChoice, RouteDialogFlags, RouteColour, ShiftEastKm,
                            ShiftNorthKm);
  } else if (const auto old_fields = FieldsAfterTag(line, "Export2|")) {
    // This layout fills ContentFlags and FormatRow, the export in progress, rather than a dialog's
    // choices.
    read = ReadRecordFields(*old_fields, kRecordSeparator, ContentFlags, FormatRow, TrackColour,
                            PointSelection, ShiftEastKm, ShiftNorthKm);
  } else {
    return LineRead::kNotMine;
  }
  ShiftEastKm /= kMetresPerKm;
  ShiftNorthKm /= kMetresPerKm;
  TrackColour = ClampColourWord(TrackColour);
  RouteColour = ClampColourWord(RouteColour);
  // Export indexes kWriters with FormatRow unchecked, so a row outside 0 to 4 must not get past
  // here.
  if (FormatRow < kExportKml || FormatRow > kExportCsv) FormatRow = kExportKml;
  if (PointSelection < kSelectActive || PointSelection > kSelectAll) {
    PointSelection = kSelectOnTrack;
  }
  return read.verdict;
}

void ExportSettings::Export(const ExportSource& source, BufferedFile& file) const {
  kWriters[FormatRow](ExportJob(*this, source, file));
}

}  // namespace wexa
