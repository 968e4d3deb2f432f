/*
 * Runs a real GpsPort against a simulated receiver, reached as a serial device or through a gpsd
 * process, with a fake clock and a fake Bluetooth radio. The fixture maps COM3 to the receiver,
 * and a test may remap to gpsd before it opens the port. Tests look at both ends: what the port
 * reports, and which bytes the receiver heard. Bytes cross between processes or threads in real
 * time, so arrivals are awaited with Eventually, while the port's own waiting is measured on the
 * fake clock. The gpsd tests need that program installed.
 */
#include "gps/gps_port.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "core/files/buffered_file.h"
#include "gps/nmea_parser.h"
#include "receiver/simulated_receiver.h"
#include "support/child_process.h"
#include "support/eventually.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const std::string kToSirf = "$PSRF100,0,4800,8,1,0*0F\r\n";
// The s suffix matters for frames with zero bytes: without it the string would be built from a
// plain char pointer and end before the first zero.
const std::string kPoll = "\xA0\xA2\x00\x02\x98\x00\x00\x98\xB0\xB3"s;
const std::string kTurnOn = "\xA0\xA2\x00\x02\x8F\x01\x00\x90\xB0\xB3"s;
const std::string kTurnOff = "\xA0\xA2\x00\x02\x8F\x00\x00\x8F\xB0\xB3"s;
// Kept apart from its ending because the last bytes change with the line rate: kToNmea has one
// ending, and the test that resets the rates at 115200 expects another.
const std::string kToNmeaHead =
    "\xA0\xA2\x00\x18\x81\x00\x01\x01\x00\x01\x05\x01\x05\x01\x01\x01\x01\x01\x00\x01\x00\x00\x00"
    "\x01\x00\x00"s;
const std::string kToNmea = kToNmeaHead + "\x12\xC0\x01\x68\xB0\xB3";

struct FakeRadio : BluetoothRadio {
  bool IsPresent() override { return true; }
  bool IsOn() override { return on; }
  bool Switch(bool wanted) override {
    // Sets the state and records the request in one go. A test that writes to the field directly
    // changes the radio without leaving a trace in the list.
    switches.push_back(on = wanted);
    return true;
  }

  bool on = false;
  std::vector<bool> switches;
};

// The order of the members matters: the receiver lives below the device's root, and the port
// refers to the radio, so device and radio come first and outlive their users.
class GpsPortTest : public testing::Test {
 protected:
  GpsPortTest() {
    device.Configure("[ports]\nCOM3 = " + receiver.Path());
    // Selects port 3, which the configuration line above has just mapped to the receiver.
    port.ReadRecord("Serial6|3|0|0|0|");
  }

  // Returns the bytes heard since the last call. Reading and clearing are two steps, so a byte
  // that arrives between them is lost; call this when the command has finished.
  std::string TakeHeard() {
    std::string heard = receiver.Chip().heard;
    receiver.ChangeChip([](SirfChip& chip) { chip.heard.clear(); });
    return heard;
  }

  // Proves that the line carries NMEA from end to end. One epoch is sent, then chunks are fed to a
  // new parser until seven sentences have been counted, since the epoch may arrive in pieces. The
  // latitude -12.5 is 12 degrees and 30 minutes, exact in binary, so it can be compared with ==.
  bool ReceivesAFix() {
    NmeaParser parser;
    receiver.SendEpoch({.latitude = -12.5, .longitude = 100.25});
    return Eventually([&] {
      parser.Feed(port.ReadChunk());
      return parser.SentenceCount >= 7 && parser.CurrentFix.Latitude == -12.5;
    });
  }

  // For a command whose answer never comes: time flies while it waits.
  bool RunImpatiently(const std::function<bool()>& command) {
    // The command needs a thread of its own, because this one has to keep moving the clock while
    // the command waits.
    auto result = std::async(std::launch::async, command);
    // Each 20 real milliseconds count as a whole second for the command, so a long timeout passes
    // quickly.
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
      clock.Advance(1000);
    }
    return result.get();
  }

  FakeClock clock{FakeClock::kSkipSleeps};
  TempDevice device;
  SimulatedReceiver receiver{device.Root() + "/receiver"};
  FakeRadio radio;
  GpsPort port{radio};
};

