#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gps/nmea_sentence.h"
#include "gps/nmea_state.h"

namespace wexa {

class BufferedFile;

// Turns the receiver's text into an NmeaState. Every operation takes `GpsDataLock` itself, so it
// must not be held around them; hold it to touch the fields directly.
class NmeaParser : public NmeaState {
 public:
  // Takes any piece of the receiver's output, up to its first zero byte.
  void Feed(std::string_view chunk);

  NmeaState Snapshot() const;

  // The current fix when `PositionValid` and `NewFix` are set; clears `NewFix`.
  std::optional<GpsFix> TakeNewFix();

  // The "NMEA2|" line of the configuration. Reading gives true when the line was that record.
  void WriteRecord(BufferedFile& file) const;
  bool ReadRecord(std::string_view line);

 private:
  void Dispatch(NmeaSentence& sentence);
  void ForgetReceiver();

  void ParseGga(NmeaSentence& sentence);
  void ParseRmc(NmeaSentence& sentence);
  void ParseVtg(NmeaSentence& sentence);
  void ParseGsv(NmeaSentence& sentence);
  void ParseGsa(NmeaSentence& sentence);
  void ParsePsrfText(std::string_view identifier, NmeaSentence& sentence);

  void SetFixValid(bool valid);
  void TakePosition(std::optional<double> latitude, std::optional<double> longitude, bool is_void);
  void TakeClockField(std::string_view field, std::string& text, NmeaFlag done,
                      void (*set_clock)(std::string_view));
  void TakeAltitude(float altitude, std::optional<float> separation);
  void TakeSpeed(std::optional<float> knots);
  void TakeCourse(std::optional<float> degrees);
  void TakeSatellite(int prn, NmeaSentence& sentence);
  void ClearSatellites();

  template <typename Value, typename NewValue>
  void StoreShown(Value& shown, const NewValue& value);

  SentenceSplitter splitter_;
  std::array<int, 12> UsedPrns{};
  int NextGsvMessage = 1;
  float SignalSum = 0;
  DayStamp LastChunkTime = 0;
};

}  // namespace wexa
