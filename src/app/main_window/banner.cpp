/*
 * Keeps one banner text behind a mutex and pairs it with BannerTimer. Text and timer change under
 * the same lock, so another thread never sees a new text whose timer is not yet set.
 */
#include "app/main_window/banner.h"

#include <mutex>

#include "app/soft_timers.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr std::size_t kLongestBanner = 511;

std::mutex banner_mutex;
std::wstring banner_text;

}  // namespace

void ShowStatusMessage(std::wstring_view text) {
  const std::lock_guard lock(banner_mutex);
  banner_text = text.substr(0, kLongestBanner);
  SetSoftTimer(MainWindow, BannerTimer, kBannerMs);
}

std::wstring BannerText() {
  const std::lock_guard lock(banner_mutex);
  return banner_text;
}

void ExpireBanner() {
  const std::lock_guard lock(banner_mutex);
  // An armed timer here means that a newer text has set it since it fired.
  if (!IsSoftTimerArmed(MainWindow, BannerTimer)) banner_text.clear();
}

void ClearBanner() {
  const std::lock_guard lock(banner_mutex);
  banner_text.clear();
  KillSoftTimer(MainWindow, BannerTimer);
}

}  // namespace wexa
