// The sentences that describe the sky: GSV and GSA.
#include <algorithm>
#include <cmath>

#include "core/text/numbers.h"
#include "gps/nmea_parser.h"

namespace wexa {
namespace {

constexpr int kFieldsPerSatellite = 4;
// Since NMEA 4.10 a GSV ends with the signal that it tells of, and a GSA with the system whose
// satellites it lists. L1 C/A is the signal that every GPS receiver tracks; 0 stands for all.
constexpr int kFirstSignal = 1;
constexpr int kGpsSystem = 1;
constexpr int kGsaSystemField = 18;

// Each satellite counts by whole tens of dB: a ratio of 38 adds 10^3.
float AddSignal(float sum, int snr) {
  const int whole_tens = snr / 10;
  const double power = std::pow(10.0, static_cast<double>(sum / 10)) + std::pow(10.0, whole_tens);
  return static_cast<float>(10 * std::log10(power));
}

}  // namespace

void NmeaParser::ParseGsv(NmeaSentence& sentence) {
  const std::optional<int> message_count = sentence.NextInt();
  const std::optional<int> message = sentence.NextInt();
  const std::optional<int> in_view = sentence.NextInt();
  // A receiver of several signals tells each in a cycle of its own. Only the first one is drawn.
  const int fields = sentence.FieldsLeft();
  const bool tells_signal = fields % kFieldsPerSatellite == 1;
  if (tells_signal) {
    NmeaSentence last = sentence;
    last.SkipFields(fields - 1);
    if (last.NextInt().value_or(kFirstSignal) > kFirstSignal) return;
  }
  if (message == 1) ClearSatellites();
  // A lost message empties the table until the next cycle begins.
  if (!message_count || message != NextGsvMessage || *message > *message_count || !in_view) {
    ClearSatellites();
    return;
  }

  ++NextGsvMessage;
  SatellitesInView = *in_view;
  while (sentence.FieldsLeft() > (tells_signal ? 1 : 0)) {
    if (const std::optional<int> prn = sentence.NextInt()) TakeSatellite(*prn, sentence);
  }
  if (message == message_count) {
    NmeaFlags.Set(SatellitesComplete);
    CurrentFix.Signal = SignalSum;
  }
}

void NmeaParser::TakeSatellite(int prn, NmeaSentence& sentence) {
  SatelliteInfo& satellite = Satellites[SatelliteCount];
  satellite.Prn = prn;
  satellite.Elevation = sentence.NextInt().value_or(0);
  satellite.Azimuth = sentence.NextInt().value_or(0);
  const int snr = std::clamp(sentence.NextInt().value_or(0), 0, kStrongestSnr);
  satellite.Snr = -snr;
  for (int i = 0; i < UsedPrnCount; ++i) {
    if (UsedPrns[i] != prn) continue;
    satellite.Snr = snr;
    SignalSum = AddSignal(SignalSum, snr);
  }
  SatelliteCount = std::min(SatelliteCount + 1, kMaxSatellites - 1);
}

void NmeaParser::ClearSatellites() {
  Satellites = {};
  SatelliteCount = 0;
  NextGsvMessage = 1;
  SignalSum = 0;
  NmeaFlags.Clear(SatellitesComplete);
}

void NmeaParser::ParseGsa(NmeaSentence& sentence) {
  constexpr int kSlots = 12;
  std::optional<int> system;
  if (sentence.CommaCount() >= kGsaSystemField) {
    NmeaSentence last = sentence;
    last.SkipFields(kGsaSystemField - 1);
    system = last.NextInt();
  }
  // Other systems number their satellites from 1 too, but those are not the GPS satellites drawn.
  const bool gps_numbers = system.value_or(kGpsSystem) == kGpsSystem;

  sentence.SkipFields(2);  // selection mode, kind of fix
  if (!after_gsa_) UsedPrnCount = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int prn = sentence.NextInt().value_or(0);
    if (gps_numbers && UsedPrnCount < kMaxSatellites) UsedPrns[UsedPrnCount++] = prn;
  }
  if (sentence.CommaCount() >= kGsaSystemField) sentence.SkipFields(1);  // PDOP

  const std::string_view dop = sentence.NextField();
  if (IsNumericField(dop)) {
    Dop = ScanFloat(dop).value_or(Dop);
  } else if (!dop.empty()) {
    ClearSatellites();
  }
}

}  // namespace wexa
