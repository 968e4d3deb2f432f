#pragma once

#include <string_view>

// What the view's record lines begin with. Most go on with the record of the item they store.
namespace wexa {

inline constexpr std::string_view kStatusTag = "DIZEvi|Status4|";
inline constexpr std::string_view kNavigationStatusTag = "DIZEvi|NavStatus3|";
inline constexpr std::string_view kViewAlertTag = "DIZEvi|Alert|";
inline constexpr std::string_view kViewDriftAlarmTag = "DIZEvi|DAlert|";
inline constexpr std::string_view kViewMapTag = "DIZEvi|Bmp|";
inline constexpr std::string_view kViewPointTag = "DIZEvi|Coord|";  // no longer written
inline constexpr std::string_view kRoutePointTag = "DIZEvi|NavPoint|";
inline constexpr std::string_view kViewTrackPointTag = "DIZEvi|Trace|";

}  // namespace wexa
