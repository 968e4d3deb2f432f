#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/line_read.h"
#include "gps/nmea_sentence.h"
#include "gps/nmea_state.h"
#include "gps/nmea_talker.h"

namespace wexa {

class BufferedFile;

// Turns the receiver's text into an NmeaState. Every operation takes `GpsDataLock` itself, so it
// must not be held around them; hold it to touch the fields directly.
class NmeaParser : public NmeaState {
 public:
  NmeaParser();

  // Takes any piece of the receiver's output. Zero bytes, which line noise brings, are passed over.
  void Feed(std::string_view chunk);

  NmeaState Snapshot() const;

  // The fixes of the seconds that the chunks fed so far have told, oldest first, each once. A
  // second whose end may still be on its way waits for the next chunk, or for a pause.
  std::vector<GpsFix> TakeNewFixes();

  // The receiver said nothing for a while: whatever it said of the latest second is all.
  void ReceiverPaused();
  // True while a second's fix waits for the end of what the receiver says of it.
  bool IsEpochOpen() const;

  // The "NMEA2|" line of the configuration. Reading says what it made of a line.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

 private:
  enum class Kind { kGga, kRmc, kVtg, kGsv, kGsa };
  static constexpr int kPositionKinds = 3;  // GGA, RMC and VTG, which come first
  static constexpr unsigned BitOf(Kind kind) { return 1U << static_cast<unsigned>(kind); }
  static constexpr unsigned kRmcBit = 1U << static_cast<unsigned>(Kind::kRmc);
  static constexpr unsigned kBothPositions = 1U << static_cast<unsigned>(Kind::kGga) | kRmcBit;

  enum class Speakers {
    kAnyTalker,
    kSatelliteTalkers,  // "$GP" and "$GN", which number the satellites as GPS does
    kGpsOnly,
  };

  // A sentence that the parser reads, by its name behind the talker. Newer receivers add fields
  // behind those that it knows, so a sentence may have more commas than `fewest_commas`.
  struct Handler {
    std::string_view name;
    int fewest_commas;
    Kind kind;
    Speakers speakers;
    void (NmeaParser::*parse)(NmeaSentence&);
  };
  static const Handler kHandlers[];
  static const Handler* FindHandler(const Talker& talker, std::string_view name, int commas);

  // What the receiver said of one second. It ends where a sentence of a kind that it has already
  // heard comes from the same talker, or one that tells another time.
  struct Epoch {
    std::string time;    // as the first of its sentences that tells one gave it
    unsigned kinds = 0;  // bits by `Kind`
    std::array<Talker, kPositionKinds> talkers;  // of each kind heard
    bool void_status = false;                    // an RMC said that the position is not valid
    bool estimated = false;  // the GGA's is dead reckoning, or entered, or simulated
    bool pending = false;    // a valid position that is not among `new_fixes_` yet

    // Keeps the room for the time.
    void Restart();
  };

  void Dispatch(NmeaSentence& sentence);
  bool TakesPosition(Kind kind, const Talker& talker, const NmeaSentence& sentence);
  void CloseEpoch();
  bool MayHearMore() const;
  void EndChunk();
  void Release();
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
  Epoch epoch_;
  // The GGA and RMC of the second before, and their talkers; nothing until a second has ended.
  std::optional<unsigned> usual_positions_;
  std::array<Talker, kPositionKinds> usual_talkers_;
  std::vector<GpsFix> new_fixes_;
  // Of the latest run of GSA sentences: receivers of several systems send one for each.
  std::array<int, kMaxSatellites> UsedPrns{};
  int UsedPrnCount = 0;
  bool after_gsa_ = false;  // the sentence before this one was a GSA
  int NextGsvMessage = 1;
  float SignalSum = 0;
  DayStamp LastChunkTime = 0;
};

}  // namespace wexa
