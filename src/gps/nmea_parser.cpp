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
// GPS receivers talk as "$GP", those of several satellite systems as "$GN".
constexpr std::string_view kTalkers[] = {"$GP", "$GN"};

constexpr NmeaFlag kReceiverFlags[] = {PositionValid, SatellitesComplete, NewFix, ClockTimeSet,
                                       DataGap,       ClockDateSet};

}  // namespace

const NmeaParser::Handler NmeaParser::kHandlers[] = {
    {"GGA", 13, true, &NmeaParser::ParseGga},
    {"RMC", 11, true, &NmeaParser::ParseRmc},
    {"VTG", 8, true, &NmeaParser::ParseVtg},
    {"GSV", 1, false, &NmeaParser::ParseGsv},  // other systems' satellites are not drawn
    {"GSA", 17, true, &NmeaParser::ParseGsa},
};

void NmeaParser::Feed(std::string_view chunk) {
  if (chunk.find_first_not_of('\0') == chunk.npos) return;

  const std::lock_guard lock(GpsDataLock);
  const double silence = std::round((GetLocalTimeDays() - LastChunkTime) * kSecondsPerDay);
  NmeaFlags.Clear(DataChanged);
  NmeaFlags.Set(DataGap, silence > kLongestSilenceSeconds);
  while (auto sentence = splitter_.NextSentence(chunk)) Dispatch(*sentence);
  // Read afterwards, so that setting the clock from this chunk is not taken for a silence.
  LastChunkTime = GetLocalTimeDays();
}

void NmeaParser::Dispatch(NmeaSentence& sentence) {
  const int commas = sentence.CommaCount();
  const std::string_view identifier = sentence.NextField();
  if (commas == 0) {
    if (identifier == kPortClosedIdentifier) ForgetReceiver();
    return;
  }

  const Handler* handler = FindHandler(identifier, commas);
  if (handler != nullptr) {
    (this->*handler->parse)(sentence);
  } else if (identifier.starts_with("$PSRFTXT")) {
    ParsePsrfText(identifier, sentence);
  }
  after_gsa_ = handler != nullptr && handler->parse == &NmeaParser::ParseGsa;
  if (identifier.starts_with("$G") || identifier.starts_with("$PS")) ++SentenceCount;
}

const NmeaParser::Handler* NmeaParser::FindHandler(std::string_view identifier, int commas) {
  const auto* talker = std::ranges::find_if(
      kTalkers, [&](std::string_view known) { return identifier.starts_with(known); });
  if (talker == std::end(kTalkers)) return nullptr;
  identifier.remove_prefix(talker->size());
  for (const Handler& handler : kHandlers) {
    const bool spoken = handler.any_talker || talker == std::begin(kTalkers);
    if (identifier == handler.name && commas >= handler.fewest_commas && spoken) return &handler;
  }
  return nullptr;
}

void NmeaParser::ForgetReceiver() {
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

std::optional<GpsFix> NmeaParser::TakeNewFix() {
  const std::lock_guard lock(GpsDataLock);
  if (!NmeaFlags.Has(PositionValid) || !NmeaFlags.Has(NewFix)) return std::nullopt;
  NmeaFlags.Clear(NewFix);
  return CurrentFix;
}

void NmeaParser::WriteRecord(BufferedFile& file) const {
  const NmeaState state = Snapshot();
  file.WriteText(Sprintf("NMEA2|%d|%0.1f|\n", state.NmeaFlags.Stored(), state.GeoidSeparation));
}

bool NmeaParser::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "NMEA2|");
  if (!fields) return false;
  const std::lock_guard lock(GpsDataLock);
  ReadRecordFields(*fields, kRecordSeparator, NmeaFlags, GeoidSeparation);
  ForgetReceiver();
  return true;
}

}  // namespace wexa
