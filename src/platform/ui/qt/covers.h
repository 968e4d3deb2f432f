#pragma once

#include <QWidget>

#include "platform/gfx/bitmap.h"

namespace wexa {

// Dims the screen behind a floating window, keeps the pen from it, and draws the window's frame.
class Backdrop : public QWidget {
 public:
  explicit Backdrop(QWidget& screen);

  // The room that the frame takes around the window.
  static QMargins Frame();
  void Surround(const QRect& panel, QString title);
  // Without a frame, for what is raised above it.
  void Dim();

 private:
  void paintEvent(QPaintEvent* event) override;

  QRect panel_;
  QString title_;
};

// A picture over everything, through which the pen passes.
class Overlay : public QWidget {
 public:
  explicit Overlay(QWidget& screen);

  void Show(Bitmap picture, PixelPoint top_left);

 private:
  void paintEvent(QPaintEvent* event) override;

  Bitmap picture_;
};

}  // namespace wexa
