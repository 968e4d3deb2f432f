/*
 * Reads an exchange file into points and a track, and stores the import dialogs' settings. Without
 * a budget, Read makes one reading and returns the whole track. With one, a first reading plans
 * the thinning, and a second StreamedThinning built from that plan chooses the points to keep.
 * ReadOnce opens, parses and closes the file for either reading, and returns a fault without data
 * when something fails.
 */
#include "app/exchange/importer.h"

#include "app/exchange/readers/readers.h"
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"

namespace wexa {
namespace {

// By ImportFormat.
constexpr FormatReader kReaders[] = {ParseKml, ParseCsv, ParseAsc, ParseGpx};
// Checks the count, not the order: kImportGpx, 3, must find ParseGpx in fourth place.
static_assert(std::size(kReaders) == std::size(ImportFormatTable));

// One reading of the file, with a job made for the file.
template <typename MakeJob>
ImportResult ReadOnce(const ImportRequest& request, MakeJob make_job) {
  BufferedFile file;
  if (!file.Open(request.Path, BufferedFile::kReadRaw)) return {.Fault = ImportFault::kUnreadable};
  ImportJob job = make_job(file);
  kReaders[request.Format](job);
  // Tested before the job's own fault, so a file whose reading failed counts as unreadable even if
  // the parser also found it incomplete.
  if (!file.Close()) return {.Fault = ImportFault::kUnreadable};
  if (const ImportFault fault = job.Fault(); fault != ImportFault::kNone) return {.Fault = fault};
  return {.Data = job.TakeData()};
}

void ThinTrack(StreamedThinning& thinning, const std::vector<ImportedVertex>& track) {
  for (const ImportedVertex& vertex : track) {
    // Degrees become half turns: 90 degrees gives 0.5.
    thinning.Add({.longitude = vertex.Position.Longitude / kDegreesPerHalfTurn,
                  .latitude = vertex.Position.Latitude / kDegreesPerHalfTurn});
    if (vertex.EndsSegment) thinning.EndSegment();
  }
}

}  // namespace

ImportResult Importer::Read(const ImportRequest& request, std::wstring_view group) {
  const int budget = request.Options.Has(ImportTrack) ? request.TrackBudget : 0;
  if (budget <= 0) {
    return ReadOnce(request,
                    [&](BufferedFile& file) { return ImportJob(file, request.Options, group); });
  }
  // The first reading keeps a track that fits, and plans the thinning of one that does not.
  StreamedThinning plan;
  ImportResult result = ReadOnce(request, [&](BufferedFile& file) {
    return ImportJob(file, request.Options, group, &plan, budget);
  });
  if (result.Fault != ImportFault::kNone) return result;
  // The plan has to be finished before the second thinning is built from it.
  plan.Finish();
  StreamedThinning thinning(plan, budget);
  // With a budget of 1000, a track of 1000 points is still in memory and is replayed from there,
  // while 1001 points need the second reading.
  if (plan.PointsAdded() <= budget) {
    ThinTrack(thinning, result.Data.Track);
  } else {
    Flags<ImportFlags> track_only = request.Options;
    // The points are already in result from the first reading, so only the track is wanted again.
    track_only.Clear(ImportPoints);
    const ImportResult second = ReadOnce(request, [&](BufferedFile& file) {
      return ImportJob(file, track_only, group, &thinning, 0);
    });
    if (second.Fault != ImportFault::kNone) return second;
  }
  // Swapping with an empty vector frees the storage, which clear() would keep, before Finish
  // delivers the thinned track.
  std::vector<ImportedVertex>().swap(result.Data.Track);
  result.Data.ThinnedTrack = thinning.Finish();
  return result;
}

void Importer::SaveSettings(BufferedFile& file) const {
  file.WriteText(Sprintf("Import1|%d|%d|%d|%d|%d|%d|%d|\n", TrackDialog.FormatChoice,
                         TrackDialog.Options.Stored(), PointsDialog.FormatChoice,
                         PointsDialog.Options.Stored(), RouteDialog.FormatChoice,
                         RouteDialog.Options.Stored(), TrackColour));
}

LineRead Importer::LoadSettings(std::string_view line) {
  FieldsRead read{};
  if (const auto fields = FieldsAfterTag(line, "Import1|")) {
    read = ReadRecordFields(*fields, kRecordSeparator, TrackDialog.FormatChoice,
                            TrackDialog.Options, PointsDialog.FormatChoice, PointsDialog.Options,
                            RouteDialog.FormatChoice, RouteDialog.Options, TrackColour);
  } else if (const auto old_fields = FieldsAfterTag(line, "Import|")) {
    DialogChoice last_import;  // of no dialog in particular
    // Options precede the format here, unlike in Import1. Both go into a local choice that is
    // dropped, so only the colour is kept.
    read = ReadRecordFields(*old_fields, kRecordSeparator, last_import.Options,
                            last_import.FormatChoice, TrackColour);
  } else {
    return LineRead::kNotMine;
  }
  TrackColour = ClampColourWord(TrackColour);
  return read.verdict;
}

}  // namespace wexa
