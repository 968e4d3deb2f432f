// A receiver on a walk, for trying the program without one.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/system/process.h"
#include "platform/system/waiting.h"
#include "receiver/simulated_receiver.h"

namespace {

constexpr const char* kUsage =
    "usage: simulated_receiver LINK [LATITUDE LONGITUDE [KM/H]]\n"
    "Walks around a place until it is interrupted. Name LINK as a COM port in device.ini.\n";

// The whole text must be a number, so "45x" is refused. So is NaN, as it fails the comparison with
// `largest`.
bool ReadNumber(std::string_view text, double largest, double& value) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() && std::abs(value) <= largest;
}

}  // namespace

int main(int count, char** arguments) {
  double latitude = 45.9;
  double longitude = 6.1;
  double speed = 5;
  // The limit of 89 degrees keeps WalkAround from dividing by a cosine near zero at the poles.
  const bool has_place = (count == 4 || count == 5) && ReadNumber(arguments[2], 89, latitude) &&
                         ReadNumber(arguments[3], 180, longitude) &&
                         (count == 4 || ReadNumber(arguments[4], 1000, speed));
  // The count is tested first, so arguments[1] is read only when it exists.
  if ((count != 2 && !has_place) || arguments[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }

  // Declared before the watcher that refers to it, and so destroyed after it.
  wexa::Wakeup interrupted;
  const wexa::TerminationWatcher watcher([&] { interrupted.Raise(); });
  wexa::SimulatedReceiver receiver(arguments[1]);
  if (!receiver.IsPluggedIn()) {
    std::fprintf(stderr, "simulated_receiver: cannot make the link %s\n", arguments[1]);
    return 1;
  }
  receiver.StartWalking(wexa::WalkAround(latitude, longitude, speed));
  // Returning from here destroys the receiver, which stops its thread and removes the link.
  interrupted.WaitUntil(wexa::kNoDeadline);
  return 0;
}
