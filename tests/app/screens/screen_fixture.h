#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

#include "mapview/map_view.h"
#include "support/temp_device.h"
#include "support/ui_driver.h"

namespace wexa {

struct TestDevice {
  PixelSize size;
  bool smartphone = false;
};

inline constexpr TestDevice kPortraitDevice{{240, 320}};
inline constexpr TestDevice kLargeDevice{{480, 640}};
inline constexpr TestDevice kSmartphoneDevice{{176, 220}, true};

// What a screen needs of the program: a device folder with its sounds and icons, a blank main
// window, an empty view and the timers. No other thread runs.
//
// The view belongs to the UI thread: reach it through Ui().Call, or in the function given to Open.
class ScreenTest : public testing::Test {
 protected:
  ScreenTest() { SwitchOn(kPortraitDevice); }
  ~ScreenTest() override { SwitchOff(); }

  // Starts afresh on another device, with a new view. Files stay.
  void UseDevice(const TestDevice& device);

  UiDriver& Ui() { return *ui_; }
  MapView& View() { return *view_; }
  const TempDevice& Files() const { return files_; }

  // Runs `open` on the UI thread, and returns when the screen it opened waits for the user.
  void Open(std::function<void()> open) { ui_->Start(std::move(open)); }

 private:
  void SwitchOn(const TestDevice& device);
  void SwitchOff();

  TempDevice files_;
  std::optional<UiDriver> ui_;
  std::unique_ptr<MapView> view_;
};

}  // namespace wexa