TEST_F(GpsPortTest, ADeactivatedPortGivesTheMarker) {
  port.GpsPortFlags.Set(GpsDeactivated);
  // Opening a deactivated port counts as success although the receiver is never touched. Readers
  // then get the marker as data, while commands fail.
  EXPECT_TRUE(port.OpenGps());
  EXPECT_EQ(port.ReadChunk(), "$NOPORT*18\n");
  EXPECT_FALSE(port.SetStaticNav(true));
  EXPECT_EQ(receiver.OpenCount(), 0);
}

TEST_F(GpsPortTest, AnUnpluggedReceiverIsSilentAndCanBeReopened) {
  ASSERT_TRUE(port.OpenGps());
  EXPECT_EQ(receiver.OpenCount(), 1);
  EXPECT_TRUE(ReceivesAFix());

  receiver.Unplug();
  EXPECT_EQ(port.ReadChunk(), "");
  // Open and connected are different states: after the loss the port still counts as open. The
  // failed OpenGps that follows closes it, and from then on reads give the marker instead of
  // nothing.
  EXPECT_TRUE(port.IsOpen());
  EXPECT_FALSE(port.IsConnected());
  EXPECT_FALSE(port.OpenGps());
  EXPECT_EQ(port.ReadChunk(), kPortClosedMarker);

  receiver.PlugIn();
  ASSERT_TRUE(port.OpenGps());
  EXPECT_EQ(receiver.OpenCount(), 2);
  EXPECT_TRUE(ReceivesAFix());

  // Back before anybody noticed: the port is still open, but on a line that is gone.
  receiver.Unplug();
  receiver.PlugIn();
  EXPECT_EQ(port.ReadChunk(), "");
  // Opening again must notice that the line is dead and replace it, although the port still counts
  // as open; the third opening below shows that it did.
  EXPECT_TRUE(port.OpenQuietly());
  EXPECT_TRUE(port.IsConnected());
  EXPECT_EQ(receiver.OpenCount(), 3);
  EXPECT_TRUE(ReceivesAFix());
}

// Over USB or a pseudo-terminal the rate means nothing, and a receiver may send much more.
TEST_F(GpsPortTest, ALineIsReadAsFastAsItSendsWhateverTheRate) {
  ASSERT_TRUE(port.OpenGps());
  EXPECT_TRUE(Eventually([&] {
    // Sends again at each attempt, so the data waiting can grow until a single read returns more
    // than 2000 bytes.
    for (int i = 0; i < 5; ++i) receiver.SendEpoch({.latitude = -12.5, .longitude = 100.25});
    return port.ReadChunk().size() > 2000;
  }));
}

TEST_F(GpsPortTest, StaticNavigationIsQueriedSavedAndSetWithTheExactBytes) {
  receiver.ChangeChip([](SirfChip& chip) { chip.static_nav = 3; });
  int setting = 0;
  EXPECT_TRUE(port.QueryStaticNav(setting));
  EXPECT_EQ(setting, 1);
  // Each command is framed the same way: into the binary protocol, the request itself, then back
  // to NMEA. Saving polls before it changes the setting, and the verify flag adds a poll after the
  // change.
  EXPECT_EQ(TakeHeard(), kToSirf + kPoll + kToNmea);

  EXPECT_TRUE(port.SaveAndSetStaticNav(setting, false));
  EXPECT_EQ(setting, 3);
  EXPECT_EQ(TakeHeard(), kToSirf + kPoll + kTurnOff + kToNmea);

  port.GpsPortFlags.Set(VerifyStaticNav);
  EXPECT_TRUE(port.SetStaticNav(true));
  EXPECT_EQ(TakeHeard(), kToSirf + kTurnOn + kPoll + kToNmea);
  EXPECT_TRUE(ReceivesAFix());
}

