/*
 * Builds the demo's stored data by filling the program's own objects in this process and saving
 * them. The device folder and its ini file come first, then the objects, then map, landmarks, live
 * track and settings go into the main view, and saving comes last. Map corners, landmarks and
 * track all pass through the landscape's conversion from metres to degrees, which is what makes
 * them line up.
 */
#include "demo/demo_device.h"

#include "app/lifecycle.h"
#include "app/services.h"
#include "app/storage/program_data.h"
#include "app/storage/track_files.h"
#include "core/text/format.h"
#include "demo/lake_walk.h"
#include "demo/landscape.h"
#include "platform/gfx/picture.h"
#include "platform/system/device_folder.h"
#include "platform/system/device_settings.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"

namespace wexa::demo {
namespace {

constexpr std::wstring_view kMapFolder = L"\\My Documents\\Maps";
constexpr std::wstring_view kMapFile = L"\\My Documents\\Maps\\Lake Velmora.png";
constexpr ColourWord kWideMagenta = 0x200 | 13;

// Takes -1 or 1 on each axis: Corner(-1, 1) is 1500 m west and 1500 m north of the middle, the
// north-west corner of the map.
LatLon Corner(int east, int north) {
  const Spot spot{east * kMapSideMetres / 2, north * kMapSideMetres / 2};
  return {LatitudeOf(spot), LongitudeOf(spot)};
}

bool AddMap(MapView& view, const Bitmap& picture) {
  if (!CreateFolders(kMapFolder) || !WriteWholeFile(kMapFile, EncodePng(picture))) {
    return false;
  }
  const MapEditLock lock(view.Maps);
  view.Maps.AddMap()->Configure(
      {.Path = std::wstring(kMapFile),
       .Corners = {Corner(-1, 1), Corner(1, 1), Corner(-1, -1), Corner(1, -1)},
       .MapFlags = MapEnabled});
  return true;
}

void AddLandmarks(MapView& view) {
  for (const Landmark& landmark : Landmarks()) {
    Point point(landmark.name, L"Lake walk", LatitudeOf(landmark.spot), LongitudeOf(landmark.spot));
    point.SetIconName(landmark.icon);
    point.Flags.Set(PointHideGroup);
    point.Flags.Set(PointHideName);
    point.SetDisplayMode(PointDisplayMode::kDisplayed);
    view.MergePoint(point, MergeMode::kAlwaysAdd);
  }
}

// The map at its own scale under the walker, whose track goes on without a question.
void ChooseSettings(MapView& view) {
  view.SetManualZoom();
  view.ModeFlags.Set(ModeZoomToMap);
  view.ModeFlags.Clear(ModeDeleteTrackAsk);
  view.DisplayFlags.Clear(DisplayAltitudeGraph);
  view.SetDisplayField(DisplayPanelMode, kPanelMotion);
  // Last() is dereferenced, so the live track must already hold a fix: AddWalkSoFar has to run
  // before this.
  view.SetCentre(PositionOf(*view.LiveTrack().Last()));
  // Port 1 matches the COM1 entry that FurnishDevice writes with the receiver's path.
  ReceiverPort.PortNumber = 1;
  ReceiverPort.ReadRateIndex = ReceiverPort.CommandRateIndex = *FindBaudRateIndex(38400);
  ReceiverPort.GpsPortFlags.Clear(GpsDeactivated);
}

}  // namespace

bool FurnishDevice(const std::string& receiver_path, const Bitmap& map) {
  if (!PrepareDeviceFolder() ||
      !WriteWholeFile(kDeviceIniPath, Sprintf("[ports]\nCOM1 = %s\n", receiver_path))) {
    return false;
  }
  const DeviceSettings defaults;
  const RunObjects objects({0, 0, defaults.screen_width, defaults.screen_height});
  LoadStartupData();
  if (!AddMap(*MainMapView, map)) return false;
  AddLandmarks(*MainMapView);
  MainMapView->Tracks.NewPointStyle = kWideMagenta;
  // Records seconds 0 to 599 of the walk. The receiver is later given the same walk with a head
  // start of kHeadStartSeconds, so it goes on at second 600 where this track stops.
  AddWalkSoFar(*MainMapView, LakeWalk(0), kHeadStartSeconds);
  ChooseSettings(*MainMapView);
  SaveModifiedData(SaveScope::kEverything);
  return SaveTrackLayer(kLiveLayer);
}

void AddWalkSoFar(MapView& view, const Walk& walk, int seconds) {
  // Times are in days, hence the division: with 600 seconds the first fix is stamped ten minutes
  // before now.
  const DayStamp start = GetRunTimeDays() - seconds / kSecondsPerDay;
  for (int second = 0; second < seconds; ++second) {
    const SimulatedFix fix = walk(second);
    view.AddLiveFix({.Latitude = fix.latitude,
                     .Longitude = fix.longitude,
                     .Speed = static_cast<float>(fix.speed),
                     .Altitude = static_cast<float>(fix.altitude),
                     .Course = static_cast<int>(fix.course),
                     .Signal = 50,
                     .Time = start + second / kSecondsPerDay});
  }
}

}  // namespace wexa::demo
