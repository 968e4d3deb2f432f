/*
 * Sets up a new view and serves its packed options, the scale for choosing maps, the status
 * message and the newest fix. The coordinate format and the auto-zoom limit share the word
 * DisplayFlags with single flags, so they are read and written through a mask whose lowest set bit
 * gives the shift. TakeLiveFix carries the values of Live into Fix and from there to the GPS
 * point, so the two agree after it.
 */
#include "mapview/map_view.h"

#include <bit>
#include <cmath>
#include <iterator>

#include "core/globals/screen_factor.h"
#include "core/text/strings.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr int kLargeScreenDiagonal = 600;
constexpr std::size_t kStatusMessageSize = 512;
constexpr int kStatusLineWidth = 30;

// Runs as the initialiser of Metrics, the first data member, so ScreenDiagonal and ScreenFactor
// are set before the other members are built.
ViewMetrics AdoptScreen(const PixelRect& client) {
  const auto diagonal = [](PixelSize size) {
    const double width = size.width;
    const double height = size.height;
    return static_cast<int>(std::sqrt(width * width + height * height));
  };
  ScreenDiagonal = diagonal(client.Size());
  // As the layout is: by the window as large as it would be on a handheld of the layout's size.
  ScreenFactor = diagonal(OnLayoutScreen(client.Size())) > kLargeScreenDiagonal ? 2 : 1;
  return {.Factor = ScreenFactor};
}

// The position of the mask's lowest set bit: 4 for a mask of 0x30.
int ShiftOf(DisplayFlag field) { return std::countr_zero(static_cast<std::uint32_t>(field)); }

}  // namespace

MapView::MapView(const PixelRect& client)
    : Metrics(AdoptScreen(client)),
      ModeFlags(ModeDeleteTrackAsk, ModeRecording, ModeGoToNextPoint, ModeDeleteImportedPoints),
      DisplayFlags(DisplayGrid, DisplayMovingDirection, DisplayAltitudeGraph, DisplayLimitPoints,
                   DisplayWayLines, DisplayMoveWithMaps, DisplaySmoothRotate, DisplaySmoothZoom) {
  SetDisplayField(DisplayAutoZoomLimit, kDefaultAutoZoomLimit);
  SetCoordinateFormat(CoordinateFormat::kDegreesMinutesSeconds);
  Transform.SetMapArea(client);
}

int MapView::GetDisplayField(DisplayFlag field) const {
  return static_cast<int>((DisplayFlags.Value() & field) >> ShiftOf(field));
}

// Bits that don't fit the field are dropped and its neighbours stay as they were. With a mask of
// 0x30, a value of 2 is stored as 0x20, but 5 becomes 0x10 and reads back as 1.
void MapView::SetDisplayField(DisplayFlag field, int value) {
  const std::uint32_t bits = static_cast<std::uint32_t>(value) << ShiftOf(field);
  DisplayFlags.Assign((DisplayFlags.Value() & ~field) | (bits & field));
}

CoordinateFormat MapView::GetCoordinateFormat() const {
  return static_cast<CoordinateFormat>(GetDisplayField(DisplayCoordinateFormat));
}

void MapView::SetCoordinateFormat(CoordinateFormat format) {
  SetDisplayField(DisplayCoordinateFormat, static_cast<int>(format));
}

Units MapView::GetUnits() const {
  return UnitsFromFlags(DisplayFlags.Has(DisplayImperial), DisplayFlags.Has(DisplayNautical));
}

// A stored number past the end of the table counts as the default limit.
float MapView::GetMagnification() const {
  const int limit = GetDisplayField(DisplayAutoZoomLimit);
  return AutoZoomLimitFactors[limit < std::ssize(AutoZoomLimitFactors) ? limit
                                                                       : kDefaultAutoZoomLimit];
}

// A factor that isn't positive means no magnification and divides by 1. With a factor of 2, a
// current scale of 6 gives 3.
float MapView::GetEffectiveScale() const {
  const float factor = GetMagnification();
  return Transform.CurrentScale / (factor > 0 ? factor : 1.0f);
}

// Only the second text is wrapped; the first keeps its own line breaks.
void MapView::SetStatusMessage(std::wstring_view text, std::wstring_view second) {
  std::wstring message(text);
  if (!second.empty()) message += L'\n' + WrapText(second, kStatusLineWidth);
  StatusMessage = CopyWide(message, kStatusMessageSize);
}

void MapView::TakeLiveFix() {
  Fix = Live.Values();
  Point& point = *Points.Gps;
  // Without a position the point stays where it last was, while the flag below is still brought up
  // to date.
  if (Fix.HasPosition) point.SetLatLon(Fix.Latitude, Fix.Longitude);
  point.Flags.Set(PointNoFix, !Fix.IsCurrent);
}

Point& MapView::GpsPoint() {
  TakeLiveFix();
  return *Points.Gps;
}

}  // namespace wexa
