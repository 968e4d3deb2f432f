#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/system/clock.h"

namespace wexa {

// The device's clock while it lives. It starts at 2010-06-15 12:00:00 in a zone equal to UTC.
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
  void SetZoneOffsetMinutes(int utc_minus_local);

  std::int64_t Ticks() const override;
  std::int64_t UtcMilliseconds() const override;
  int ZoneOffsetMinutes() const override;
  bool SkipSleep(std::int64_t milliseconds) override;

 private:
  // Returns the previous one.
  Pace SetPace(Pace pace);

  mutable std::mutex pace_mutex_;
  std::atomic<Pace> pace_;
  std::int64_t host_start_;
  std::atomic<std::int64_t> advanced_ = 0;
  std::atomic<std::int64_t> utc_at_tick_zero_ = 0;
  std::atomic<int> zone_offset_ = 0;
};

}  // namespace wexa
