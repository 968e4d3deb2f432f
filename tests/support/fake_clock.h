#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/system/clock.h"

namespace wexa {

// The device's clock while it lives. It starts at 2010-06-15 12:00:00 in a zone equal to UTC.
// The zone may change at given moments, as summer time does.
// Declare it before anything that starts a thread.
class FakeClock : public ClockSource {
 public:
  enum Pace {
    kFrozen,      // moves only by `Advance`; a sleeping thread waits for that
    kSkipSleeps,  // also moves by every `SleepFor`, which returns at once
    kRunning,     // also runs at the host's pace
  };

  explicit FakeClock(Pace pace = kFrozen);
  ~FakeClock() override;

  // Moves ticks and time of day together; threads whose deadline has passed wake.
  void Advance(std::int64_t milliseconds);

  // A running clock stands still while this lives, and then goes on from there. Sleeps are skipped
  // meanwhile. For a few steps between which no timer may fire, however slow the host is.
  class Pause {
   public:
    explicit Pause(FakeClock& clock) : clock_(clock), pace_(clock.SetPace(kSkipSleeps)) {}
    ~Pause() { clock_.SetPace(pace_); }

   private:
    FakeClock& clock_;
    const Pace pace_;
  };

  // These leave the ticks alone.
  void SetUtc(const CalendarTime& time);
  void SetLocal(const CalendarTime& time);
  // A zone that never changes.
  void SetZoneOffsetMinutes(int utc_minus_local);
  // From the moment `utc` on, the zone is `utc_minus_local`; before it, it stays as it was.
  void ChangeZoneAt(const CalendarTime& utc, int utc_minus_local);

  std::int64_t Ticks() const override;
  std::int64_t UtcMilliseconds() const override;
  int ZoneOffsetMinutesAt(std::int64_t utc) const override;
  bool SkipSleep(std::int64_t milliseconds) override;

 private:
  // Returns the previous one.
  Pace SetPace(Pace pace);

  mutable std::mutex pace_mutex_;
  std::atomic<Pace> pace_;
  std::int64_t host_start_;
  std::atomic<std::int64_t> advanced_ = 0;
  std::atomic<std::int64_t> utc_at_tick_zero_ = 0;
  mutable std::mutex zone_mutex_;
  int zone_offset_ = 0;
  std::map<std::int64_t, int> zone_changes_;  // from UTC milliseconds on
};

}  // namespace wexa
