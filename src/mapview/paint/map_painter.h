#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/paint/paint_style.h"
#include "mapview/paint/symbols.h"

namespace wexa {

struct AltitudeRange;

// Draws one frame of a view that has just been updated. It lives within one paint, under both
// locks. No layer relies on the pen, brush or font that an earlier one left in the canvas.
class MapPainter {
 public:
  MapPainter(MapView& view, const Canvas& canvas, const PixelRect& client);

  // What went into the points: the milliseconds of their icons, labels and markers, and how many
  // markers were drawn.
  struct PointWork {
    int milliseconds = 0;
    int markers = 0;
  };

  // Every layer, from the bottom up.
  PointWork Draw(const ButtonLayout& buttons, std::wstring_view banner_text, bool render_maps);

 private:
  // What the compass and the panel report: the replay cursor's values, or else the live ones.
  struct ShownValues {
    float distance;
    float speed;
    float altitude;
    int course;
    float signal;
    DayStamp time;                  // as the wall clock showed it; 0: unknown
    std::optional<double> elapsed;  // days since the live track's first point
  };

  struct Label {
    const Point* point;
    std::wstring text;
    PixelRect box;
  };

  ShownValues TakeShownValues() const;
  PixelPoint MarkerPosition() const;
  // Whether the marker stands within `depth` pixels of the top of the map area.
  bool IsMarkerWithin(int depth) const;
  // Whether a box leaves every point's icon, label and marker uncovered.
  bool IsFree(const PixelRect& box) const;
  // An instrument stands where the marker leaves it room, unless the points take that place and
  // leave its other one free.
  bool TakesOtherPlace(const PixelRect& usual, const PixelRect& other) const {
    return !IsFree(usual) && IsFree(other);
  }
  // The rows at the bottom of the map area that the altitude band takes, if it is shown.
  int BandRoom() const;
  ShapeStyle AccentShape() const { return {style_.AccentPen, style_.AccentBrush, style_.HaloPen}; }
  void DrawHaloText(std::wstring_view text, const PixelRect& box, const Font& font, Colour colour,
                    TextAlign align = TextAlign::kCentre);

  // layers/map_layer.cpp
  void RenderMapLayer(bool render_maps);
  void DrawGrid();

  // layers/instruments.cpp
  void DrawActivityIcons();
  void DrawCompass();
  // The arrow or needle with its figure below it, halo included.
  PixelRect CompassBox(PixelPoint centre, std::wstring_view figure);
  void DrawScaleBar();
  PixelRect ScaleBarBox(int top);

  // layers/altitude_band.cpp
  void DrawAltitudeBand();
  void DrawProfileWithCursors(const AltitudeRange& range);
  // Hands each run of the section's graph, between its gaps, to `draw`. `ends` are the graph's
  // own from frame to frame.
  void ForEachProfileRun(TrackSection section, const AltitudeRange& range, ColumnEnds& ends,
                         const std::function<void(PolylineBuffer&)>& draw);
  PixelPoint BandPosition(const TrackPoint& point, const AltitudeRange& range) const;
  int BandColumn(float km) const;
  int BandRow(float altitude, const AltitudeRange& range) const;

  // layers/guidance.cpp
  void DrawRoute();
  void DrawCourseLine();

  // layers/tracks.cpp
  void DrawTracks();
  void AddTrackLayer(int layer);
  void DrawTrackSection(TrackSection section, const Pen& pen);

  // layers/points.cpp
  void DrawPointIcons();
  // What the markers will cover, so that the instruments keep clear of them.
  void TakeMarkerPlaces();
  void DrawPointMarkers();
  // Where the point's icon is drawn: above the point, or below it near the top of the map. None
  // for a point that shows no icon.
  std::optional<PixelRect> IconBox(const Point& point) const;

  // layers/labels.cpp
  // The labels are placed before the instruments, which keep clear of them, and drawn over them.
  void PlacePointLabels();
  void DrawPointLabels();
  PixelRect PlaceLabel(const Point& point, std::wstring_view text, bool highlighted) const;
  void DrawHighlightedLabel(const Label& label);
  void DrawAlertColumn(const Point& point, const PixelRect& box);

  // layers/cursors.cpp
  void DrawCentreCross();
  void DrawDriftCircle();
  void DrawSelectionCursor();

  // layers/buttons.cpp
  void DrawButtons(const ButtonLayout& layout);

  // layers/data_panel.cpp
  void DrawPanel();
  void DrawPanelText(const PixelRect& panel);
  void DrawReceptionGauge(const PixelRect& panel);
  void DrawBatteryGauge(const PixelRect& panel);
  void DrawStatusBox(std::wstring_view text);

  MapView& view_;
  const ViewMetrics& metrics_;
  Canvas canvas_;
  const PixelRect client_;
  const PixelRect area_;  // of the map
  const Projector projector_;
  const int rotation_;
  const Units units_;
  const PaintStyle style_;
  const ShownValues shown_;
  const PixelPoint marker_;
  std::vector<Label> labels_;
  // The labels of the points tapped last, oldest first. They are drawn over everything else.
  std::deque<Label> LabelRing;
  // The boxes of the points' icons, labels and markers in this paint.
  std::vector<PixelRect> taken_;
  PointWork point_work_;
};

inline PixelPoint ScreenPositionOf(const Point& point) { return {point.ScreenX, point.ScreenY}; }

}  // namespace wexa
