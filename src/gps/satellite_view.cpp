/*
 * Draws the satellites or a bare compass into an offscreen bitmap, then copies it to the target in
 * one go. Each Draw first renews what the view remembers between calls: the deadline for silence,
 * the last complete satellite table and the eased heading. Only then does it choose between signal
 * bars and the sky plot, which both read the copied table and not the receiver's running one.
 * Angles set from outside or read from the configuration pass through UpdateRotation before they
 * are used.
 */
#include "gps/satellite_view.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/pens_and_fonts.h"
#include "core/drawing/text_block.h"
#include "core/files/buffered_file.h"
#include "core/geo/half_turn.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "gps/nmea_state.h"
#include "gps/sky_plot.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

constexpr int kHeadingStep = 5;
constexpr int kLongestSilenceMs = 4000;
constexpr int kFewestLabelColumns = 12;
constexpr double kFromAbove = 90;
constexpr Colour kAlarmRed{255, 0, 0};

void DrawSignalBars(Canvas& canvas, const SkyPalette& palette,
                    std::span<const SatelliteInfo> satellites) {
  const auto [width, height] = canvas.Size();
  const int count = static_cast<int>(satellites.size());
  // Half a column, less a margin. Fewer than 12 satellites do not widen the letters: at a width of
  // 240, five satellites still give 240 / 12 / 2 - 3 = 7. Many satellites can bring this to zero
  // or below, hence the minimum of 1 for the font.
  const int label_width = width / std::max(count, kFewestLabelColumns) / 2 - 3;
  const int label_height = height / 12;
  const int baseline = height - label_height;
  canvas.SetFont(GetCachedFont(std::max(label_width, 1), label_height));
  canvas.SetPen(GetCachedPen(PenStyle::kSolid, 1, palette.light_grey));

  for (int i = 0; i < count; ++i) {
    const SatelliteInfo& satellite = satellites[i];
    // Both edges come from the full width, so neighbours share an edge and the rounding leaves no
    // gap at the right. With no satellites the loop does not run, and nothing is divided by zero.
    const int left = i * width / count;
    const int right = (i + 1) * width / count;
    // The sign only tells whether the satellite is used, so the height ignores it: with a baseline
    // of 110, an Snr of -18 gives 110 * 18 / 45 = 44.
    const int bar_height = baseline * std::abs(satellite.Snr) / kStrongestSnr;
    canvas.SetBrush(GetCachedBrush(palette.paper));
    canvas.Rectangle({left, 0, right, height});
    canvas.SetBrush(GetCachedBrush(palette.Satellite(satellite.Snr)));
    canvas.Rectangle({left, baseline - bar_height, right, baseline});
    DrawTextBlockCentred(Sprintf(L"%02d", satellite.Prn), {left, baseline + 1, right, height - 1},
                         canvas, std::nullopt, palette.ink);
  }
}

void DrawNoDataMark(Canvas& canvas, const SkyPalette& palette) {
  const int unit = std::max(SkyPlot::UnitFor(canvas.Size()), 1);
  canvas.SetFont(GetCachedFont(2 * unit, 4 * unit, kFontSemibold));
  DrawTextBlockCentred(L"GPS!", canvas.Bounds(), canvas, palette.paper, kAlarmRed);
}

}  // namespace

void SatelliteView::SetAngles(double turn, double tilt, int heading) {
  DomeTurn = turn;
  DomeTilt = tilt;
  ViewHeading = heading;
  UpdateRotation();
}

void SatelliteView::SetMode(int mode) {
  const bool known = mode >= 0 && mode <= static_cast<int>(SkyViewMode::kBars);
  ViewMode = known ? static_cast<SkyViewMode>(mode) : SkyViewMode::kFlat;
}

void SatelliteView::UpdateRotation() {
  ViewHeading = NormaliseDegrees(ViewHeading);
  // fmod keeps the sign of its argument, so one pass is not enough: -30 stays -30, becomes 330 by
  // the addition, and the second pass brings 390 back to 30. An infinite turn would yield NaN and
  // is replaced by 0.
  DomeTurn = std::isfinite(DomeTurn) ? std::fmod(std::fmod(DomeTurn, 360) + 360, 360) : 0;
  DomeTilt = std::isnan(DomeTilt) ? 0 : std::clamp(DomeTilt, 0.0, kFromAbove);
}

