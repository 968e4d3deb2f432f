#pragma once

#include <cstdint>
#include <mutex>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/image_list.h"

namespace wexa {

class Canvas;

// The indices of ActivityImages.
enum class Activity {
  kNone = -1,
  kLoadingMap = 0,
  kAlert = 1,  // the mark of a highlighted label
  kDownloading = 2,
  kDecoding = 3,
  kRefreshing = 4,  // an expired tile
  kDecodingRefreshed = 5,
  kStalled = 6,
};

// The two small icons that tell of a loading map and of internet traffic. They keep the pixels
// under them, so that they can change between paints. Any thread.
class ActivityIcons {
 public:
  static constexpr int kStalledAfterMs = 25000;

  explicit ActivityIcons(int side);

  void SetNetActivity(Activity activity);
  // Whether the icons last drawn are no longer the right ones.
  bool IsOutdated(bool map_loading) const;

  // On a fresh picture, at these top left corners.
  void Draw(Canvas& canvas, PixelPoint map_corner, PixelPoint net_corner, bool map_loading);
  // Replaces the icons that have changed, on a picture that shows the last Draw.
  void Refresh(Canvas& canvas, bool map_loading);

  const ImageList ActivityImages;

 private:
  struct Slot {
    PixelPoint corner;
    Bitmap background;
    Activity shown = Activity::kNone;
  };

  Activity NetActivity() const;
  void DrawFresh(Canvas& canvas, Slot& slot, PixelPoint corner, Activity activity) const;
  void Replace(Canvas& canvas, Slot& slot, Activity activity) const;

  mutable std::mutex mutex_;
  Activity NetActivityIcon = Activity::kNone;
  std::int64_t NetActivityDeadline = 0;
  Slot map_slot_;
  Slot net_slot_;
};

}  // namespace wexa
