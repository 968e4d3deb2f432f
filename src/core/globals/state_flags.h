#pragma once

#include <cstdint>

#include "core/flags.h"

namespace wexa {

enum StateFlag : std::uint32_t {
  PointsHintShown = 0x1,
  StatisticsHintShown = 0x2,
  WaitForFix = 0x4,    // the satellites screen closes at the first fix
  Initialising = 0x8,  // start-up data is still loading: nothing is painted
  ReturnToMap = 0x10,  // every menu screen closes
  GpsThreadRunning = 0x20,
  GpsThreadStop = 0x40,
  FastDrag = 0x100,  // paint without rendering the maps again
  MapSetupHintShown = 0x200,
  PaintPending = 0x400,
  GraphScrollReset = 0x800,
  DialogOpen = 0x1000,
  DisplayOff = 0x2000,  // the program switched the display off
  ColourPickerWithThickness = 0x4000,
  SelectionMode = 0x8000,  // a list screen serves as a chooser
  RouteHintShown = 0x10000,
  MapThreadRunning = 0x20000,
  MapsModified = 0x40000,
  ListChanged = 0x80000,
  LongPress = 0x100000,
  QuickVoicePoint = 0x200000,
  LandscapeTemplate = 0x400000,
  ConfigModified = 0x800000,
  PointsModified = 0x1000000,
  RouteModified = 0x2000000,
  JournalRestorePending = 0x4000000,
  TrackFileBusy = 0x8000000,
  TimerThreadRunning = 0x10000000,
  TimerThreadStop = 0x20000000,
  WideScreen = 0x40000000,
  GpsRestarting = 0x80000000,
};

enum StateFlag2 : std::uint32_t {
  TileThreadRunning = 0x1,
  TileThreadStop = 0x2,
  TileCacheModified = 0x4,
  AddressHintShown = 0x8,
  PowerThreadRunning = 0x10,
  PowerThreadStop = 0x20,
  AllMapsExceptInternet = 0x40,
  LiveTrackHeld = 0x80,  // start-up: the live track is not loaded yet, the journal keeps the fixes
};

// Run-time state shared by the main window, the dialogs and the threads. Never saved.
inline AtomicFlags<StateFlag> StateFlags;
inline AtomicFlags<StateFlag2> StateFlags2;

}  // namespace wexa
