/*
 * Drives the program through ordinary work without a user. The constructor puts shared state back
 * to its start, Walk, AddPointsAndRoute and AddMap supply data, and Use paints and then runs one
 * group of actions on whatever is there. The steps work on MainMapView and other globals rather
 * than on data of the session, so two sessions at once would disturb each other.
 */
#include "harness/session.h"

#include <thread>

#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/services.h"
#include "app/settings/folders.h"
#include "app/storage/program_data.h"
#include "app/storage/shell_records.h"
#include "app/storage/track_file_name.h"
#include "app/storage/track_session.h"
#include "core/globals/state_flags.h"
#include "harness/fuzz_target.h"
#include "platform/gfx/canvas.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

constexpr double kLatitude = 45;
constexpr double kLongitude = 6;
constexpr double kStep = 1e-4;  // degrees

// Picks the map for the centre and scale that the view has now, so the view must be up to date
// before the call. The loop then waits until no map is loading, or the picture could be drawn
// without it.
void LoadBestMap(MapView& view) {
  view.Maps.LoadBestMap(view.Transform.CentreLatitudeDegrees, view.Transform.CentreLongitudeDegrees,
                        view.GetEffectiveScale());
  while (view.Maps.AnyMapLoading()) std::this_thread::yield();
}

}  // namespace

Session::Session() {
  // The members are built before this body, which already needs MainMapView and the folder names.
  // Both folders are emptied, so program files meant for a target must be written after the
  // session is made.
  for (const std::wstring& folder : {MainMapView->ProgramFolder, ProgramTempFolder}) {
    RemoveFolderTree(folder);
    CreateFolders(folder);
  }
  // These globals last longer than a session. What one input left in them would otherwise reach
  // the next.
  StateFlags.Assign(0);
  MapLoadPromptFlags.Assign(0);
  ReceiverParser = {};
  MainExportSettings = {};
  ResetShellSettings();
  // Turns on parts of the display that can be switched, so that Paint has them to draw.
  for (const DisplayFlag flag : {DisplayGrid, DisplayMovingDirection, DisplayAltitudeGraph,
                                 DisplayWayLines, DisplayTurningView}) {
    MainMapView->DisplayFlags.Set(flag);
  }
}

void Session::Walk(int fixes) {
  // The count goes on from one call to the next, so a second walk continues the track: Walk(3)
  // makes fixes 0 to 2, and Walk(2) after it makes 3 and 4.
  for (const int end = fixes_ + fixes; fixes_ < end; ++fixes_) {
    // The clock must move before the fix is made, because the fix takes its time from it. Fixes
    // are thus five seconds apart.
    FuzzClock().Advance(5000);
    // The longitude runs through 6, 6.0001 and 6.0002 and starts again, so the track zigzags
    // north. Fix 4 lies at 45.0004, 6.0001 and 512 high.
    const GpsFix fix{.Latitude = kLatitude + kStep * fixes_,
                     .Longitude = kLongitude + kStep * (fixes_ % 3),
                     .Speed = 9,
                     .Altitude = static_cast<float>(500 + 3 * fixes_),
                     .Course = 20,
                     .Signal = 40,
                     .Time = GetLocalTimeDays()};
    MainMapView->ApplyFix(fix);
    MainMapView->AddLiveFix(fix);
  }
}

void Session::AddPointsAndRoute() {
  MapView& view = *MainMapView;
  Alert alert;
  alert.SetFromInput(L"Near", L"", 400);
  // The alert is added first, as both points below refer to it by name.
  view.AddOrUpdateAlert(alert);
  // The points lie 3 and 20 steps north of the start, at 45.0003 and 45.002, on the way that a
  // longer walk takes.
  for (const int steps : {3, 20}) {
    Point point(steps == 3 ? L"Bridge" : L"Col", L"Walk", kLatitude + kStep * steps, kLongitude);
    point.SetComment(L"Water\nand shade");
    point.SetAlertName(alert.Name);
    point.Flags.Set(PointShowCourseDistance);
    view.AddToRoute(view.MergePoint(point, MergeMode::kAlwaysAdd));
  }
}

void Session::AddMap(const std::wstring& image_path) {
  // Thirty steps each way give 44.997 to 45.003 north, which holds both points of
  // AddPointsAndRoute and the first 31 fixes of a walk.
  constexpr double kReach = 30 * kStep;
  const double north = kLatitude + kReach, south = kLatitude - kReach;
  const double west = kLongitude - kReach, east = kLongitude + kReach;
  MainMapView->Maps.AddMap()->Configure(
      {.Path = image_path,
       .Corners = {{{north, west}, {north, east}, {south, west}, {south, east}}},
       .MapFlags = MapEnabled});
}

