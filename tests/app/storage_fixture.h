#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "app/lifecycle.h"
#include "app/settings/folders.h"
#include "support/box_recorder.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {

// The view and its files, without a window or a thread. Questions are answered Yes.
class StorageTest : public testing::Test {
 protected:
  StorageTest() { RenewView(); }

  // What the view holds is gone; the files stay.
  void RenewView() { objects_.emplace(PixelRect{0, 0, 240, 294}); }

  std::string Read(std::wstring_view name) const { return device.Read(ProgramFile(name)); }
  void Write(std::wstring_view name, std::string_view bytes) const {
    device.Write(ProgramFile(name), bytes);
  }

  FakeClock clock{FakeClock::kSkipSleeps};
  TempDevice device;
  BoxRecorder boxes{Answer::kYes};

 private:
  std::optional<RunObjects> objects_;
};

}  // namespace wexa
