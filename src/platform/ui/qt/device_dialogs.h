#pragma once

// The controls of the device's own dialogs, for whoever works them from outside.
namespace wexa {

inline constexpr int kDeviceCancelButton = 2;
inline constexpr int kBoxTextLabel = 0xFFF0;
inline constexpr int kFileNameField = 0xFFF1;

}  // namespace wexa