void Session::Paint() {
  MapView& view = *MainMapView;
  view.UpdateView(kClient);
  // Jumps to the final zoom and rotation at once, since no later frames follow to finish an
  // animation. It comes before the map is chosen, which depends on the scale.
  view.AnimateZoomAndRotation(/*jump=*/true);
  LoadBestMap(view);
  Canvas canvas(screen_);
  // The second update lets the view take account of the map that has just been loaded.
  view.UpdateView(kClient);
  view.Paint(canvas, kClient, view.StatusMessage, /*render_maps=*/true);
  // The next Paint of the same session then draws another panel.
  view.CyclePanelMode();
}

void Session::Report() {
  MapView& view = *MainMapView;
  view.ComputeStatistics();
  // The name is not used. The call just runs the naming code over the track as it stands.
  BuildTrackFileName(view.LiveTrack().Section(), L"\\");
  view.SortPointsByDistance();
  Canvas canvas(screen_);
  using enum GraphSeries;
  // Between them the two graphs draw seven series, the plain ones by distance and the smoothed
  // ones by time at double zoom.
  for (const GraphChoice& choice :
       {GraphChoice{false, {kAltitude, kSpeed, kSignal, kClimbRate}},
        GraphChoice{true, {kSmoothedSpeed, kSmoothedAltitude, kSmoothedSignal}}}) {
    GraphPosition position{.Cursor = 1, .Zoom = choice.ByTime ? 2.0f : 1.0f};
    view.DrawTrackGraph(&canvas, kClient, choice, position);
  }
}

void Session::Navigate() {
  MapView& view = *MainMapView;
  view.MergePoint(Point(L"Here", L"", kLatitude, kLongitude), MergeMode::kReuseEqual);
  view.ViewState.Set(ViewDriftAlarm);
  view.NavigateTo(0);
  // Two more fixes arrive while navigation is on, and the Paint after them draws it under way.
  Walk(2);
  Paint();
  view.ComputeStatistics();
  view.NextRoutePoint(WithSound::kNo);
  view.ZoomToFit(FitMode::kWholeRoute);
  view.HitTestPoint(kClient.Centre());
  view.StopNavigation(WithSound::kNo);
}

void Session::ReplayAndEdit() {
  MapView& view = *MainMapView;
  view.SetReplayCursorAtNumber(0);
  view.SetSelectionCursor();
  view.OnDrag(kClient, 1, NoValue);
  view.OnDrag(kClient, 30, -30);
  view.SetCoordinateFormat(CoordinateFormat::kUtm);
  // Paints with the replay cursor and the selection in place, before CutSelection changes the
  // track. The Paint at the end draws the result of the edits.
  Paint();
  view.CutSelection();
  view.RecomputeTrackAverages();
  view.LiveTrack().Thin(3);
  view.StartManualPan();
  view.OnDrag(kClient, -30, 30);
  view.ZoomToFit(FitMode::kScaleAndCentre);
  Paint();
}

void Session::SaveAndExport() {
  // Each format goes to the same path and replaces the one before. The returned text is dropped
  // here, as only the writing matters.
  for (const auto format : {kExportKml, kExportGpx, kExportText, kExportNmea, kExportCsv}) {
    Export(format);
  }
  SaveModifiedData(SaveScope::kEverything);
  SaveTracksAtExit();
}

void Session::Use(std::string_view input) {
  // The hash of the input picks the entry, so no byte of it is spent on the choice. A hash of 10
  // gives 10 % 4 = 2, which is ReplayAndEdit.
  constexpr void (Session::*kUses[])() = {&Session::Report, &Session::Navigate,
                                          &Session::ReplayAndEdit, &Session::SaveAndExport};
  Paint();
  (this->*kUses[std::hash<std::string_view>()(input) % std::size(kUses)])();
}

std::string Session::Export(ExportFormat format) {
  constexpr wchar_t kPath[] = L"\\export";
  // Sets the global export settings and leaves them changed. What is exported comes from the
  // globals too, so a session with its data must be alive although the method is static.
  MainExportSettings.FormatRow = format;
  MainExportSettings.PointSelection = kSelectAll;
  MainExportSettings.ContentFlags = {ExportStatistics, ExportTrackLine, ExportPoints,
                                     ExportTimesUtc};
  ExportSelection(kPath);
  return FuzzDevice().Read(kPath);
}

std::string Session::ReadProgramFile(std::wstring_view name) {
  return FuzzDevice().Read(ProgramFile(name));
}

void Session::WriteProgramFile(std::wstring_view name, std::string_view bytes) {
  FuzzDevice().Write(ProgramFile(name), bytes);
}

}  // namespace wexa
