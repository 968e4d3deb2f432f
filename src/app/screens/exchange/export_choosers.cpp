/*
 * Checks whether there is anything to export, proposes a file name and opens the save chooser.
 * PrepareExport returns either a name or a refusal, and ChooseExportFile passes it to the chooser
 * or to RefuseToSave. A route export needs no such preparation and is named after the two ends of
 * the route. Both ways meet in ChooseFileNamed, which takes the file type from the format row in
 * MainExportSettings.
 */
#include "app/screens/exchange/export_choosers.h"

#include <algorithm>

#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/screens/exchange/data_choosers.h"
#include "app/screens/framework/files/file_choosers.h"
#include "app/settings/folders.h"
#include "app/storage/path_buffer.h"
#include "app/storage/track_file_lock.h"
#include "app/storage/track_file_name.h"
#include "core/files/paths.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

// What was asked for, less what the format cannot carry.
Flags<ExportContentFlags> EffectiveContent(const ExportSettings& settings) {
  const FileFormatInfo& format = ExportFormatTable[settings.FormatRow];
  Flags<ExportContentFlags> content = settings.ContentFlags;
  if (!format.Carries(FormatContent::kPoints)) content.Clear(ExportPoints);
  if (!format.Carries(FormatContent::kTracks)) content.Clear(ExportTrackLine);
  // Decided by the row and not by Carries: statistics remain only for KML and text.
  if (settings.FormatRow != kExportKml && settings.FormatRow != kExportText) {
    content.Clear(ExportStatistics);
  }
  return content;
}

int MarkPoints(const ExportSettings& settings, TrackSection section) {
  const WaitCursor cursor;
  const PointState& points = MainMapView->Points;
  return settings.SelectPoints(points.PointsList.Items(), points.Gps, section);
}

std::wstring NameForPoints(const ExportSettings& settings) {
  // A group named by the filter takes precedence, so a group "Lakes" gives "Exp-Lakes" whatever
  // the kind of selection.
  if (const ItemGroup* group = MainMapView->Points.PointsList.Groups.At(settings.GroupFilter)) {
    return Sprintf(L"Exp-%s", group->Name);
  }
  if (settings.PointSelection == kSelectAll) return L"Exp-Points";
  return Sprintf(L"Exp-Points %s", kPointSelectionNames[settings.PointSelection]);
}

// A name for the file, or else why there is nothing to put into it.
struct Proposal {
  std::wstring name;
  std::wstring_view refusal;
};

Proposal PrepareExport(const ExportSettings& settings) {
  // Lives until the return, so it covers the section, the checks and the name together.
  const TrackFileLock file_lock;
  const TrackSection section = GetTrackSection();
  const Flags<ExportContentFlags> content = EffectiveContent(settings);
  // With fewer than two track points, asking for the line or the statistics refuses the whole
  // export, even if points were asked for as well.
  if (!HasTrackToSave()) {
    if (content.Has(ExportTrackLine)) return {.refusal = kNoTrackToSave};
    if (content.Has(ExportStatistics)) return {.refusal = L"No statistics to save!"};
  }
  // Checked before the track line gives its name, so line and points together are refused when no
  // point is selected.
  if (content.Has(ExportPoints) && MarkPoints(settings, section) == 0) {
    return {.refusal = L"No point to save!"};
  }
  if (content.Has(ExportTrackLine)) {
    const auto lock = MainMapView->LockTracks();
    return {.name = L"Exp-" + BuildTrackFileName(section, ExportPath)};
  }
  if (content.Has(ExportPoints) || content.Has(ExportStatistics)) {
    return {.name = NameForPoints(settings)};
  }
  return {.refusal = L"Nothing to save!"};
}

// The names of an imported route begin with a number, as in "01) ".
std::wstring ShortName(const Point& route_point) {
  constexpr std::size_t kNumberLength = 4;
  constexpr std::size_t kLongest = 10;
  // Turns "01) Harbour Bridge" into "Harbour Br". The minimum keeps substr from throwing on names
  // shorter than four characters, which give an empty text.
  return route_point.Name.substr(std::min(kNumberLength, route_point.Name.size()), kLongest);
}

bool ChooseFileNamed(std::wstring_view name) {
  const FileFormatInfo& format = ExportFormatTable[MainExportSettings.FormatRow];
  PathBuffer = WithoutSlashes(std::wstring(name));
  // The description and the pattern, each ended by '@'.
  const std::wstring filter = Sprintf(L"File %s@*.%s@", format.Name, format.Extension);
  const std::size_t end = filter.find(L'@');
  // Both views point into filter, which has to live until the chooser returns.
  const std::wstring_view description = std::wstring_view(filter).substr(0, end);
  // For "File KML@*.kml@" the first '@' is at 8 and the size is 15, so the pattern starts at 9 and
  // takes 15 - 8 - 2 = 5 characters, without the closing '@'.
  const std::wstring_view pattern =
      std::wstring_view(filter).substr(end + 1, filter.size() - end - 2);
  return ChooseSaveFile({description, pattern}, ExportPath, Sprintf(L".%s", format.Extension));
}

}  // namespace

bool ChooseExportFile() {
  const Proposal proposal = PrepareExport(MainExportSettings);
  return proposal.refusal.empty() ? ChooseFileNamed(proposal.name) : RefuseToSave(proposal.refusal);
}

bool ChooseRouteExportFile() {
  const std::vector<Point*>& route = MainMapView->Navigation.Route.Items();
  // Needed before front and back are read. A route of one point passes and has its name used
  // twice.
  if (route.empty()) return RefuseToSave(kNoRouteToSave);
  return ChooseFileNamed(
      Sprintf(L"Exp-%s-%s", ShortName(*route.front()), ShortName(*route.back())));
}

}  // namespace wexa
