#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/exchange/formats.h"
#include "core/data/point.h"
#include "core/flags.h"
#include "core/units/units.h"
#include "mapview/statistics/statistics_table.h"
#include "mapview/tracks/track_layer.h"

namespace wexa {

enum ExportContentFlags : std::uint32_t {
  ExportStatistics = 0x1,
  ExportTrackLine = 0x2,
  ExportPoints = 0x4,  // those that carry ExportMark
  ExportForceColour = 0x8,
  ExportTimesUtc = 0x10,
  ExportAbsoluteAltitude = 0x20,
  ExportFilterStatic = 0x40,    // GPX drops a track point that repeats a time or a position
  ExportAddWay = 0x80,          // the route as a line too
  ExportPointsOnTrack = 0x100,  // set together with ExportPoints
};

enum ExportPointSelection : int {
  kSelectActive,
  kSelectActiveAndDisplayed,
  kSelectOnTrack,  // within 200 m of the exported section
  kSelectAll,
};

inline constexpr std::wstring_view kPointSelectionNames[] = {L"Active", L"Active & Displayed",
                                                             L"On the track", L"All"};

// What an export draws on. The caller keeps the track from changing meanwhile.
struct ExportSource {
  std::span<Point* const> Points;
  TrackSection Section;
  const StatisticsTable* Statistics = nullptr;  // of the section
  std::wstring Title;
  bool JoinFarPoints = false;  // gaps do not end segments
  Units DisplayUnits = Units::kMetric;
};

// What the three export dialogs were last told, and the export in progress. UI thread only.
class ExportSettings {
 public:
  // The "Export3|" record of the configuration file. ReadRecord says what it made of a line.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

  // Sets ExportMark on the points that the export takes, clears it on the others, and counts them.
  int SelectPoints(std::span<Point* const> points, const Point* excluded,
                   TrackSection section) const;

  // Writes the whole document, in the format of FormatRow, into an open text file.
  void Export(const ExportSource& source, BufferedFile& file) const;

  // Every exported position is moved by this much.
  float ShiftNorthKm = 0;
  float ShiftEastKm = 0;
  ExportPointSelection PointSelection = kSelectOnTrack;

  // Indexes in each dialog's list of formats.
  int TrackFormatChoice = 0;
  int PointsFormatChoice = 0;
  int RouteFormatChoice = 0;
  Flags<ExportContentFlags> TrackDialogFlags = ExportTimesUtc;
  Flags<ExportContentFlags> PointsDialogFlags;
  Flags<ExportContentFlags> RouteDialogFlags;
  ColourWord TrackColour = 0;  // with ExportForceColour
  ColourWord RouteColour = MakeColourWord(12, 3);

  // The export in progress.
  ExportFormat FormatRow = kExportKml;
  Flags<ExportContentFlags> ContentFlags;
  int GroupFilter = kNoGroup;  // the index of the only group taken
};

inline ExportSettings MainExportSettings;

}  // namespace wexa
