#pragma once

#include <string>
#include <string_view>

// The program sees device paths: wide, separated by '\', with "\" standing for the device folder.
namespace wexa {

inline constexpr std::wstring_view kDeviceProgramFolder = L"\\Program Files\\WexaVelmora";
inline constexpr std::wstring_view kDeviceTempFolder = L"\\Temp";
inline constexpr std::wstring_view kDeviceDocumentsFolder = L"\\My Documents";

// The host folder behind "\": $WEXA_DEVICE, by default $XDG_DATA_HOME/wexavelmora.
std::string DeviceFolder();

// For start-up. Creates what is missing of the three folders above, the link "\Home", device.ini,
// and the sounds and point icons in the program folder. False when the folders cannot be made.
bool PrepareDeviceFolder();

// The host's name for a device path, whether or not it exists. '/' separates too, a relative path
// starts at "\", ".." never climbs above it, and case is ignored where the exact name is absent.
std::string ToHostPath(std::wstring_view device_path);

}  // namespace wexa
