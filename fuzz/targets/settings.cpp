// The configuration file, the list of maps and the tile index. A reader passes over the lines of
// the others, so one input stands for all three.
#include "app/services.h"
#include "app/storage/program_data.h"
#include "harness/fuzz_target.h"
#include "harness/images.h"
#include "harness/session.h"
#include "platform/gfx/canvas.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

// The order matters to MakeSeeds, which takes the seeds by their index here.
constexpr std::wstring_view kFiles[] = {L"WexaVelmora.ini", L"WexaVelmora.wgm", L"WexaVelmora.net"};
constexpr wchar_t kImagePath[] = L"\\lake.png";

void WriteImage() {
  static const std::string image = MakeImage("16x16", {"png8:-"});
  FuzzDevice().Write(kImagePath, image);
}

// Keeps the lines that contain the word, with their line ends. A last line without one is dropped:
// "a1\nb\na2" searched for "a" gives "a1\n".
std::string LinesWith(std::string_view word, std::string_view text) {
  std::string lines;
  for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    if (text.substr(0, end).find(word) != text.npos) lines += text.substr(0, end + 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  Session session;
  WriteImage();
  // Saved after the map, the points and the route are added, so that the files have entries for
  // them.
  session.AddMap(kImagePath);
  session.AddPointsAndRoute();
  SaveModifiedData(SaveScope::kEverything);
  std::vector<std::string> seeds;
  for (const std::wstring_view name : kFiles) seeds.push_back(Session::ReadProgramFile(name));
  // Besides the whole files there are two short seeds of chosen lines, where a mutation is
  // likelier to hit a value that counts.
  seeds.push_back(LinesWith("DIZEvi|", seeds[0] + seeds[1]));
  seeds.push_back(LinesWith("NetBmpMgr|", seeds[2]) + "NetBmp|4232|5245|14|6|900|1|1|3549.5|\n");
  return seeds;
}

void FuzzOne(std::string_view input) {
  Session session;
  // The seeds name this picture in their list of maps, so it has to exist before the list is
  // loaded and painted.
  WriteImage();
  for (const std::wstring_view name : kFiles) Session::WriteProgramFile(name, input);
  LoadStartupData();
  // The first picture shows what was loaded by itself, before ordinary points and a walk join it.
  session.Paint();
  session.AddPointsAndRoute();
  session.Walk(4);
  session.Use(input);

  // The addresses are only built from whatever templates are now in force, and nothing is fetched.
  for (int source = 0; source < kTileSourceCount; ++source) BuildUrls({4232, 5245, 14, source});
  Bitmap screen({120, 120});
  Canvas canvas(screen);
  SatelliteScreenView.Draw(canvas, {0, 0, 120, 120}, ReceiverParser.Snapshot(), {});
  ReceiverPort.CommandRate();
}

}  // namespace wexa
