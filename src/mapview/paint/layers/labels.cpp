/*
 * Places the labels of the visible points and draws them. PlacePointLabels must run first: it
 * sorts them into labels_ for plain ones and LabelRing for points tapped lately, and adds their
 * boxes to taken_. The drawing methods rely on the stored boxes, so PlaceLabel has to allow room
 * for what they put inside.
 */
#include <algorithm>
#include <array>

#include "core/drawing/text_block.h"
#include "mapview/paint/colour_table.h"
#include "mapview/paint/label_text.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

// Times are counted in days, hence the division.
constexpr double kHighlightDays = 5 / kSecondsPerDay;
constexpr std::size_t kLabelRingSize = 10;
constexpr int kLabelGap = 5;  // between a label and its point

// The alert's mark, and a cell for each of its conditions.
int AlertCellCount(const Point& point) {
  // Each flag that is set adds 1, so both give 3 cells.
  return 1 + point.Flags.Has(PointAlertIfSpeed) + point.Flags.Has(PointAlertIfCourse);
}

}  // namespace

void MapPainter::PlacePointLabels() {
  const DayStamp now = GetLocalTimeDays();
  const LabelDetail usual_detail =
      view_.ViewState.Has(ViewFullLabels) ? LabelDetail::kFullName : LabelDetail::kAsChosen;
  canvas_.SetFont(style_.PointLabelFont);
  for (const Point* point : view_.Points.VisiblePointsList) {
    const bool recent = point->LastTapTime + kHighlightDays > now;
    std::wstring text = LabelText(*point, recent ? LabelDetail::kEverything : usual_detail, units_);
    // A tapped point keeps its callout even without text.
    if (text.empty() && !recent) continue;

    const PixelRect box = PlaceLabel(*point, text, recent);
    if (recent) {
      // The oldest label makes room when ten are held.
      if (LabelRing.size() == kLabelRingSize) LabelRing.pop_front();
      LabelRing.push_back({point, std::move(text), box.Grown(1)});
    } else {
      labels_.push_back({point, std::move(text), box});
    }
  }
  for (const Label& label : labels_) taken_.push_back(label.box);
  for (const Label& label : LabelRing) taken_.push_back(label.box);
}

void MapPainter::DrawPointLabels() {
  for (const Label& label : labels_) {
    const Point& point = *label.point;
    Colour colour = ColourOf(point.ColourIndex);
    if (&point == view_.Navigation.RouteTarget) colour = style_.TextColour;
    // Tested last, so that a point without a fix is grey even as the route's target.
    if (point.Flags.Has(PointNoFix)) colour = kGrey;
    DrawHaloText(label.text, label.box, style_.PointLabelFont, colour);
  }
}

// Above the point, or else below it, and within the sides of the map.
PixelRect MapPainter::PlaceLabel(const Point& point, std::wstring_view text,
                                 bool highlighted) const {
  // Measures in the canvas's present font, which PlacePointLabels sets.
  const PixelSize text_size = MeasureTextBlock(text, canvas_);
  int half_width = text_size.width / 2 + 2;
  int height = text_size.height;
  if (highlighted && point.AttachedAlert) {
    half_width += metrics_.IconCell + 4;
    // Each cell takes a pixel more than its side, for the step to the next. With an IconCell of 18
    // and two cells, the height is at least 39.
    height = std::max(height, (metrics_.IconCell + 1) * AlertCellCount(point) + 1);
  }

  const PixelPoint anchor =
      &point == view_.Navigation.RouteTarget ? marker_ : ScreenPositionOf(point);
  // The label stands beyond the point's icon, on whichever side the icon is.
  int top_room = anchor.y;
  int bottom_room = anchor.y;
  // The icon counts only where the label hangs on the point itself; the route target's label hangs
  // on marker_, which may lie elsewhere.
  if (const std::optional<PixelRect> icon = IconBox(point);
      icon && anchor == ScreenPositionOf(point)) {
    top_room = std::min(top_room, icon->top);
    bottom_room = std::max(bottom_room, icon->bottom);
  }
  const int width = 2 * half_width;
  // In an area from 0 to 240, a label 60 wide moves to 0 for an anchor at 10 and to 180 for one at
  // 230. The right limit is applied last and wins over the left.
  const int left = std::min(std::max(anchor.x - half_width, area_.left), area_.right - width);
  const int above = top_room - kLabelGap - height;
  const int below = std::min(bottom_room + kLabelGap, area_.bottom - height);
  // Without an icon, with the area's top at 0 and a height of 14, an anchor at 20 gives 1 and the
  // label goes above; an anchor at 15 gives -4, so it goes below, at 20.
  return PixelRect::At({left, above > area_.top ? above : std::max(below, area_.top)},
                       {width, height});
}

void MapPainter::DrawHighlightedLabel(const Label& label) {
  const PixelRect& box = label.box;
  const PixelPoint tip = ScreenPositionOf(*label.point);
  // The near edge is the one that faces the point, where the callout's spike leaves the box.
  const int near = tip.y < box.top ? box.top : box.bottom;
  const int far = tip.y < box.top ? box.bottom : box.top;
  const std::array<PixelPoint, 8> callout = {{tip,
                                              {tip.x - 3, near},
                                              {box.left, near},
                                              {box.left, far},
                                              {box.right, far},
                                              {box.right, near},
                                              {tip.x + 4, near},
                                              tip}};
  DrawShape(canvas_, callout, {style_.TextPen, style_.BackgroundBrush});

  PixelRect text_box = box;
  if (label.point->AttachedAlert) {
    // Keeps the text off the alert's mark at the right.
    text_box.right -= metrics_.IconSize;
    DrawAlertColumn(*label.point, box);
  }
  DrawHaloText(label.text, text_box, style_.PointLabelFont, style_.TextColour);
}

void MapPainter::DrawAlertColumn(const Point& point, const PixelRect& box) {
  const int side = metrics_.IconCell;
  PixelRect cell = PixelRect::At({box.right - side - 2, box.top + 1}, {side, side});
  canvas_.SetPen(style_.TextPen);
  DrawLine(canvas_, cell.left - 2, box.top, cell.left - 2, box.bottom);

  const ImageList& images = view_.Painting.Activities.ActivityImages;
  const int half_image = images.Side() / 2;
  canvas_.DrawImage(images, static_cast<int>(Activity::kAlert),
                    cell.Centre() - PixelPoint{half_image, half_image});
  if (point.Flags.Has(PointAlertIfSpeed)) {
    cell = cell.Moved(0, side + 1);
    const std::wstring speed = FormatSpeed(point.AlertSpeed, units_);
    // Keeps the leading digits, so that a text such as "50 km/h" becomes "50" for the narrow cell.
    DrawHaloText(speed.substr(0, speed.find_first_not_of(L"0123456789")), cell,
                 style_.PointLabelFont, style_.TextColour);
  }
  if (point.Flags.Has(PointAlertIfCourse)) {
    cell = cell.Moved(0, side + 1);
    // The map's rotation comes off, so the arrow points along the alert's course as the turned map
    // shows it.
    DrawArrow(canvas_, cell.Centre(), side / 2, NormaliseDegrees(point.AlertCourse) - rotation_,
              {style_.TextPen, style_.TextBrush});
  }
}

}  // namespace wexa
