#include "core/globals/windows.h"
#include "mapview/paint/map_painter.h"
#include "mapview/paint/point_draw_rate.h"
#include "platform/system/clock.h"

namespace wexa {

void MapView::Paint(Canvas& canvas, const PixelRect& client, std::wstring_view banner_text,
                    bool render_maps) {
  const std::int64_t start = Ticks();
  const Guard view_lock = LockView();
  const Guard track_lock = LockTracks();

  const ButtonLayout layout = LayoutButtons(client);
  Painting.MapAreaRect = layout.MapArea;
  const int placing_ms = PlaceView(layout.MapArea, /*animate=*/true);

  // The rate is that of the points alone: a wait for the locks, or for the maps, is not theirs.
  const MapPainter::PointWork points =
      MapPainter(*this, canvas, client).Draw(layout, banner_text, render_maps);
  Points.PointDrawRate =
      NextPointDrawRate(Points.PointDrawRate, points.markers, placing_ms + points.milliseconds);
  Transform.LastPaintMs = static_cast<int>(Ticks() - start);
}

void MapView::SetNetActivity(Activity activity) {
  Painting.Activities.SetNetActivity(activity);
  DrawActivityIcons();
}

void MapView::DrawActivityIcons() {
  if (Painting.MarkerScreenY == NoValue) return;
  if (!Painting.Activities.IsOutdated(Maps.AnyMapLoading())) return;
  MainWindow.Post([] {
    // The view may have gone while this was waiting.
    if (!MainMapView || MainMapView->Painting.MarkerScreenY == NoValue) return;
    WindowCanvas canvas(MainWindow);
    MainMapView->Painting.Activities.Refresh(canvas, MainMapView->Maps.AnyMapLoading());
  });
}

}  // namespace wexa
