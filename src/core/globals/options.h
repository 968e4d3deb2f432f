#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/flags.h"

namespace wexa {

enum OptionFlag : std::uint32_t {
  TurnOffBySystem = 0x1,
  BacklightBySystem = 0x2,
  ScreenOnByKey = 0x4,
  ScreenOnByTap = 0x8,
  StaticNavFunctions = 0x10,
  PlayVoiceMemo = 0x20,
  ExtendedFileSelection = 0x40,
  OldSavingFormat = 0x80,  // points and tracks are saved as text
  AlternativeKeyboard = 0x200,
  AddressSearchCostAccepted = 0x400,
  InternetMapsCostAccepted = 0x800,
};

inline constexpr std::uint32_t kDefaultOptionFlags = ScreenOnByKey | ScreenOnByTap | PlayVoiceMemo;
inline constexpr std::wstring_view kDefaultRecordsFolder = L"\\My Documents\\WexaGPSRecords";

// Saved with the configuration.
inline AtomicFlags<OptionFlag> OptionFlags{static_cast<OptionFlag>(kDefaultOptionFlags)};

// The folder of the voice memos, saved as "RecorderPath|". UI thread only.
inline std::wstring RecordsFolder{kDefaultRecordsFolder};

}  // namespace wexa
