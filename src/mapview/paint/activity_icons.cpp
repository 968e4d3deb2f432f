/*
 * Keeps two icon slots, one for map loading and one for network traffic, and repaints them between
 * full paints. Draw saves the pixels under each icon before painting it, and Refresh uses them to
 * swap an icon whose activity has changed. The private methods count on the lock their callers
 * hold, as one thread can't lock a std::mutex twice.
 */
#include "mapview/paint/activity_icons.h"

#include "core/drawing/images.h"
#include "platform/gfx/canvas.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

Activity MapActivity(bool loading) { return loading ? Activity::kLoadingMap : Activity::kNone; }

}  // namespace

// The pictures stand in the order of the Activity values, since Replace uses the value as the
// image index.
ActivityIcons::ActivityIcons(int side)
    : ActivityImages(BuildImageList(
          side, {"pictures/activity_map_loading.png", "pictures/activity_alert.png",
                 "pictures/activity_download.png", "pictures/activity_decode.png",
                 "pictures/activity_refresh.png", "pictures/activity_refresh_decode.png",
                 "pictures/activity_stalled.png"})) {}

void ActivityIcons::SetNetActivity(Activity activity) {
  const std::lock_guard lock(mutex_);
  NetActivityIcon = activity;
  // Restarts the wait even when the activity stays the same.
  NetActivityDeadline = Ticks() + kStalledAfterMs;
}

bool ActivityIcons::IsOutdated(bool map_loading) const {
  const std::lock_guard lock(mutex_);
  return map_slot_.shown != MapActivity(map_loading) || net_slot_.shown != NetActivity();
}

void ActivityIcons::Draw(Canvas& canvas, PixelPoint map_corner, PixelPoint net_corner,
                         bool map_loading) {
  const std::lock_guard lock(mutex_);
  DrawFresh(canvas, map_slot_, map_corner, MapActivity(map_loading));
  DrawFresh(canvas, net_slot_, net_corner, NetActivity());
}

void ActivityIcons::Refresh(Canvas& canvas, bool map_loading) {
  const std::lock_guard lock(mutex_);
  Replace(canvas, map_slot_, MapActivity(map_loading));
  Replace(canvas, net_slot_, NetActivity());
}

Activity ActivityIcons::NetActivity() const {
  // Worked out on reading, with no timer; kNone never turns into kStalled.
  const bool stalled = NetActivityIcon != Activity::kNone && Ticks() > NetActivityDeadline;
  return stalled ? Activity::kStalled : NetActivityIcon;
}

void ActivityIcons::DrawFresh(Canvas& canvas, Slot& slot, PixelPoint corner,
                              Activity activity) const {
  const int side = ActivityImages.Side();
  // The new slot starts with shown at kNone, so Replace draws whatever icon is due. The background
  // must be copied before that.
  slot = {corner, canvas.Target().Cropped(PixelRect::At(corner, {side, side}))};
  Replace(canvas, slot, activity);
}

void ActivityIcons::Replace(Canvas& canvas, Slot& slot, Activity activity) const {
  if (activity == slot.shown) return;
  canvas.Blit(slot.background, slot.corner);
  canvas.DrawImage(ActivityImages, static_cast<int>(activity), slot.corner);
  slot.shown = activity;
}

}  // namespace wexa
