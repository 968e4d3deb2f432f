/*
 * Sets up and takes down the surroundings of a screen test in a fixed order: the device folder,
 * the UI, the view on the UI thread, then the timers. Taking down starts with the timers, and
 * changing device does both.
 */
#include "app/screens/screen_fixture.h"

#include "app/main_window/screen_metrics.h"
#include "app/soft_timers.h"
#include "core/globals/windows.h"
#include "platform/system/device_folder.h"

namespace wexa {

void ScreenTest::UseDevice(const TestDevice& device) {
  SwitchOff();
  SwitchOn(device);
}

void ScreenTest::SwitchOn(const TestDevice& device) {
  files_.Configure(device.smartphone ? "[device]\ntype = smartphone\n" : "");
  PrepareDeviceFolder();

  ui_.emplace(ScreenOptions{.size = device.size, .smartphone = device.smartphone});
  CurrentDialogWindow = MainWindow = ui_->Main();
  ui_->Call([this] {
    MeasureScreen();
    view_ = std::make_unique<MapView>(MainWindow.ClientRect());
    MainMapView = view_.get();
    view_->ProgramFolder = kDeviceProgramFolder;
    view_->LoadPointIcons();
  });
  StartTimerThread();
}

void ScreenTest::SwitchOff() {
  StopTimerThread();
  ui_.reset();
  // Cleared first, so that the global never points to a destroyed view.
  MainMapView = nullptr;
  view_.reset();
}

}  // namespace wexa