TEST_F(GpsPortTest, ASettingThatDoesNotTakeFailsButNmeaIsRestored) {
  // The receiver accepts the command but keeps its old setting, which only the verifying poll can
  // reveal.
  receiver.ChangeChip([](SirfChip& chip) { chip.static_nav_stuck = true; });
  port.GpsPortFlags.Set(VerifyStaticNav);
  EXPECT_FALSE(port.SetStaticNav(true));
  EXPECT_TRUE(ReceivesAFix());
}

TEST_F(GpsPortTest, ASilentReceiverFailsTheCommandAndReleasesTheLock) {
  receiver.ChangeChip([](SirfChip& chip) { chip.deaf = true; });
  int setting = 0;
  EXPECT_FALSE(RunImpatiently([&] { return port.QueryStaticNav(setting); }));
  EXPECT_EQ(setting, -1);
  // No poll is sent, because the switch to the binary protocol brought no answer. The way back to
  // NMEA is sent all the same, in case the switch did work.
  EXPECT_EQ(TakeHeard(), kToSirf + kToNmea);
  // The port was not open before the command, which opened it for itself and closed it again.
  EXPECT_EQ(port.ReadChunk(), kPortClosedMarker);
}

TEST_F(GpsPortTest, ACommandGetsItsTurnWhileAThreadReads) {
  ASSERT_TRUE(port.OpenGps());
  // Reads without a pause, so the command has to compete for the port. The jthread asks for the
  // stop and joins when the test body ends, before the fixture destroys the port.
  const std::jthread reader([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) port.ReadChunk();
  });
  EXPECT_TRUE(port.SwitchToNmea());
}

TEST_F(GpsPortTest, ResettingTheRatesSendsTenSentencesAndCloses) {
  port.CommandRateIndex = FindBaudRateIndex(115200).value();
  EXPECT_TRUE(port.ResetNmeaRates());
  EXPECT_FALSE(port.IsOpen());

  const std::string last = "$PSRF103,09,00,00,01*2D\r\n";
  // The port is already closed, but its last bytes may still be on their way to the receiver.
  ASSERT_TRUE(Eventually([&] { return receiver.Chip().heard.ends_with(last); }));
  const std::string heard = TakeHeard();
  EXPECT_THAT(heard, testing::StartsWith(kToNmeaHead + "\xC2\x00\x01\x58\xB0\xB3"s +
                                         "$PSRF103,00,00,01,01*25\r\n$PSRF103,01,00,00,01*25\r\n"
                                         "$PSRF103,02,00,05,01*23\r\n"));
  // No byte of the binary frame equals a dollar sign, so this counts just the sentences.
  EXPECT_EQ(std::ranges::count(heard, '$'), 10);
}

