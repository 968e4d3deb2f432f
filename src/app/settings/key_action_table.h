#pragma once

#include <array>
#include <cstddef>

namespace wexa {

// What a key can do. The numbers are those of the configuration file.
enum class KeyAction {
  kDoNothing = 0,
  kFavourites1,
  kFavourites2,
  kMainMenu,
  kQuickSetup,
  kAdvancedSetup,
  kTools,
  kListPoints,
  kListMaps,
  kRoute,
  kTrack = 10,
  kDashboard1,
  kDashboard2,
  kNavigationDashboard,
  kNavigationDashboardIfNavigating,
  kSatellites,
  kAddImmediatePoint,
  kAddPoint,
  kAddVoicePoint,
  kAddPointAtCentre,
  kToggleRecording = 20,
  kCycleZoomMode,
  kChangeTrackColour,
  kToggleGps,
  kToggleTurningView,
  kZoomIn,
  kZoomOut,
  kTurnRight,
  kTurnLeft,
  kTurnNorthUp,
  kShowPointNames = 30,
  kNextTrackPoint,
  kPreviousTrackPoint,
  kNextRoutePoint,
  kPreviousRoutePoint,
  kShiftRight,
  kShiftLeft,
  kShiftUp,
  kShiftDown,
  kTurnDisplayOff,
  kDeleteTrack = 40,
  kToggleInternetMaps,
};
inline constexpr int kKeyActionCount = 42;

// The entries that actions can be assigned to, in the order of the configuration file.
enum class ActionKey {
  kOk,
  kUp,
  kDown,
  kLeft,
  kRight,
  kFavourites1,
  kFavourites2,
  kBatteryGauge,
  kReceptionGauge,
};
inline constexpr int kActionKeyCount = 9;

// A key tries its actions in turn until one of them is available.
inline constexpr int kChainLength = 5;
using KeyActionChain = std::array<KeyAction, kChainLength>;

struct KeyActionChains {
  constexpr KeyActionChain& operator[](ActionKey key) {
    return chains[static_cast<std::size_t>(key)];
  }
  bool operator==(const KeyActionChains&) const = default;

  std::array<KeyActionChain, kActionKeyCount> chains{};
};

constexpr KeyActionChains DefaultKeyActions() {
  using enum KeyAction;
  KeyActionChains table;
  table[ActionKey::kOk] = {kMainMenu};
  table[ActionKey::kUp] = {kNavigationDashboardIfNavigating, kAddPointAtCentre, kAddImmediatePoint};
  table[ActionKey::kDown] = {kQuickSetup};
  table[ActionKey::kLeft] = {kPreviousRoutePoint, kTurnLeft, kPreviousTrackPoint, kZoomOut};
  table[ActionKey::kRight] = {kNextRoutePoint, kTurnRight, kNextTrackPoint, kZoomIn};
  table[ActionKey::kFavourites1] = {kMainMenu, kRoute, kAdvancedSetup, kTools};
  table[ActionKey::kBatteryGauge] = {kFavourites1};
  table[ActionKey::kReceptionGauge] = {kSatellites};
  return table;
}

// KeyActionTable[ActionKey::kOk][slot]
inline KeyActionChains KeyActionTable = DefaultKeyActions();

}  // namespace wexa
