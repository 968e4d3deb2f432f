#include "app/exchange/importer.h"

#include "app/exchange/readers/readers.h"
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"

namespace wexa {
namespace {

// By ImportFormat.
constexpr FormatReader kReaders[] = {ParseKml, ParseCsv, ParseAsc, ParseGpx};
static_assert(std::size(kReaders) == std::size(ImportFormatTable));

}  // namespace

std::optional<ImportedData> Importer::Read(const ImportRequest& request, std::wstring_view group) {
  BufferedFile file;
  if (!file.Open(request.Path, BufferedFile::kReadRaw)) return std::nullopt;
  ImportJob job(file, request.Options, group);
  kReaders[request.Format](job);
  if (!file.Close()) return std::nullopt;
  return job.TakeData();
}

void Importer::SaveSettings(BufferedFile& file) const {
  file.WriteText(Sprintf("Import1|%d|%d|%d|%d|%d|%d|%d|\n", TrackDialog.FormatChoice,
                         TrackDialog.Options.Stored(), PointsDialog.FormatChoice,
                         PointsDialog.Options.Stored(), RouteDialog.FormatChoice,
                         RouteDialog.Options.Stored(), TrackColour));
}

bool Importer::LoadSettings(std::string_view line) {
  if (const auto fields = FieldsAfterTag(line, "Import1|")) {
    ReadRecordFields(*fields, kRecordSeparator, TrackDialog.FormatChoice, TrackDialog.Options,
                     PointsDialog.FormatChoice, PointsDialog.Options, RouteDialog.FormatChoice,
                     RouteDialog.Options, TrackColour);
  } else if (const auto old_fields = FieldsAfterTag(line, "Import|")) {
    DialogChoice last_import;  // of no dialog in particular
    ReadRecordFields(*old_fields, kRecordSeparator, last_import.Options, last_import.FormatChoice,
                     TrackColour);
  } else {
    return false;
  }
  TrackColour = ClampColourWord(TrackColour);
  return true;
}

}  // namespace wexa