TEST_F(GpsPortTest, ARadioFoundOffIsOnFromOpeningToClosingCommandsIncluded) {
  port.GpsPortFlags.Set(ActivateBluetooth);
  ASSERT_TRUE(port.OpenGps());
  EXPECT_TRUE(port.SetStaticNav(true));
  // One switch only: a command sent while the port is open must not turn the radio off and on
  // again.
  EXPECT_THAT(radio.switches, ElementsAre(true));
  port.Close();

  receiver.Unplug();
  const std::int64_t start = Ticks();
  EXPECT_FALSE(port.OpenGps());
  // The ticks come from the fake clock, so the failed opening takes exactly 17,000 of them on any
  // machine.
  EXPECT_EQ(Ticks() - start, 2000 + 15'000);
  port.Close();
  EXPECT_THAT(radio.switches, ElementsAre(true, false, true, false));
}

TEST_F(GpsPortTest, ARadioFoundOnIsNeverTouched) {
  radio.on = true;
  port.GpsPortFlags.Set(ActivateBluetooth);
  ASSERT_TRUE(port.OpenGps());
  port.Close();
  // Switched off behind the port's back. OpenQuietly does not turn it on again, even with the
  // Bluetooth option set.
  radio.on = false;
  port.OpenQuietly();
  EXPECT_THAT(radio.switches, testing::IsEmpty());
}

TEST_F(GpsPortTest, GpsdIsReadAsFastAsItSendsWhateverTheRate) {
  const std::string tcp_port = std::to_string(UnusedPort());
  device.Configure("[ports]\nGPD3 = 127.0.0.1:" + tcp_port);
  // GPD3 is port number 13, as COM3 is number 3.
  port.PortNumber = 13;
  const ChildProcess gpsd({"gpsd", "-N", "-n", "-b", "-S", tcp_port, receiver.Path()});
  // gpsd needs a moment before it listens, so the first attempts may fail.
  ASSERT_TRUE(Eventually([&] { return port.OpenQuietly(); }));
  EXPECT_TRUE(Eventually([&] {
    receiver.SendEpoch({.latitude = -12.5, .longitude = 100.25});
    return port.ReadChunk().size() > 106;
  }));
}

TEST_F(GpsPortTest, AGpsdThatEndsIsFoundAgainWhenItComesBack) {
  const std::string tcp_port = std::to_string(UnusedPort());
  device.Configure("[ports]\nGPD3 = 127.0.0.1:" + tcp_port);
  port.PortNumber = 13;
  const std::vector<std::string> command = {"gpsd", "-N",     "-n",           "-b",
                                            "-S",   tcp_port, receiver.Path()};
  // Held in an optional so that the process can be ended and started again on the same TCP port,
  // with the configuration unchanged.
  std::optional<ChildProcess> gpsd(std::in_place, command);
  receiver.StartWalking([](double) { return SimulatedFix{48.5, -2.25}; }, 100);
  ASSERT_TRUE(Eventually([&] { return port.OpenQuietly() && !port.ReadChunk().empty(); }));

  gpsd.reset();
  // Sentences already on their way are read first; the loss shows once they are used up.
  EXPECT_TRUE(Eventually([&] { return port.ReadChunk().empty() && !port.IsConnected(); }));
  EXPECT_FALSE(port.OpenQuietly());
  gpsd.emplace(command);
  EXPECT_TRUE(Eventually([&] { return port.OpenQuietly() && !port.ReadChunk().empty(); }));
  receiver.StopWalking();
}

// gpsd passes the receiver's sentences on, so an answer seems to come, but it takes no command.
TEST_F(GpsPortTest, ACommandThatCannotBeSentFails) {
  const std::string tcp_port = std::to_string(UnusedPort());
  device.Configure("[ports]\nGPD3 = 127.0.0.1:" + tcp_port);
  port.PortNumber = 13;
  const ChildProcess gpsd({"gpsd", "-N", "-n", "-b", "-S", tcp_port, receiver.Path()});
  receiver.StartWalking([](double) { return SimulatedFix{48.5, -2.25}; }, 100);
  ASSERT_TRUE(Eventually([&] { return port.OpenQuietly() && !port.ReadChunk().empty(); }));

  EXPECT_FALSE(port.SwitchToNmea());
  EXPECT_FALSE(port.ResetNmeaRates());
  receiver.StopWalking();
  // Nothing reached the receiver, not even the switch that starts a command. The sentences gpsd
  // passes on must not be taken for an answer.
  EXPECT_EQ(receiver.Chip().heard, "");
}

TEST_F(GpsPortTest, TheRecordKeepsBothRatesInsideTheTable) {
  EXPECT_EQ(port.ReadRecord("Serial5|1|1|1|1|\n"), LineRead::kNotMine);
  // Rate indexes outside the table are held at its ends: 9 becomes 6 and -2 becomes 0. The flags
  // lose the bit worth 4, so 4103 is written back as 4099.
  EXPECT_EQ(port.ReadRecord("Serial6|13|9|-2|4103|\n"), LineRead::kTaken);
  BufferedFile file;
  ASSERT_TRUE(file.Open(L"\\config", BufferedFile::kWriteText));
  port.WriteRecord(file);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(device.Read(L"\\config"), "Serial6|13|6|0|4099|\n");
}

}  // namespace
}  // namespace wexa
