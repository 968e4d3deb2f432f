#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include "platform/gfx/font.h"

class QPainter;

namespace wexa::theme {

inline constexpr QColor kPaper{0xFF, 0xFF, 0xFF};
inline constexpr QColor kInk{0x1D, 0x27, 0x33};
inline constexpr QColor kFaintInk{0x98, 0xA2, 0xAE};
inline constexpr QColor kOutline{0xA9, 0xB5, 0xC3};
inline constexpr QColor kFaintOutline{0xDA, 0xE0, 0xE7};
inline constexpr QColor kFace{0xEA, 0xF0, 0xF7};
inline constexpr QColor kFaintFace{0xF4, 0xF6, 0xF8};
inline constexpr QColor kAccent{0x15, 0x65, 0xC0};
inline constexpr QColor kAccentTint{0xD3, 0xE5, 0xFA};
inline constexpr QColor kBar{0x1B, 0x33, 0x52};
inline constexpr QColor kShade{0x10, 0x18, 0x24, 0x80};

// Sets the application's style and palette, and the scale of all lengths.
void Install(double layout_scale);

// A length of the layout's design (see screen_layout.h); at least 1.
int Scaled(double length);

// For the controls that are given no font.
Font DefaultFont();
QFont ToQtFont(const Font& font);

QRect ComboArrowRect(const QRect& combo);

// A rounded box whose outline lies inside `box`.
void DrawBox(QPainter& painter, const QRectF& box, QColor fill, QColor outline, int outline_width);
// The box of an edit, a combo box or a list.
void DrawField(QPainter& painter, const QRectF& box, QColor fill, bool enabled, bool focused);
void DrawChevron(QPainter& painter, QPointF centre, Qt::ArrowType direction, QColor colour);

}  // namespace wexa::theme
