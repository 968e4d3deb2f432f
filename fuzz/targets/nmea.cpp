// What a receiver sends, through the parser to the track, the alerts and the sky view.
#include <algorithm>

#include "app/receiver/fix_intake.h"
#include "app/services.h"
#include "harness/fuzz_target.h"
#include "harness/session.h"
#include "platform/gfx/canvas.h"
#include "receiver/sentences.h"

namespace wexa {
namespace {

// A line that ends in '*' gets its checksum, or no changed sentence would be read.
std::string Sealed(std::string_view line) {
  // A line of just a star and a line end has no sentence to seal. Lines with a complete checksum
  // pass unchanged, so wrong checksums are still tried.
  if (line.size() < 3 || !line.ends_with("*\n")) return std::string(line);
  return WithChecksum(line.substr(0, line.size() - 2));
}

// Cuts the two digits and the carriage return after each star, so "*47\r\n" becomes "*\n", the
// form that Sealed fills in again. Digits left in the seed would go stale with the first mutation.
std::string Unsealed(std::string sentences) {
  for (std::size_t star = 0; (star = sentences.find('*', star)) != sentences.npos;) {
    // The array size counts the closing zero, so 4 - 1 = 3 characters go. Stepping past the star
    // first keeps the search from finding it again.
    sentences.erase(++star, std::size("00\r") - 1);
  }
  return sentences;
}

void DrawSky(int mode) {
  Bitmap screen({120, 120});
  Canvas canvas(screen);
  SatelliteView sky;
  sky.SetMode(mode);
  sky.Draw(canvas, {0, 0, 120, 120}, ReceiverParser.Snapshot(), {});
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  const SimulatedFix fix{.latitude = 45, .longitude = 6, .altitude = 500, .speed = 9};
  const SimulatedFix next{.latitude = 45.0002, .longitude = 6, .altitude = 510, .course = 90};
  const std::string track =
      GgaSentence(fix, UtcTime()) + VtgSentence(fix) + RmcSentence(next, UtcTime());
  // The first seed keeps its real checksums, and the other two leave them to Sealed. Choice 0xFF
  // sets all three flags below and sky mode 3.
  return {WithChoice(0, track), WithChoice(0xFF, Unsealed(track + GgaSentence(next, UtcTime()))),
          WithChoice(1, Unsealed(SkySentences(UtcTime()) + track))};
}

void FuzzOne(std::string_view input) {
  Session session;
  session.AddPointsAndRoute();
  const unsigned choice = TakeChoice(input);
  ReceiverParser.NmeaFlags.Set(UpdateTime, choice & 0x10);
  ReceiverParser.NmeaFlags.Set(GeoidCorrection, choice & 0x20);
  ReceiverParser.NmeaFlags.Set(GeoidFromReceiver, choice & 0x40);
  for (std::string_view rest = input; !rest.empty();) {
    // Takes a line with its line end. Without one, the length comes out one too large and substr
    // cuts it to what is left. At least one character goes each time, so the loop ends.
    const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()) + 1);
    rest.remove_prefix(line.size());
    // Each line arrives a second after the one before, even if it is empty.
    FuzzClock().Advance(1000);
    ProcessGpsInput(Sealed(line));
  }
  // Drawn after the last line, so the snapshot holds what the whole input left in the parser.
  DrawSky(static_cast<int>(choice & 0x3));
  session.Use(input);
}

}  // namespace wexa
