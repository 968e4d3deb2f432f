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
  // Takes any piece of the receiver's output. Zero bytes, which line noise brings, are passed over.
  void Feed(std::string_view chunk);

  NmeaState Snapshot() const;

  // The current fix when `PositionValid` and `NewFix` are set; clears `NewFix`.
  std::optional<GpsFix> TakeNewFix();

  // The "NMEA2|" line of the configuration. Reading gives true when the line was that record.
  void WriteRecord(BufferedFile& file) const;
  bool ReadRecord(std::string_view line);

 private:
  // A sentence that the parser reads, by its name behind the talker. Newer receivers add fields
  // behind those that it knows, so a sentence may have more commas than `fewest_commas`.
  struct Handler {
    std::string_view name;
    int fewest_commas;
    bool any_talker;  // else only "$GP"
    void (NmeaParser::*parse)(NmeaSentence&);
  };
  static const Handler kHandlers[];
  static const Handler* FindHandler(std::string_view identifier, int commas);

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
  // Of the latest run of GSA sentences: receivers of several systems send one for each.
  std::array<int, kMaxSatellites> UsedPrns{};
  int UsedPrnCount = 0;
  bool after_gsa_ = false;  // the sentence before this one was a GSA
  int NextGsvMessage = 1;
  float SignalSum = 0;
  DayStamp LastChunkTime = 0;
};

}  // namespace wexa
