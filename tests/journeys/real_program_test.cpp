#include "journeys/fixture/real_program.h"

#include <algorithm>
#include <csignal>

#include "app/lifecycle.h"
#include "app/storage/track_files.h"
#include "core/text/format.h"
#include "platform/gfx/picture.h"
#include "support/http_server.h"

namespace wexa {
namespace {

constexpr std::string_view kReceiverOnCom1 = "Serial6|1|0|0|4096|";

class Executable : public RealProgram {
 protected:
  Executable() { device.AddConfig(kReceiverOnCom1); }

  void Record(int fixes) {
    for (int i = 1; i <= fixes; ++i) {
      device.Receiver().SendFix(FixAt(10 * i));
      ASSERT_TRUE(Eventually([&] { return device.Journal().size() >= 40u * i; }));
    }
  }

  static int SavedPointCount() {
    const RunObjects objects({0, 0, 240, 320});
    LoadTrackLayer(kLiveLayer, TrackLayerFile(kLiveLayer));
    return MainMapView->LiveTrack().Count();
  }
};

TEST_F(Executable, AKilledRunIsRestoredFromItsJournal) {
  StartWithReceiver();
  Record(20);
  End(SIGKILL);
  EXPECT_EQ(device.Journal().size(), 800u);

  Launch();
  // An Enter that comes before the question merely closes the splash screen.
  EXPECT_TRUE(Eventually([&] {
    if (device.Journal().empty()) return true;
    PressKeys({"Return"});
    return false;
  }));
  EXPECT_EQ(SavedPointCount(), 20);
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_EQ(SavedPointCount(), 20);
}

TEST_F(Executable, ASecondStartLeavesAtOnceAndSigtermSavesFromWithinAMenu) {
  StartWithReceiver();
  EXPECT_EQ(StartProcess()->Wait(), 0);
  Record(3);
  PressKeys({"Return"});
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_EQ(device.Journal(), "");
  EXPECT_EQ(SavedPointCount(), 3);
  EXPECT_THAT(device.Config(), testing::HasSubstr("Global3|"));
}

// Without its display the program cannot shut down as usual: it ends as a kill would, and the
// journal brings the track back at the next start.
TEST_F(Executable, ALostDisplayEndsItWithoutAnAbortAndLosesNoFix) {
  StartWithReceiver();
  Record(5);
  x_server->Signal(SIGTERM);
  EXPECT_EQ(program->Wait(), 1);
  EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr("terminate")));
  EXPECT_EQ(device.Journal().size(), 200u);
}

TEST_F(Executable, EnterOpensTheMainMenuWhereTheKeysReachQuit) {
  StartWithReceiver();
  Record(1);
  PressKeys({"Return", "Up", "Up", "Return", "Return"});
  EXPECT_EQ(program->Wait(), 0);
}

std::string GreenTile() {
  const std::vector<std::uint8_t> png = EncodePng(Bitmap({256, 256}, {0, 200, 0}));
  return {png.begin(), png.end()};
}

bool IsMostlyGreen(const Bitmap& screen) {
  const auto green = std::ranges::count_if(screen.Pixels(), [](Pixel pixel) {
    const Colour colour = ToColour(pixel);
    return colour.green > 150 && colour.red < 60 && colour.blue < 60;
  });
  return green > screen.Width() * screen.Height() / 2;
}

TEST_F(Executable, FetchesAndShowsTilesAndKeepsThemForTheNextRun) {
  std::optional<HttpServer> server;
  server.emplace([tile = GreenTile()](const ServedRequest& request) {
    // Whatever comes back for the open sea is taken for the server's placeholder.
    return ServedReply{request.target.find("/524288/") == std::string::npos ? tile : "no imagery"};
  });
  const std::string address = server->Url("/*ZM1*/*GMX*/*GMY*.png");
  device.WriteProgramFile(
      L"WexaVelmora.net",
      Sprintf("NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\nURL|4|%d|%s|\n", address.size(), address));
  StartWithReceiver();
  Record(1);
  EXPECT_TRUE(Eventually([&] { return IsMostlyGreen(Screenshot()); }));
  EXPECT_EQ(End(SIGTERM), 0);

  server.reset();
  device.WriteProgramFile(L"WexaVelmora0.trc", "");
  StartWithReceiver();
  Record(1);
  EXPECT_TRUE(Eventually([&] { return IsMostlyGreen(Screenshot()); }));
  EXPECT_EQ(End(SIGTERM), 0);
}

}  // namespace
}  // namespace wexa
