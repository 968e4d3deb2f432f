#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gfx/canvas.h"

namespace wexa {

// What the tracks set of a frame, kept from one frame to the next. Their lines are drawn in solid
// colours and without blending, so each pixel is either left as it was or set to the colour of the
// last line over it, whatever lay beneath. A frame whose lines differ from those of the frame
// before only here and there draws them anew only there, and lays down the rest as it was kept.
// UI thread only.
class TrackPicture {
 public:
  // The frame's lines follow, in the order they are drawn.
  void BeginFrame();
  // Its halo, which may be kNoPen, is drawn under it. A line that finds no memory is left out.
  void AddLine(const Pen& halo, const Pen& pen, std::span<const PixelPoint> points);
  // Sets the pixels of the canvas's picture that the frame's lines set, as drawing each in turn
  // would.
  void Draw(Canvas& canvas);

  // How many pixels the last Draw drew into what it keeps rather than laid down from it. A frame
  // drawn straight counts none.
  std::int64_t RedrawnArea() const { return redrawn_area_; }
  // Whether the last frame was drawn straight, so that the next one that goes on from it first
  // draws it whole into what it keeps.
  bool DrewStraight() const { return !valid_; }

 private:
  struct Line {
    Pen halo;
    Pen pen;
    std::size_t first = 0;  // in the frame's points
    std::size_t count = 0;
    std::size_t stretches = 0;  // its first in stretch_boxes_
  };

  struct Frame {
    std::vector<Line> lines;
    std::vector<PixelPoint> points;
    bool whole = true;  // no line was left out

    std::span<const PixelPoint> PointsOf(const Line& line) const {
      return std::span(points).subspan(line.first, line.count);
    }
  };

  // Where the lines of the new frame may set other pixels than those kept; none when the frame is
  // all new.
  std::optional<std::vector<PixelRect>> Changes() const;
  bool Resize(PixelSize size);
  bool DrawKeptWhole();
  // Where the lines of a frame may set pixels.
  PixelRect Reached(const Frame& frame) const;
  // The box of each stretch of the new frame's lines, for a frame drawn anew in parts.
  void BoxStretches();
  void Redraw(const PixelRect& area);
  void DrawWithin(Canvas& canvas, const Line& line, const Pen& pen, const PixelRect& area) const;
  void DrawDirectly(Canvas& canvas) const;
  void LayDown(Bitmap& target) const;

  Frame kept_;
  Frame next_;
  bool known_ = false;                          // kept_ holds the frame drawn last
  PixelSize kept_size_;                         // of the picture it was drawn into
  bool valid_ = false;                          // colours_ holds what kept_ sets
  Bitmap colours_;                              // what the lines set, and elsewhere blank_
  Pixel blank_ = 0;                             // a value that none of their pens sets
  std::vector<std::pair<int, int>> row_reach_;  // the columns of each row where they may set one
  std::vector<PixelRect> stretch_boxes_;
  bool stretches_boxed_ = false;
  std::int64_t redrawn_area_ = 0;
};

}  // namespace wexa
