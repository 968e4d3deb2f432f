#include "gps/nmea_parser.h"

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

void NmeaParser::Feed(std::string_view chunk) {
  chunk = chunk.substr(0, chunk.find('\0'));
  if (chunk.empty()) return;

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

  if (identifier == "$GPGGA" && commas == 14) {
    ParseGga(sentence);
  } else if (identifier == "$GPRMC" && (commas == 11 || commas == 12)) {
    ParseRmc(sentence);
  } else if (identifier == "$GPVTG" && (commas == 8 || commas == 9)) {
    ParseVtg(sentence);
  } else if (identifier == "$GPGSV") {
    ParseGsv(sentence);
  } else if (identifier == "$GPGSA" && (commas == 17 || commas == 18)) {
    ParseGsa(sentence);
  } else if (identifier.starts_with("$PSRFTXT")) {
    ParsePsrfText(identifier, sentence);
  }
  if (identifier.starts_with("$G") || identifier.starts_with("$PS")) ++SentenceCount;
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
