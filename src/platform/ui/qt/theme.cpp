/*
 * Gives Qt's widgets the look and the scale of the device. Install stores the scale before it sets
 * the style and the default font, because both take their lengths from Scaled, which reads it. The
 * style answers Qt's questions on metrics, paints the scroll bars and falls back on Fusion
 * elsewhere. The drawing helpers at the end leave the painter's state as they found it.
 */
#include "platform/ui/qt/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/gfx/glyph_cache.h"

namespace wexa::theme {
namespace {

// Stays 1 until Install. Fonts made earlier keep the pixel size they were given.
double scale = 1;

// Qt's plain style with flat scroll bars. The controls draw their own frames.
class DeviceStyle : public QProxyStyle {
 public:
  DeviceStyle() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_ScrollBarExtent: {
        const bool lying = widget && option && option->state.testFlag(State_Horizontal);
        // A horizontal bar is as thick as its widget is high; a vertical one has a fixed, scaled
        // thickness.
        return lying ? widget->height() : Scaled(11);
      }
      case PM_DefaultFrameWidth: return Scaled(2);
      case PM_ScrollBarSliderMin: return Scaled(20);
      case PM_TextCursorWidth: return Scaled(1);
      // Minus one keeps the thumb from jumping back when the pen strays far from the bar during a
      // drag.
      case PM_MaximumDragDistance: return -1;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
      // The text ends where the arrow begins, so the width comes from ComboArrowRect and follows
      // any change there.
      return option->rect.adjusted(Scaled(1), 1, -ComboArrowRect(option->rect).width(), -1);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelLineEdit || element == PE_FrameFocusRect) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control != CC_ScrollBar) {
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    const auto part = [&](SubControl which) {
      return QRectF(subControlRect(control, option, which, widget));
    };
    const bool lying = option->state.testFlag(State_Horizontal);
    const QColor thumb = option->state.testFlag(State_HasFocus) ? kAccent : kOutline;
    const int gap = Scaled(lying ? 3 : 2);
    painter->fillRect(option->rect, kFaintFace);
    DrawBox(*painter, part(SC_ScrollBarSlider).adjusted(gap, gap, -gap, -gap), thumb, thumb, 1);
    DrawChevron(*painter, part(SC_ScrollBarSubLine).center(), lying ? Qt::LeftArrow : Qt::UpArrow,
                kInk);
    DrawChevron(*painter, part(SC_ScrollBarAddLine).center(),
                lying ? Qt::RightArrow : Qt::DownArrow, kInk);
  }
};

// The host's own colours, dark ones perhaps, must not show through.
QPalette DevicePalette() {
  QPalette palette(kFace, kPaper);
  palette.setColor(QPalette::Base, kPaper);
  palette.setColor(QPalette::Text, kInk);
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, kPaper);
  // setColor without a group sets the role for every group, so the disabled ink has to come after
  // the plain Text colour or it would be overwritten.
  palette.setColor(QPalette::Disabled, QPalette::Text, kFaintInk);
  return palette;
}

}  // namespace

void Install(double layout_scale) {
  scale = layout_scale;
  QApplication::setStyle(new DeviceStyle);
  QApplication::setPalette(DevicePalette());
  QApplication::setFont(ToQtFont(DefaultFont()));
}

// The floor of 1 keeps thin lines visible at small scales: at scale 0.5 a length of 0.8 becomes
// 0.4, rounds to 0 and is raised to 1.
int Scaled(double length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); }

Font DefaultFont() { return {0, Scaled(14)}; }

QFont ToQtFont(const Font& font) {
  // The font's height is that of the whole cell, while Qt's pixel size counts the em, hence the
  // division.
  double em = font.height / kCellHeightPerEm;
  // Controls do not squeeze their letters: a narrow font becomes a smaller one.
  if (font.width > 0) em = std::min(em, font.width / kAverageWidthPerEm);
  QFont result(kTypefaceFamily);
  // Qt refuses a pixel size of 0 or less.
  result.setPixelSize(std::max(static_cast<int>(std::lround(em)), 1));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setHintingPreference(QFont::PreferVerticalHinting);
  result.setStyleStrategy(QFont::NoSubpixelAntialias);
  return result;
}

QRect ComboArrowRect(const QRect& combo) {
  return combo.adjusted(combo.width() - Scaled(15), 0, 0, 0);
}

void DrawBox(QPainter& painter, const QRectF& box, QColor fill, QColor outline, int outline_width) {
  // The pen straddles its path, so moving the path in by half the pen's width keeps the outline
  // within the box: a width of 2 moves it by 1.
  const double inset = outline_width / 2.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(outline, outline_width));
  painter.setBrush(fill);
  // A small check box must not look like a radio button.
  const double radius = std::min<double>(Scaled(3), box.height() / 6);
  // At scale 1 a box 12 high gets corners of 2 instead of 3.
  painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
  painter.restore();
}

void DrawField(QPainter& painter, const QRectF& box, QColor fill, bool enabled, bool focused) {
  if (!enabled) return DrawBox(painter, box, kFaintFace, kFaintOutline, 1);
  DrawBox(painter, box, fill, focused ? kAccent : kOutline, focused ? Scaled(1.5) : 1);
}

void DrawChevron(QPainter& painter, QPointF centre, Qt::ArrowType direction, QColor colour) {
  constexpr double kTurn[] = {0, 180, 0, 90, -90};  // by Qt::ArrowType: none, up, down, left, right
  const double arm = 3 * scale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  // The line below points down, as y grows downwards in Qt, and positive angles turn clockwise; 90
  // degrees therefore make it point left.
  painter.rotate(kTurn[direction]);
  painter.setPen(QPen(colour, 1.4 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({{-arm, -arm / 2}, {0, arm / 2}, {arm, -arm / 2}}));
  painter.restore();
}

}  // namespace wexa::theme
