#pragma once

#include <string>
#include <string_view>

#include "app/exchange/formats.h"
#include "app/lifecycle.h"
#include "platform/gfx/bitmap.h"

namespace wexa {

// One run of the program without its window and threads, from the default settings. A wild value
// seldom does harm where it is read, so a target goes on to use what it has read.
class Session {
 public:
  Session();

  // Ordinary data to go with the input, near 45 N, 6 E.
  void Walk(int fixes);
  void AddPointsAndRoute();
  // A map file with this image, which covers the walk.
  void AddMap(const std::wstring& image_path);

  // Loads what maps are wanted, updates the view and draws it.
  void Paint();
  // Paints, and goes on with one of: statistics and graphs, navigation, replay and editing, saving
  // and export. All of them would take too long. The same input always gets the same one.
  void Use(std::string_view input);

  // The file that an export of the track and every point makes.
  static std::string Export(ExportFormat format);

  static std::string ReadProgramFile(std::wstring_view name);
  static void WriteProgramFile(std::wstring_view name, std::string_view bytes);

 private:
  static constexpr PixelRect kClient{0, 0, 176, 194};

  void Report();
  void Navigate();
  void ReplayAndEdit();
  void SaveAndExport();

  RunObjects objects_{kClient};
  Bitmap screen_{kClient.Size()};
  int fixes_ = 0;
};

}  // namespace wexa
