/*
 * Gathers what a sky view needs from the map view, the receiver port and the parser, read afresh
 * at each call.
 */
#include "app/screens/satellites/sky_input.h"

#include "app/services.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

// The recorded course is steadier than the receiver's.
int HeadingTarget(const MapView& view) {
  // Before the first track point is recorded the optional is empty, and the parser's current
  // course is used.
  const auto last = view.ModeFlags.Has(ModeRecording) ? view.LastTrackPoint() : std::nullopt;
  return last ? last->course : ReceiverParser.Snapshot().CurrentFix.Course;
}

}  // namespace

SkyViewInput CurrentSkyInput() {
  return {.heading = HeadingTarget(*MainMapView),
          .port_closed = !ReceiverPort.IsOpen(),
          .night = MainMapView->DisplayFlags.Has(DisplayNight),
          .reset_activity =
              ReceiverPort.GpsPortFlags.Has(GpsDeactivated) || StateFlags.Has(GpsRestarting)};
}

}  // namespace wexa
