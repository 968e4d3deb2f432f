/*
 * Draws one dashboard cell: its separators, the value in the foreground colour and a grey label
 * above it. Everything comes in as arguments and nothing is kept between calls. Both texts go
 * through DrawCentred, which narrows the font until the text fits.
 */
#include "app/screens/statistics/dashboard_cell.h"

#include <algorithm>

#include "core/text/format.h"
#include "mapview/paint/palette.h"

namespace wexa {
namespace {

constexpr std::size_t kLongestBeforeCut = 18;
constexpr std::size_t kCutLength = 3;
// So that a short figure does not grow huge.
constexpr int kLeastCharacters = 5;
// A cell this near the edge of the screen has no separator there.
constexpr int kEdgeMargin = 10;
constexpr Colour kLabelColour{128, 128, 128};

// A text that is too long for its box is narrowed.
void DrawCentred(Canvas& canvas, std::wstring_view text, const PixelRect& box, Font font,
                 Colour colour) {
  while (font.width > 1 && MeasureText(font, text).width > box.Width()) --font.width;
  // The font stops shrinking at width 1, even if the text is still too wide.
  canvas.SetFont(font);
  canvas.SetTextColour(colour);
  canvas.DrawText(text, box, TextAlign::kCentre);
}

void DrawSeparators(Canvas& canvas, const PixelRect& area, Colour colour) {
  // On a canvas 480 pixels wide the inner edge lies at 470, so a cell that ends at 320 gets a line
  // on its right and one that ends at 480 gets none.
  const PixelRect inner = canvas.Bounds().Grown(-kEdgeMargin);
  canvas.SetPen(SolidPen(colour));
  if (area.bottom < inner.bottom) {
    canvas.Line({area.left, area.bottom - 1}, {area.right, area.bottom - 1});
  }
  if (area.right < inner.right) canvas.Line({area.right, area.top}, {area.right, area.bottom});
}

}  // namespace

std::wstring DashboardLabel(const StatisticsTable& table, int item) {
  std::wstring label;
  // Relies on the table holding parents ahead of their children: the nearest earlier item of a
  // smaller depth is then the ancestor. The first round stays on the item itself.
  for (int depth = table.Items[item].Depth(); depth >= 0; --depth) {
    while (table.Items[item].Depth() != depth) --item;
    const std::wstring_view title = table.Items[item].Title();
    // The test looks at the text gathered so far, so the item's own title stays whole. Ahead of a
    // text of 20 characters, an ancestor "Track" becomes "Tra. ".
    label = label.size() > kLongestBeforeCut
                ? Sprintf(L"%s. %s", title.substr(0, kCutLength), label)
                : Sprintf(L"%s %s", title, label);
  }
  return label;
}

void DrawDashboardCell(Canvas& canvas, const DashboardCell& cell, const StatisticsTable& table,
                       int item, Colour foreground) {
  DrawSeparators(canvas, cell.Area, foreground);
  if (!IsStatisticsItem(item)) return;

  const std::wstring& value = table.Items[item].Value;
  const int characters = std::max(static_cast<int>(value.size()), kLeastCharacters);
  // Gives a character 70% of its even share of the box. With five characters in 200 pixels that is
  // 28 rather than 40, and a single digit gets 28 as well.
  const int width = cell.Value.Width() * 7 / (10 * characters);
  DrawCentred(canvas, value, cell.Value, GetCachedFont(width, cell.Value.Height(), kFontSemibold),
              foreground);
  DrawCentred(canvas, DashboardLabel(table, item), cell.Label,
              GetCachedFont(cell.Label.Height() / 2, cell.Label.Height()), kLabelColour);
}

}  // namespace wexa
