#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/exchange/importer.h"
#include "mapview/tracks/streamed_thinning.h"

namespace wexa {

// From decimal degrees. Nothing unless both texts are numbers, and of a place on the globe.
std::optional<LatLon> ParsePosition(std::string_view latitude, std::string_view longitude);

// A point as a reader finds it.
struct Waypoint {
  // What its label shows on the map. The line formats hold long lists of one kind of thing.
  enum class Label { kName, kGroup };

  std::wstring name;
  std::wstring comment;
  std::optional<std::wstring> folder;
  std::optional<LatLon> position;
  Label label = Label::kName;
};

// One file being read: its lines for a reader, and what the reader made of them.
class ImportJob {
 public:
  // The track goes to `thinning` too, when there is one, and is kept in full only while it has no
  // more than `track_limit` points.
  ImportJob(BufferedFile& file, Flags<ImportFlags> options, std::wstring_view group,
            StreamedThinning* thinning = nullptr,
            std::size_t track_limit = std::numeric_limits<std::size_t>::max())
      : file_(file),
        options_(options),
        group_(group),
        thinning_(thinning),
        track_limit_(track_limit) {}

  // With its line feed; a very long line comes in pieces. Valid until the next call.
  std::optional<std::string_view> NextLine();

  // What has no position, or was not asked for, is dropped.
  void AddPoint(const Waypoint& waypoint);
  void AddTrackPoint(std::optional<LatLon> position);
  void EndSegment();

  // The file ends inside an element.
  void NoteCutShort() { cut_short_ = true; }
  ImportFault Fault() const;

  ImportedData TakeData() { return std::move(data_); }

 private:
  BufferedFile& file_;
  Flags<ImportFlags> options_;
  std::wstring group_;
  StreamedThinning* thinning_;
  std::size_t track_limit_;
  std::size_t track_points_ = 0;
  std::string line_;
  std::size_t lines_read_ = 0;
  bool line_ended_early_ = false;
  bool zero_byte_ = false;
  bool cut_short_ = false;
  ImportedData data_;
};

}  // namespace wexa
