#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/exchange/formats.h"
#include "core/data/colour_word.h"
#include "core/data/point.h"
#include "core/data/track_point.h"
#include "core/flags.h"
#include "core/geo/lat_lon.h"

namespace wexa {

enum ImportFlags : std::uint32_t {
  ImportPoints = 0x1,
  ImportTrack = 0x2,
  ImportForceColour = 0x4,
  ImportDescriptions = 0x8,  // as the points' comments
  ImportGroupPerFolder = 0x10,
};

struct ImportRequest {
  std::wstring Path;
  ImportFormat Format = kImportKml;
  Flags<ImportFlags> Options;
  // With ImportTrack, the most points that the track may keep, as a track layer thins it; 0 keeps
  // every point.
  int TrackBudget = 0;
};

struct ImportedVertex {
  LatLon Position;
  bool EndsSegment = false;
};

// What a file holds of the kinds that were asked for, in the file's order.
struct ImportedData {
  std::vector<Point> Points;
  // Every point of the track, without a TrackBudget.
  std::vector<ImportedVertex> Track;
  // With a TrackBudget: what a layer keeps of the track once thinned, with the weights and gaps.
  std::vector<TrackSample> ThinnedTrack;
  bool TrackComesFirst = false;
};

// Why a file gives nothing.
enum class ImportFault {
  kNone,
  kUnreadable,  // it does not open, or cannot be read to its end
  kIncomplete,  // it ends inside an element
  kDamaged,     // it holds a zero byte, which no text has
};

struct ImportResult {
  ImportedData Data;  // empty with a fault
  ImportFault Fault = ImportFault::kNone;
};

// Reads exchange files, and remembers what each import dialog was last told. UI thread only.
class Importer {
 public:
  struct DialogChoice {
    int FormatChoice = 0;  // an index in that dialog's list of formats
    Flags<ImportFlags> Options;
  };

  // Whatever in the file is not understood is passed over. Points go into `group` unless the
  // file's folders say otherwise. A track longer than its budget is thinned as it is read, which
  // takes a second reading; the memory taken is that of the points kept. Throws std::bad_alloc.
  static ImportResult Read(const ImportRequest& request, std::wstring_view group);

  // The "Import1|" record of the configuration file. LoadSettings says what it made of a line.
  void SaveSettings(BufferedFile& file) const;
  LineRead LoadSettings(std::string_view line);

  DialogChoice TrackDialog;
  DialogChoice PointsDialog;
  DialogChoice RouteDialog;
  ColourWord TrackColour = 0;  // of imported track points, with ImportForceColour
};

inline Importer MainImporter;

}  // namespace wexa
