#include "core/device/adaptation.h"

#include <algorithm>

#include "core/globals/windows.h"
#include "platform/system/device_settings.h"

namespace wexa {

bool IsSmartphone() { return GetDeviceSettings().type == DeviceType::kSmartphone; }

int ScaleToScreen(int length) {
  constexpr int kDesignSide = 240;
  const PixelRect client = MainWindow.ClientRect();
  return (length * std::min(client.Width(), client.Height()) + kDesignSide - 1) / kDesignSide;
}

}  // namespace wexa
