#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "core/lists/list_item.h"
#include "core/no_value.h"
#include "core/records/line_read.h"
#include "core/time/day_stamp.h"

namespace wexa {

class BufferedFile;

// Kept in the top four bits of the flag word.
enum class AlertKind : std::uint32_t {
  kProximity = 0,
  kAltitude = 0x10000000,
  kUneven = 0x20000000,
  kSpeed = 0x30000000,
  kClimbSpeed = 0x40000000,
};

enum AlertFlag : std::uint32_t {
  AlertOnTheWay = 0x1,
  AlertRising = 0x4,   // "Above", or "While going up"
  AlertFalling = 0x8,  // "Below", or "While going down"
  AlertRepeat = 0x10,
  AlertDisabled = 0x20,

  // On the drift alarm: Static Navigation is switched off while it is armed.
  DriftStaticNavOff = 0x1,
};

// The sound name that stands for the memo of the point that fired.
inline constexpr std::wstring_view kVoiceMemoSound = L"Voice memo of the point";
inline constexpr std::size_t kSoundNameSize = 256;

// A warning of the user's. Its group is the label of its kind.
class Alert : public ListItem {
 public:
  Alert();

  void UpdateGroupImage(std::uint32_t image_mode, ItemGroup& group) const override;
  int GetImageIndex(std::uint32_t image_mode) const override;

  // The name keeps 31 characters.
  void Set(std::wstring_view name, std::wstring_view sound, float threshold);
  // The same, with the threshold in the unit that is shown: metres for the distance kinds.
  void SetFromInput(std::wstring_view name, std::wstring_view sound, int value);

  void SetKind(AlertKind kind);
  AlertKind GetKind() const;
  // Turns Threshold into the unit that is shown and saved.
  float GetUnitFactor() const;

  // Starts the sound, a file of `folder` or the given memo, cutting off any other.
  bool PlaySound(std::wstring_view folder, std::wstring_view memo_path = {}) const;

  // An "Alert|" line. Reading does not set the kind's label.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

  float LowMark = NoValue;   // km: the previous altitude, or the lowest since the last firing
  float HighMark = NoValue;  // km: the highest altitude since the last firing
  Flags<AlertFlag> AlertFlags;
  DayStamp NextSoundTime = 0;     // silent until then
  float Threshold = 0.2f;         // km; km/h for speed; m/min for climb speed
  std::wstring Sound = L"Son 1";  // a .wav of the program folder, without extension; empty: none
};

}  // namespace wexa
