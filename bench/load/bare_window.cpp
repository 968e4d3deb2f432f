// What any Qt program costs on this machine: a window of the device's size that repaints itself
// once a second, showing the time. bench/program_load sets the program's idle cost beside it.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setFixedSize(480, 640);
    timer_.callOnTimeout([this] { update(); });
    timer_.start(1000);
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QTime::currentTime().toString());
  }

  QTimer timer_;
};

}  // namespace

int main(int count, char** arguments) {
  QApplication application(count, arguments);
  BareWindow window;
  window.show();
  return application.exec();
}