void SatelliteView::EaseHeading(int heading) {
  // Takes the shorter way round: from 350 to 10 the difference is 20, so the view moves to 355;
  // from 10 to 350 it is 340, which becomes -20, and the view moves to 5.
  int turn = NormaliseDegrees(NormaliseDegrees(heading) - ViewHeading);
  if (turn > 180) turn -= 360;
  ViewHeading = NormaliseDegrees(ViewHeading + std::clamp(turn, -kHeadingStep, kHeadingStep));
}

bool SatelliteView::IsReceiverActive(int sentence_count, bool reset) {
  // Any change of the count is a sign of life, even a fall. The initial -1 differs from a count of
  // 0, so the first draw grants the full four seconds too.
  if (reset || sentence_count != last_sentence_count_) {
    last_sentence_count_ = sentence_count;
    activity_deadline_ = Ticks() + kLongestSilenceMs;
  }
  return Ticks() <= activity_deadline_;
}

void SatelliteView::CopyTable(const NmeaState& receiver, bool port_closed) {
  // While a cycle is still being gathered, the previous table stays on show. The count is clamped
  // because Satellites() takes that many entries from an array of kMaxSatellites.
  if (receiver.NmeaFlags.Has(SatellitesComplete)) {
    TableCopy = {receiver.Satellites, std::clamp(receiver.SatellitesInView, 0, kMaxSatellites)};
  }
  if (!port_closed) return;
  // With the port closed, every satellite is marked as unused. Taking the absolute value first
  // keeps the marks in place when this runs again on the next draw.
  for (SatelliteInfo& satellite : TableCopy.Entries) satellite.Snr = -std::abs(satellite.Snr);
}

std::span<const SatelliteInfo> SatelliteView::Satellites() const {
  return std::span(TableCopy.Entries).first(TableCopy.Count);
}

void SatelliteView::DrawSky(const SkyPalette& palette, int course, const SkyViewInput& input) {
  const bool dome = ViewMode == SkyViewMode::kDome && !CompassOnly;
  // The flat plot and the compass are the same plot seen from straight above, with a fixed turn in
  // place of DomeTurn.
  SkyPlot plot(bitmap_.GetCanvas(), palette, ViewHeading + (dome ? DomeTurn : 90),
               dome ? DomeTilt : kFromAbove);
  plot.DrawRose();
  if (CompassOnly) plot.DrawBearings(input.bearings);
  plot.DrawMarkers(ViewHeading, course);
  if (dome) plot.DrawStems(Satellites());
  if (!CompassOnly) plot.DrawSatellites(Satellites());
}

void SatelliteView::Draw(Canvas& target, const PixelRect& area, const NmeaState& receiver,
                         const SkyViewInput& input) {
  const bool active = IsReceiverActive(receiver.SentenceCount, input.reset_activity);
  CopyTable(receiver, input.port_closed);
  // ViewHeading may have been written freely, so it is brought into range before EaseHeading
  // measures from it.
  UpdateRotation();
  EaseHeading(input.heading);

  const auto palette = SkyPalette::Choose(input.night, receiver.NmeaFlags.Has(PositionValid));
  bitmap_.Resize(area);
  bitmap_.Clear(input.night);
  if (ViewMode == SkyViewMode::kBars && !CompassOnly) {
    DrawSignalBars(bitmap_.GetCanvas(), palette, Satellites());
  } else {
    DrawSky(palette, receiver.CurrentFix.Course, input);
  }
  if (!active && !CompassOnly) DrawNoDataMark(bitmap_.GetCanvas(), palette);
  bitmap_.BlitTo(target);
}

void SatelliteView::WriteRecord(BufferedFile& file) const {
  file.WriteText(Sprintf("SatDsp|%d|%d|%.1Lf|%.1Lf|%d|\n", ScreenSetting, ViewMode, DomeTurn,
                         DomeTilt, ViewHeading));
}

LineRead SatelliteView::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "SatDsp|");
  if (!fields) return LineRead::kNotMine;
  // The mode is read as a plain number and goes through SetMode, so an unknown one becomes kFlat
  // and never an invalid enum value.
  int mode = 0;
  const FieldsRead read = ReadRecordFields(*fields, kRecordSeparator, ScreenSetting, mode, DomeTurn,
                                           DomeTilt, ViewHeading);
  SetMode(mode);
  UpdateRotation();
  return read.verdict;
}

}  // namespace wexa
