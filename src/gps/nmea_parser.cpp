#include "gps/nmea_parser.h"

#include <algorithm>
#include <cmath>

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"

namespace wexa {
namespace {

constexpr double kLongestSilenceSeconds = 60;
constexpr std::string_view kBaudRateLabel = "Baud rate";

constexpr NmeaFlag kReceiverFlags[] = {PositionValid, SatellitesComplete, NewFix, ClockTimeSet,
                                       DataGap,       ClockDateSet};

}  // namespace

const NmeaParser::Handler NmeaParser::kHandlers[] = {
    {"GGA", 13, Kind::kGga, Speakers::kAnyTalker, &NmeaParser::ParseGga},
    {"RMC", 11, Kind::kRmc, Speakers::kAnyTalker, &NmeaParser::ParseRmc},
    {"VTG", 8, Kind::kVtg, Speakers::kAnyTalker, &NmeaParser::ParseVtg},
    // Only GPS satellites are drawn.
    {"GSV", 1, Kind::kGsv, Speakers::kGpsOnly, &NmeaParser::ParseGsv},
    {"GSA", 17, Kind::kGsa, Speakers::kSatelliteTalkers, &NmeaParser::ParseGsa},
};

void NmeaParser::Feed(std::string_view chunk) {
  if (chunk.find_first_not_of('\0') == chunk.npos) return;

  const std::lock_guard lock(GpsDataLock);
  const double silence = std::round((GetRunTimeDays() - LastChunkTime) * kSecondsPerDay);
  NmeaFlags.Clear(DataChanged);
  NmeaFlags.Set(DataGap, silence > kLongestSilenceSeconds);
  // The marker is no word from the receiver: while no port is open, the receiver is silent.
  const bool from_receiver = chunk != kPortClosedMarker;
  while (auto sentence = splitter_.NextSentence(chunk)) Dispatch(*sentence);
  EndChunk();
  if (!from_receiver) return;
  // Read afterwards, so that setting the clock from this chunk is not taken for a silence.
  LastChunkTime = GetRunTimeDays();
}

void NmeaParser::Dispatch(NmeaSentence& sentence) {
  const int commas = sentence.CommaCount();
  const std::string_view identifier = sentence.NextField();
  if (commas == 0) {
    if (identifier == kPortClosedIdentifier) ForgetReceiver();
    return;
  }

  const std::optional<Talker> talker = TalkerOf(identifier);
  const Handler* handler = talker ? FindHandler(*talker, identifier.substr(3), commas) : nullptr;
  if (handler != nullptr) {
    if (TakesPosition(handler->kind, *talker, sentence)) (this->*handler->parse)(sentence);
  } else if (identifier.starts_with("$PSRFTXT")) {
    ParsePsrfText(identifier, sentence);
  }
  after_gsa_ = handler != nullptr && handler->kind == Kind::kGsa;
  if (handler != nullptr || identifier.starts_with("$G") || identifier.starts_with("$PS")) {
    ++SentenceCount;
  }
}

const NmeaParser::Handler* NmeaParser::FindHandler(const Talker& talker, std::string_view name,
                                                   int commas) {
  for (const Handler& handler : kHandlers) {
    const bool spoken =
        handler.speakers == Speakers::kAnyTalker || talker.kind == TalkerKind::kGps ||
        (handler.speakers == Speakers::kSatelliteTalkers && talker.kind == TalkerKind::kCombined);
    if (name == handler.name && commas >= handler.fewest_commas && spoken) return &handler;
  }
  return nullptr;
}

// A second that it was telling of when the port closed is taken as it stands.
void NmeaParser::ForgetReceiver() {
  CloseEpoch();
  for (const NmeaFlag flag : kReceiverFlags) NmeaFlags.Clear(flag);
}

// Some receivers leave out the comma between the identifier and the text.
void NmeaParser::ParsePsrfText(std::string_view identifier, NmeaSentence& sentence) {
  if (identifier != "$PSRFTXTBaud rate" && sentence.NextField() != kBaudRateLabel) return;
  if (const std::optional<int> baud = sentence.NextInt()) {
    ReceiverBaud = *baud;
  } else {
    ClearSatellites();
  }
}

NmeaState NmeaParser::Snapshot() const {
  const std::lock_guard lock(GpsDataLock);
  return static_cast<const NmeaState&>(*this);
}

void NmeaParser::WriteRecord(BufferedFile& file) const {
  const NmeaState state = Snapshot();
  file.WriteText(Sprintf("NMEA2|%d|%0.1f|\n", state.NmeaFlags.Stored(), state.GeoidSeparation));
}

LineRead NmeaParser::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "NMEA2|");
  if (!fields) return LineRead::kNotMine;
  const std::lock_guard lock(GpsDataLock);
  const FieldsRead read = ReadRecordFields(*fields, kRecordSeparator, NmeaFlags, GeoidSeparation);
  ForgetReceiver();
  return read.verdict;
}

}  // namespace wexa
