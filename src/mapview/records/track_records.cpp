/*
 * Writes a track layer's points to a file and appends points read from text or binary records.
 * Both readers go through AppendRecord, which lets the track state supply the point and a callback
 * fill it in. The track lock is held while layers are walked or extended.
 */
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "mapview/map_view.h"
#include "mapview/records/record_tags.h"

namespace wexa {
namespace {

// Each pair is for the live track, then for the other layers.
constexpr int kTextPointErrors[] = {614, 615};
constexpr int kBinaryPointErrors[] = {620, 621};

template <typename Read>
bool AppendRecord(TrackState& tracks, int layer, const int (&errors)[2],
                  std::optional<ColourWord> style, Read read) {
  // The layer picks the error number: a text point gives 614 for the live track and 615 for any
  // other layer.
  return tracks.Append(layer, errors[layer == kLiveLayer ? 0 : 1], [&](TrackPoint& point) {
    if (!read(point)) return false;
    // Follows the read, which would otherwise overwrite the caller's style. Without one, the
    // record's own style stays.
    point.Style = style.value_or(point.Style);
    return true;
  });
}

}  // namespace

void MapView::WriteTrackLayer(BufferedFile& file, int layer) const {
  const Guard lock = LockTracks();
  for (const TrackPoint& point : Tracks.Layers[layer]) {
    // Only text lines need a tag to be recognised by.
    if (!file.IsBinary()) file.WriteText(kViewTrackPointTag);
    point.WriteRecord(file);
  }
}

LineRead MapView::ReadTrackPoint(std::string_view line, int layer,
                                 std::optional<ColourWord> style) {
  const std::optional<std::string_view> record = FieldsAfterTag(line, kViewTrackPointTag);
  if (!record) return LineRead::kNotMine;
  const Guard lock = LockTracks();
  // Nothing reads the line when memory runs out.
  LineRead read = LineRead::kNotMine;
  AppendRecord(Tracks, layer, kTextPointErrors, style, [&](TrackPoint& point) {
    read = point.ReadTextRecord(*record);
    return read == LineRead::kTaken;
  });
  // The verdict comes from the callback, so the result of AppendRecord is not needed.
  return read;
}

bool MapView::ReadBinaryTrackPoint(std::span<const std::uint8_t> bytes, int layer,
                                   std::optional<ColourWord> style) {
  const Guard lock = LockTracks();
  return AppendRecord(Tracks, layer, kBinaryPointErrors, style,
                      [&](TrackPoint& point) { return point.ReadBinaryRecord(bytes); });
}

}  // namespace wexa
