// What the receiver says of each second, and the fix that it makes.
#include <mutex>

#include "gps/nmea_parser.h"

namespace wexa {
namespace {

// Far more than a chunk can hold.
constexpr std::size_t kMostFixesKept = 256;

}  // namespace

NmeaParser::NmeaParser() {
  new_fixes_.reserve(kMostFixesKept);
  epoch_.time.reserve(kLongestClockText);
}

// A sentence of the satellites is always taken. One of the position that describes the same second
// as a sentence of the same kind before it is taken only from a talker that outranks that one's.
bool NmeaParser::TakesPosition(Kind kind, const Talker& talker, const NmeaSentence& sentence) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= epoch_.talkers.size()) return true;
  NmeaSentence fields = sentence;
  const std::string_view time = kind == Kind::kVtg ? std::string_view() : fields.NextField();
  const bool other_time = !time.empty() && !epoch_.time.empty() && time != epoch_.time;
  const bool told = (epoch_.kinds & BitOf(kind)) != 0 && !other_time;
  if (told && talker != epoch_.talkers[index]) {
    if (!Outranks(talker.kind, epoch_.talkers[index].kind)) return false;
  } else if (told || other_time) {
    CloseEpoch();
  }
  epoch_.kinds |= BitOf(kind);
  epoch_.talkers[index] = talker;
  if (epoch_.time.empty()) epoch_.time = time.substr(0, kLongestClockText);
  return true;
}

void NmeaParser::CloseEpoch() {
  if (epoch_.pending) Release();
  usual_positions_ = epoch_.kinds & kBothPositions;
  usual_talkers_ = epoch_.talkers;
  epoch_.Restart();
}

void NmeaParser::Epoch::Restart() {
  time.clear();
  kinds = 0;
  talkers = {};
  void_status = estimated = pending = false;
}

// A second waits while the chunk ended within a line, while a GGA or an RMC like the second
// before's has yet to come, or from as good a talker, and while an RMC may yet call its position
// void. The first second of a receiver waits for its end, since any talker may yet describe it.
bool NmeaParser::MayHearMore() const {
  if (!usual_positions_) return true;
  const unsigned positions = epoch_.kinds & kBothPositions;
  if (splitter_.HoldsUnfinishedLine() && positions != kBothPositions) return true;
  for (const Kind kind : {Kind::kGga, Kind::kRmc}) {
    const auto index = static_cast<std::size_t>(kind);
    if ((*usual_positions_ & BitOf(kind)) == 0) continue;
    if ((positions & BitOf(kind)) == 0) return true;
    if (Outranks(usual_talkers_[index].kind, epoch_.talkers[index].kind)) return true;
  }
  return epoch_.estimated && (positions & kRmcBit) == 0;
}

void NmeaParser::EndChunk() {
  if (epoch_.pending && !MayHearMore()) Release();
  NmeaFlags.Set(NewFix, epoch_.pending || !new_fixes_.empty());
}

void NmeaParser::ReceiverPaused() {
  const std::lock_guard lock(GpsDataLock);
  if (epoch_.pending) Release();
  NmeaFlags.Set(NewFix, !new_fixes_.empty());
}

bool NmeaParser::IsEpochOpen() const {
  const std::lock_guard lock(GpsDataLock);
  return epoch_.pending;
}

void NmeaParser::Release() {
  if (new_fixes_.size() == kMostFixesKept) new_fixes_.erase(new_fixes_.begin());
  new_fixes_.push_back(CurrentFix);
  epoch_.pending = false;
}

std::vector<GpsFix> NmeaParser::TakeNewFixes() {
  const std::lock_guard lock(GpsDataLock);
  std::vector<GpsFix> fixes = new_fixes_;
  new_fixes_.clear();
  NmeaFlags.Set(NewFix, epoch_.pending);
  return fixes;
}

}  // namespace wexa
