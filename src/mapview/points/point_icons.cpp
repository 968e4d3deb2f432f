/*
 * Loads the point icons from a folder into a table of names and images, and turns a point's icon
 * name into a row of it. Row 0 is the built-in default.
 */
#include "mapview/points/point_icons.h"

#include <algorithm>

#include "core/data/point.h"
#include "core/text/format.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

constexpr std::wstring_view kIconExtension = L".bmp";
constexpr std::size_t kLongestIconFileName = 30;
constexpr Colour kTransparent{255, 255, 255};

}  // namespace

void PointIcons::Load(std::wstring_view folder, int side) {
  PointIconImages = ImageList(side);
  PointIconTable = {
      {L"*", PointIconImages.Add(EmbeddedPicture("pictures/default_point_icon.png"))}};

  for (const std::wstring& file : ListFiles(folder, kIconExtension)) {
    // The limit counts the extension, so names of 1 to 26 characters pass.
    if (file.size() <= kIconExtension.size() || file.size() > kLongestIconFileName) continue;
    if (const std::optional<Picture> picture = LoadPictureFile(Sprintf(L"%s\\%s", folder, file))) {
      PointIconTable.push_back({file.substr(0, file.size() - kIconExtension.size()),
                                PointIconImages.Add(*picture, kTransparent)});
    }
  }
  // Each row carries its image's index, so sorting keeps the pairs together.
  std::ranges::sort(PointIconTable.begin() + 1, PointIconTable.end(), {}, &PointIconEntry::Name);
}

// IconIndex is a row number, which another Load may change, so points need resolving again after
// it. An unknown name is cleared.
void PointIcons::Resolve(Point& point) const {
  for (std::size_t row = 1; row < PointIconTable.size(); ++row) {
    if (PointIconTable[row].Name == point.IconName) {
      point.IconIndex = static_cast<int>(row);
      return;
    }
  }
  point.IconName.clear();
  point.IconIndex = 0;
}

}  // namespace wexa
