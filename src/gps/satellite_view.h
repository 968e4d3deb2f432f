#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/drawing/offscreen_bitmap.h"
#include "core/no_value.h"
#include "core/records/line_read.h"
#include "gps/satellite_table.h"

namespace wexa {

class BufferedFile;
struct NmeaState;
struct SkyPalette;

enum class SkyViewMode { kFlat = 0, kDome = 1, kBars = 2 };

// What a draw shows besides the receiver's state.
struct SkyViewInput {
  int heading = 0;  // degrees that the view turns toward, by at most 5 a draw
  bool port_closed = false;
  bool night = false;
  std::array<int, 3> bearings{NoValue, NoValue, NoValue};  // the compass's markers, in degrees
  bool reset_activity = false;  // the GPS is deactivated or restarting: silence is no alarm
};

// The satellites as a flat sky plot, a tilted dome or signal bars; or a bare compass.
class SatelliteView {
 public:
  int ScreenSetting = 0;  // kept and saved for the owning screen
  SkyViewMode ViewMode = SkyViewMode::kFlat;
  bool CompassOnly = false;

  // In degrees. They may be written freely: the next draw brings them into range.
  int ViewHeading = 0;
  double DomeTurn = 20.0;
  double DomeTilt = 35.0;

  void SetAngles(double turn, double tilt, int heading);

  // A number beyond the last mode is the first, so that `mode + 1` cycles.
  void SetMode(int mode);

  // Draws into `area` of `target`. `receiver` is the parser's snapshot.
  void Draw(Canvas& target, const PixelRect& area, const NmeaState& receiver,
            const SkyViewInput& input);

  // The "SatDsp|" line of the configuration. Reading says what it made of a line.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

 private:
  void UpdateRotation();
  void EaseHeading(int heading);
  bool IsReceiverActive(int sentence_count, bool reset);
  void CopyTable(const NmeaState& receiver, bool port_closed);
  std::span<const SatelliteInfo> Satellites() const;
  void DrawSky(const SkyPalette& palette, int course, const SkyViewInput& input);

  OffscreenBitmap bitmap_;
  SatelliteTable TableCopy;  // the last complete cycle
  int last_sentence_count_ = -1;
  std::int64_t activity_deadline_ = 0;
};

}  // namespace wexa
