/*
 * Sets up the run step by step and then stays in the message loop until it ends. The locals own
 * what the run needs and are destroyed in reverse order, so the run objects go before the screen,
 * and the instance lock goes last.
 */
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/lifecycle.h"
#include "app/main_window/main_window.h"
#include "core/allocation.h"
#include "core/device/adaptation.h"
#include "platform/gfx/picture.h"
#include "platform/system/device_folder.h"
#include "platform/system/device_settings.h"
#include "platform/system/process.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

ScreenOptions DeviceScreen() {
  const DeviceSettings& device = GetDeviceSettings();
  return {.size = {device.screen_width, device.screen_height},
          .fill_display = device.full_screen,
          .smartphone = IsSmartphone(),
          .scale = device.scale};
}

}  // namespace

int RunProgram() {
  if (!PrepareDeviceFolder()) {
    std::fprintf(stderr, "WexaVelmora: cannot create %s\n", DeviceFolder().c_str());
    return EXIT_FAILURE;
  }
  const InstanceLock instance(RaiseScreen);
  // Finding another instance is a normal end, not an error.
  if (!instance.IsHeld()) return EXIT_SUCCESS;

  const Screen screen(DeviceScreen());
  const TerminationWatcher termination([] { RequestClose(CloseRequest::kBySystem); });
  SetScreenIcon(EmbeddedPicture("pictures/program_icon.png"));
  const Window window = CreateMainWindow(L"Wexa Velmora", MainWindowProc);
  // Declared outside the lambda, so that the objects outlive TryAllocate and last until the
  // return.
  std::optional<RunObjects> objects;
  if (!TryAllocate(703, [&] { objects.emplace(window.ClientRect()); })) return EXIT_FAILURE;
  // Declared last and so destroyed first: it covers the loop, but not the teardown of the run
  // objects.
  const ExitEndsAtOnce lost_display;
  RunMessageLoop();
  return EXIT_SUCCESS;
}

}  // namespace wexa
