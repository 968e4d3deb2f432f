#pragma once

#include <QWidget>
#include <functional>

#include "platform/ui/window.h"

namespace wexa {

enum class Side { kLeft, kRight };

// Both bars show the window that they are told to serve.

class TitleBar : public QWidget {
 public:
  explicit TitleBar(QWidget& screen) : QWidget(&screen) {}

  void Serve(Window window);
  QRect OkRect() const;

 private:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second half of a double tap would close the window behind too, or even the program.
  void mouseDoubleClickEvent(QMouseEvent*) override {}

  Window window_;
  bool pressed_ = false;
};

class SoftKeyBar : public QWidget {
 public:
  SoftKeyBar(QWidget& screen, std::function<void(Side)> on_press)
      : QWidget(&screen), on_press_(std::move(on_press)) {}

  void Serve(Window window);
  QRect KeyRect(Side side) const;

 private:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;

  std::function<void(Side)> on_press_;
  Window window_;
};

inline const SoftKey& KeyOn(Side side, const MenuBarTemplate& bar) {
  return side == Side::kLeft ? bar.left : bar.right;
}

}  // namespace wexa
