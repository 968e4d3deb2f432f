// Importing and exporting a full track, against GPSBabel; and how an import of points grows.
#include <string>
#include <thread>

#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/exchange/import_file.h"
#include "app/lifecycle.h"
#include "app/storage/track_files.h"
#include "bench/figure.h"
#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_thread.h"
#include "mapview/map_view.h"
#include "receiver/walk.h"
#include "support/child_process.h"
#include "support/temp_device.h"

namespace wexa::bench {
namespace {

// The largest budget; MeasureImport expects exactly this many points back.
constexpr int kTrackPoints = TrackPointBudgets.back();
// Each pair takes seconds, with GPSBabel in it.
constexpr int kPairs = 5;
constexpr wchar_t kPath[] = L"\\walk.gpx";

// The map thread runs, because an import waits for it every thousand lines.
class Program {
 public:
  Program() {
    // The constructor returns only once the thread has raised its flag, so no import starts
    // without it.
    Require(Eventually([] { return StateFlags.Has(MapThreadRunning); }), "the map thread runs");
  }
  // The destructor's body runs before the members go: without this request, the jthread would wait
  // to join a thread that was not told to quit.
  ~Program() { UpdateMapTaskRequest(MapTaskQuit); }

  void RunGpsBabel(std::vector<std::string> output_arguments = {}) const {
    std::vector<std::string> command = {"gpsbabel", "-i", "gpx", "-f", device.HostPath(kPath)};
    command.insert(command.end(), output_arguments.begin(), output_arguments.end());
    Require(RunTool(command).exit_code == 0, "gpsbabel reads the file");
  }

  const TempDevice device;

 private:
  const RunObjects objects_{{0, 0, 480, 640}};
  // Declared last, so that it starts after the device and the objects exist and is joined before
  // they are destroyed.
  std::jthread map_thread_{MapTaskThreadProc};
};

void RecordWalk() {
  const Walk walk = WalkAround(45.5, 6.2);
  for (int second = 0; second < kTrackPoints; ++second) {
    const SimulatedFix fix = walk(second);
    MainMapView->LiveTrack().Append(0, [&](TrackPoint& point) {
      point.Set({.longitude = fix.longitude / kDegreesPerHalfTurn,
                 .latitude = fix.latitude / kDegreesPerHalfTurn,
                 .speed = static_cast<float>(fix.speed),
                 .altitude = static_cast<float>(fix.altitude),
                 .course = static_cast<int>(fix.course),
                 .time = 3500 + second / kSecondsPerDay});
      return true;
    });
  }
}

void ExportWalk() {
  MainExportSettings.FormatRow = kExportGpx;
  MainExportSettings.ContentFlags = {ExportTrackLine, ExportTimesUtc};
  Require(ExportSelection(kPath), "the track is exported");
}

// Exports once before the timing, because GPSBabel's side reads that file. GPSBabel both parses
// and writes, where the program writes a track it already holds.
double MeasureExport() {
  const Program program;
  RecordWalk();
  ExportWalk();
  const std::string copy = program.device.HostPath(L"\\copy.gpx");
  return TimeRatio(
      ExportWalk,
      [&] {
        program.RunGpsBabel({"-o", "gpx", "-F", copy});
      },
      kPairs);
}

double MeasureImport() {
  const Program program;
  RecordWalk();
  ExportWalk();
  // The result is checked in layer 1, whose budget must hold the whole walk. The import runs again
  // in each pair and must give the same count, so a run has to replace the points of the last one,
  // not add to them.
  CurrentTrackLayer = 1;
  MainMapView->Tracks.LayerBudgetIndex = TrackPointBudgets.size() - 1;
  const auto import_walk = [] {
    ImportFile({kPath, kImportGpx, ImportTrack});
    Require(MainMapView->Tracks.Layers[1].Count() == kTrackPoints, "every point is imported");
  };
  // The filter drops the tracks once they are read, so that GPSBabel writes next to nothing and
  // its side is mostly the cost of reading.
  const std::vector<std::string> no_output = {"-x", "nuketypes,tracks", "-o", "gpx", "-F", "-"};
  return TimeRatio(
      import_walk, [&] { program.RunGpsBabel(no_output); }, kPairs);
}

// A run: a fresh program that imports so many points.
double SecondsToImportWaypoints(const std::string& gpx, int count) {
  const Program program;
  program.device.Write(kPath, gpx);
  // Only the import is timed, not the start of the program or the writing of its file.
  const double seconds = ProcessorSeconds([] { ImportFile({kPath, kImportGpx, ImportPoints}); });
  Require(MainMapView->Points.PointsList.Count() == count + 1, "every point is listed");
  return seconds;
}

std::string Waypoints(int count) {
  std::string gpx;
  for (int i = 0; i < count; ++i) {
    // The places lie on a grid, 200 to a row, so that no two coincide: point 405 is at 45.02,
    // 6.05.
    gpx += Sprintf("<wpt lat=\"%f\" lon=\"%f\">\n<name>Point %d</name>\n</wpt>\n",
                   45 + i / 200 * 0.01, 6 + i % 200 * 0.01, i);
  }
  return gpx;
}

double MeasureImportGrowth() {
  constexpr int kMany = 20'000;
  constexpr int kFew = 2'000;
  const std::string many = Waypoints(kMany);
  const std::string few = Waypoints(kFew);
  // As many small imports as make one large one, so that both halves of a pair last as long.
  const auto few_times = [&] {
    double seconds = 0;
    for (int i = 0; i < kMany / kFew; ++i) seconds += SecondsToImportWaypoints(few, kFew);
    // The mean of ten imports, so that the ratio sets one import of 20,000 points against one of
    // 2,000.
    return seconds / (kMany / kFew);
  };
  return MeasuredRatio([&] { return SecondsToImportWaypoints(many, kMany); }, few_times);
}

const Figure kImport("import_gpx", 0.5, MeasureImport);
const Figure kExport("export_gpx", 0.5, MeasureExport);
// Ten times the points cost about ten times as much if the growth is linear, and a hundred times
// if it is quadratic; 15 lets only the first pass.
const Figure kGrowth("import_growth", 15, MeasureImportGrowth);

}  // namespace
}  // namespace wexa::bench
