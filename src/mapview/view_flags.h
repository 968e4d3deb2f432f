#pragma once

#include <cstdint>

namespace wexa {

// Track, zoom and route modes. Saved with the view's state.
enum ModeFlag : std::uint32_t {
  // "Delete track:" is "Never" when none of the first two nor ModeArchiveTrack is set.
  ModeDeleteTrackAutomatic = 0x1,  // the first fix clears a live track older than two hours
  ModeDeleteTrackAsk = 0x2,        // at start, ask whether to continue the previous track
  ModeRecording = 0x4,             // fixes go to the live track and the crash journal
  ModeTrailingTrack = 0x8,         // the live track stays shorter than TrailingTrackLength
  ModeJoinFarPoints = 0x10,        // gaps are ignored when summing and drawing
  ModeZoomToMap = 0x20,            // in manual zoom, the scale follows the finest map
  ModeArchiveTrack = 0x40,         // at exit the live track is archived and cleared
  ModeFollowGps = 0x2000,          // manual or proportional zoom; clear means auto zoom
  ModeTrackNotInAutoZoom = 0x4000,
  ModeSpeedZoom = 0x8000,              // with ModeFollowGps: proportional zoom
  ModeNoMinDistance = 0x20000,         // no distance filter on the live track
  ModeGoToNextPoint = 0x40000,         // on arrival the next route point becomes the target
  ModeDeleteImportedPoints = 0x80000,  // route-only points are deleted with their route entry
};

// Display options. Saved with the view's state. The fields of several bits are read and written
// with MapView::GetDisplayField and MapView::SetDisplayField.
enum DisplayFlag : std::uint32_t {
  DisplayCoordinateFormat = 0x3,  // field: a CoordinateFormat
  DisplayPanelMode = 0xC,  // field: 0 or 2 coordinates, 1 speed, altitude and distance, 3 times
  DisplayNautical = 0x10,
  DisplayGrid = 0x20,
  DisplayMovingDirection = 0x40,
  DisplayAltitudeGraph = 0x80,
  DisplayFullScreen = 0x100,
  DisplayNight = 0x200,
  DisplayTurningView = 0x400,
  DisplayLimitPoints = 0x800,
  DisplayImperial = 0x1000,  // takes precedence over DisplayNautical
  DisplayWayLines = 0x4000,
  DisplayMoveWithMaps = 0x8000,
  DisplaySmoothRotate = 0x10000,
  DisplaySmoothZoom = 0x40000,
  DisplayNightMapStyle = 0x18000000,  // field: the maps' colour mode at night
  DisplayAutoZoomLimit = 0xE0000000,  // field: an index into AutoZoomLimitFactors
};

// How far auto zoom may magnify the finest map. The first entry, "No", sets no limit.
inline constexpr float AutoZoomLimitFactors[] = {-1.0f, 1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 3.0f};
inline constexpr int kDefaultAutoZoomLimit = 1;

// Run-time state of the view. Never saved.
enum ViewStateFlag : std::uint32_t {
  ViewDragZoom = 0x1,    // drags zoom instead of panning
  ViewFitPressed = 0x4,  // the fit button is shown pressed
  ViewPanning = 0x10,    // the view is detached from the GPS point
  ViewReplay = 0x20,     // the view is centred on the replay cursor
  ViewSelection = 0x40,  // the selection cursor is shown
  ViewPanelHidden = 0x80,
  ViewButtonsHidden = 0x100,
  ViewFullLabels = 0x200,
  ViewPortOpen = 0x800,
  ViewDriftAlarm = 0x2000,  // the drift alarm is armed
};

}  // namespace wexa
