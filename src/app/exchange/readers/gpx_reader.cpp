/*
 * Picks waypoints and track points out of a stream of GPX tags, without building a tree. The
 * reader remembers just which point element is open and what it has gathered for it. The end tag,
 * or an opening tag that closes itself, sends the point to the job.
 */
#include "app/exchange/readers/readers.h"
#include "app/exchange/readers/xml_scanner.h"
#include "core/text/strings.h"
#include "core/text/xml.h"

namespace wexa {
namespace {

constexpr std::string_view kLandmarks[] = {"<wpt ", "<trkpt ", "</trkseg>"};

std::optional<LatLon> PositionIn(std::string_view tag) {
  const std::wstring attributes = NarrowToWide(tag);
  const auto value = [&](std::wstring_view name) {
    // A missing attribute becomes empty text, so the position comes out as nothing and the job
    // drops the point.
    return WideToNarrow(ExtractXmlAttribute(attributes, name).value_or(L""));
  };
  return ParsePosition(value(L"lat"), value(L"lon"));
}

class GpxReader {
 public:
  explicit GpxReader(ImportJob& job) : job_(job), xml_(job, kLandmarks) {}

  void Read() {
    while (xml_.Next()) {
      if (xml_.IsTag()) OnTag();
    }
  }

 private:
  enum class Element { kNone, kWaypoint, kTrackPoint };

  void OnTag() {
    if (xml_.Opens("<wpt ")) return Begin(Element::kWaypoint);
    if (xml_.Opens("<trkpt ")) return Begin(Element::kTrackPoint);
    if (xml_.Is("</trkseg>")) {
      // A point still open here is discarded.
      open_ = Element::kNone;
      return job_.EndSegment();
    }
    if (open_ == Element::kTrackPoint && xml_.Is("</trkpt>")) return Finish();
    if (open_ != Element::kWaypoint) return;
    if (xml_.Is("<name>")) {
      point_.name = xml_.TextUpTo("</name>");
    } else if (xml_.Is("<desc>")) {
      point_.comment = xml_.TextUpTo("</desc>");
    } else if (xml_.Is("</wpt>")) {
      Finish();
    }
  }

  void Begin(Element element) {
    open_ = element;
    point_ = {.position = PositionIn(xml_.Token())};
    // A tag such as <trkpt lat="1" lon="2"/> has no end tag to wait for.
    if (xml_.Token().ends_with("/>")) Finish();
  }

  void Finish() {
    open_ == Element::kWaypoint ? job_.AddPoint(point_) : job_.AddTrackPoint(point_.position);
    open_ = Element::kNone;
  }

  ImportJob& job_;
  XmlScanner xml_;
  Element open_ = Element::kNone;
  Waypoint point_;
};

}  // namespace

void ParseGpx(ImportJob& job) { GpxReader(job).Read(); }

}  // namespace wexa
