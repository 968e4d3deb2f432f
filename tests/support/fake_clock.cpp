/*
 * Stands in for the program's clock from construction to destruction. Ticks are a fixed start plus
 * what was advanced, plus the host time passed while running; time of day is those ticks plus an
 * offset, so advancing moves both and setting the time moves only the offset.
 */
#include "support/fake_clock.h"

#include <chrono>
#include <iterator>

namespace wexa {
namespace {

constexpr std::int64_t kFirstTick = 1'000'000;

std::int64_t HostTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::milliseconds>(now).count();
}

}  // namespace

FakeClock::FakeClock(Pace pace) : pace_(pace), host_start_(HostTicks()) {
  utc_at_tick_zero_ = ToMilliseconds({2010, 6, 15, 12}) - kFirstTick;
  ReplaceClock(this);
}

FakeClock::~FakeClock() { ReplaceClock(nullptr); }

void FakeClock::Advance(std::int64_t milliseconds) { advanced_ += milliseconds; }

void FakeClock::SetUtc(const CalendarTime& time) {
  utc_at_tick_zero_ = ToMilliseconds(time) - Ticks();
  ReplaceClock(this);  // forgets what the program has set
}

void FakeClock::SetLocal(const CalendarTime& time) {
  const std::int64_t local = ToMilliseconds(time);
  // Offsets are UTC minus local: with -120, 14:00 local becomes 12:00 UTC.
  SetUtc(ToCalendar(local + ZoneOffsetMinutesAt(local) * std::int64_t{60'000}));
}

void FakeClock::SetZoneOffsetMinutes(int utc_minus_local) {
  const std::lock_guard lock(zone_mutex_);
  zone_offset_ = utc_minus_local;
  zone_changes_.clear();
}

void FakeClock::ChangeZoneAt(const CalendarTime& utc, int utc_minus_local) {
  const std::lock_guard lock(zone_mutex_);
  zone_changes_[ToMilliseconds(utc)] = utc_minus_local;
}

// Banks the host time run so far, so that ticks do not jump when the pace changes: 300 ms of
// running are added to `advanced_`, and the count restarts from now.
FakeClock::Pace FakeClock::SetPace(Pace pace) {
  const std::lock_guard lock(pace_mutex_);
  const std::int64_t now = HostTicks();
  if (pace_ == kRunning) advanced_ += now - host_start_;
  host_start_ = now;
  return pace_.exchange(pace);
}

std::int64_t FakeClock::Ticks() const {
  const std::lock_guard lock(pace_mutex_);
  return kFirstTick + advanced_ + (pace_ == kRunning ? HostTicks() - host_start_ : 0);
}

std::int64_t FakeClock::UtcMilliseconds() const { return utc_at_tick_zero_ + Ticks(); }

int FakeClock::ZoneOffsetMinutesAt(std::int64_t utc) const {
  const std::lock_guard lock(zone_mutex_);
  // Finds the first change after `utc`; the one before it applies, including a change at exactly
  // `utc`.
  const auto after = zone_changes_.upper_bound(utc);
  return after == zone_changes_.begin() ? zone_offset_ : std::prev(after)->second;
}

bool FakeClock::SkipSleep(std::int64_t milliseconds) {
  const bool skip = pace_ == kSkipSleeps;
  if (skip) Advance(milliseconds);
  return skip;
}

}  // namespace wexa
