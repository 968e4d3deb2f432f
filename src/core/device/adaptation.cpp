#include "core/device/adaptation.h"

#include <algorithm>

#include "core/globals/windows.h"
#include "platform/system/device_settings.h"
#include "platform/ui/screen.h"

namespace wexa {

bool IsSmartphone() { return GetDeviceSettings().type == DeviceType::kSmartphone; }

int ScaleToScreen(int length) {
  constexpr int kDesignSide = 240;
  const PixelSize client = OnLayoutScreen(MainWindow.ClientRect().Size());
  return (length * std::min(client.width, client.height) + kDesignSide - 1) / kDesignSide;
}

}  // namespace wexa
