/*
 * Reads placemarks with a point, and line strings, from KML taken as a flat stream of tags.
 * OnStructure sees each tag first and sets which element is open; what it does not claim goes to
 * OnContent, which acts by that element. A placemark is gathered whole and sent at its end tag,
 * while vertices of a line go to the job one by one.
 */
#include <vector>

#include "app/exchange/plain_text.h"
#include "app/exchange/readers/readers.h"
#include "app/exchange/readers/xml_scanner.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr std::size_t kLongestTuple = 4095;
constexpr std::string_view kLandmarks[] = {"<placemark>", "<LineString>", "<Folder>", "</Folder>"};

// "longitude,latitude", and maybe an altitude.
std::optional<LatLon> ParseTuple(std::string_view tuple) {
  const std::size_t comma = tuple.find(',');
  // An empty tuple ends here too, and the job ignores the missing position.
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view rest = tuple.substr(comma + 1);
  // Longitude comes first in the file but second in the call: "2.35,48.85,120" passes "48.85",
  // then "2.35".
  return ParsePosition(rest.substr(0, rest.find(',')), tuple.substr(0, comma));
}

// Descriptions are HTML. A '<' that nothing closes stays.
std::wstring WithoutMarkup(std::wstring_view html) {
  std::wstring text;
  // Holds the length the text had at each open '<', so that '>' can cut back to it: in "a<b>c" the
  // text shrinks from "a<b" to "a" and ends as "ac".
  std::vector<std::size_t> open_tags;
  for (const wchar_t character : html) {
    if (character == L'>' && !open_tags.empty()) {
      text.resize(open_tags.back());
      open_tags.pop_back();
      continue;
    }
    if (character == L'<') open_tags.push_back(text.size());
    text += character;
  }
  return text;
}

class KmlReader {
 public:
  explicit KmlReader(ImportJob& job) : job_(job), xml_(job, kLandmarks) {}

  void Read() {
    while (xml_.Next()) {
      if (xml_.IsTag() && !OnStructure()) OnContent();
    }
  }

 private:
  enum class Element { kNone, kFolder, kPlacemark, kPoint, kLineString };

  // The tags that count wherever they stand.
  bool OnStructure() {
    if (xml_.Is("<placemark>")) {
      placemark_ = {};
      // The innermost folder counts. One whose name has not been read yet gives an empty name, not
      // a missing folder.
      if (!folders_.empty()) placemark_.folder = folders_.back();
      open_ = Element::kPlacemark;
    } else if (xml_.Is("<LineString>")) {
      // This leaves the placemark state, so the end tag of a placemark that holds a line sends no
      // waypoint.
      open_ = Element::kLineString;
    } else if (xml_.Is("<Folder>")) {
      folders_.emplace_back();
      open_ = Element::kFolder;
    } else if (xml_.Is("</Folder>")) {
      if (!folders_.empty()) folders_.pop_back();
      // InFolder writes to folders_.back(), so the folder state must not outlast its entry on the
      // stack.
      if (open_ == Element::kFolder) open_ = Element::kNone;
    } else {
      return false;
    }
    return true;
  }

  void OnContent() {
    switch (open_) {
      case Element::kNone: return;
      case Element::kFolder: return InFolder();
      case Element::kPlacemark: return InPlacemark();
      case Element::kPoint: return InPoint();
      case Element::kLineString: return InLineString();
    }
  }

  void InFolder() {
    if (!xml_.Is("<name>")) return;
    folders_.back() = xml_.TextUpTo("</name>");
    // Only the first name after the folder's start is its own.
    open_ = Element::kNone;
  }

  void InPlacemark() {
    if (xml_.Is("<name>")) {
      placemark_.name = xml_.TextUpTo("</name>");
    } else if (xml_.Is("<description>")) {
      placemark_.comment = WithoutMarkup(xml_.TextUpTo("</description>"));
    } else if (xml_.Is("<point>")) {
      open_ = Element::kPoint;
    } else if (xml_.Is("</placemark>")) {
      job_.AddPoint(placemark_);
      open_ = Element::kNone;
    }
  }

  void InPoint() {
    if (xml_.Is("<coordinates>")) {
      placemark_.position = ParseTuple(WideToNarrow(xml_.TextUpTo("</coordinates>")));
    } else if (xml_.Is("</point>")) {
      open_ = Element::kPlacemark;
    }
  }

  void InLineString() {
    if (xml_.Is("<coordinates>")) {
      ReadVertices();
    } else if (xml_.Is("</LineString>")) {
      open_ = Element::kNone;
    }
  }

  // Blanks end a tuple, except after a comma.
  void ReadVertices() {
    // Lives outside the loop because a very long line arrives in pieces, which may split a number
    // between two tokens.
    std::string tuple;
    while (xml_.Next() && !xml_.IsTag()) {
      for (const char byte : xml_.Token()) {
        if (!IsBlank(byte)) {
          // Bytes past the limit are dropped, so text without blanks cannot make the tuple grow
          // without end.
          if (tuple.size() < kLongestTuple) tuple += byte;
        } else if (!tuple.empty() && !tuple.ends_with(',')) {
          job_.AddTrackPoint(ParseTuple(tuple));
          tuple.clear();
        }
      }
    }
    // In a file that is cut short, the last number may be too.
    if (xml_.Is("</coordinates>")) job_.AddTrackPoint(ParseTuple(tuple));
    // Done whatever stopped the loop, or the next line string would be joined to this one.
    job_.EndSegment();
  }

  ImportJob& job_;
  XmlScanner xml_;
  Element open_ = Element::kNone;
  std::vector<std::wstring> folders_;  // the names of those that are open, outermost first
  Waypoint placemark_;
};

}  // namespace

void ParseKml(ImportJob& job) { KmlReader(job).Read(); }

}  // namespace wexa
