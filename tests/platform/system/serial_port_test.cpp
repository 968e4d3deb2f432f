/*
 * Tests serial ports over a pseudo terminal, and a gpsd port over a real gpsd fed by a simulated
 * receiver. The [ports] section of the temporary device folder ties names such as COM1 to host
 * devices or addresses. The helpers read in short timed steps, and ExpectQuietWaits checks that an
 * idle or dead port waits its full time without using the processor and can be interrupted.
 */
#include "platform/system/serial_port.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <future>

#include "platform/system/clock.h"
#include "platform/system/port_registry.h"
#include "receiver/simulated_receiver.h"
#include "support/child_process.h"
#include "support/http_server.h"
#include "support/pseudo_terminal.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

// Gives what one read brings, at most 64 bytes; an empty string means that nothing came in time.
std::string ReadOnce(SerialPort& port, int timeout_ms) {
  std::uint8_t bytes[64];
  return {bytes, bytes + port.Read(bytes, timeout_ms)};
}

// Gathers the pieces, since the wanted text may be split between reads. If it never comes, the
// text so far is returned and the caller's own check fails on it.
std::string ReadUntil(SerialPort& port, std::string_view wanted) {
  std::string text;
  Eventually([&] { return (text += ReadOnce(port, 50)).find(wanted) != text.npos; });
  return text;
}

// For a port on which nothing more will arrive. A busy machine can delay any one wait, so the
// quickest of a few is held to the time-out.
void ExpectQuietWaits(SerialPort& port) {
  std::int64_t quickest = kPatienceMs;
  for (int attempt = 0; attempt < 5 && quickest >= 400; ++attempt) {
    const std::int64_t start = Ticks();
    // Counts processor time, not elapsed time: a wait that sleeps uses next to none, and more than
    // 50 ms of it during a 300 ms wait means a busy loop.
    const std::clock_t processor_start = std::clock();
    EXPECT_EQ(ReadOnce(port, 300), "");
    const std::int64_t waited = Ticks() - start;
    EXPECT_GE(waited, 299);
    EXPECT_LT(std::clock() - processor_start, CLOCKS_PER_SEC / 20) << "it spins";
    quickest = std::min(quickest, waited);
  }
  EXPECT_LT(quickest, 400) << "it waits beyond its time-out";

  // Would last ten times the patience allowed below if the interrupt had no effect. The interrupt
  // may come before the read has begun and must still end it.
  auto read = std::async(std::launch::async, [&] { return ReadOnce(port, 10 * kPatienceMs); });
  port.Interrupt();
  EXPECT_EQ(read.wait_for(std::chrono::milliseconds(kPatienceMs)), std::future_status::ready);
}

class SerialPortTest : public testing::Test {
 protected:
  PseudoTerminal line;
  // Must follow `line`, whose path goes into the settings.
  TempDevice device{"[ports]\nCOM0 = /dev/missing\nCOM2 =\nGPD0 =\nCOM1 = " + line.Path()};
};

TEST_F(SerialPortTest, EveryByteCrossesUnchangedInBothDirections) {
  std::vector<std::uint8_t> bytes;
  // Includes the control characters that a terminal in its usual mode would translate, echo or
  // swallow. 0xFF comes last, so finding it means that the whole text has arrived.
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<std::uint8_t>(byte));
  const std::string text(bytes.begin(), bytes.end());
  const auto port = SerialPort::Open(L"COM1:", 14400);
  ASSERT_TRUE(port);

  line.Write(text);
  EXPECT_EQ(ReadUntil(*port, "\xFF"), text);
  EXPECT_TRUE(port->Write(bytes, kPatienceMs));
  EXPECT_EQ(line.Read(bytes.size()), text);
}

TEST_F(SerialPortTest, ASilentOrUnpluggedLineNeitherSpinsNorHangs) {
  const auto port = SerialPort::Open(L"COM1:", 4800);
  ASSERT_TRUE(port);
  ExpectQuietWaits(*port);
  // A mebibyte is more than the terminal buffers, and nobody reads the other end.
  EXPECT_FALSE(port->Write(std::vector<std::uint8_t>(1 << 20), 50)) << "nobody takes that much";

  // A terminal that has hung up reports itself ready at once, which turns a simple read loop into
  // a busy one; the reads must still take their full time.
  line.Close();
  ExpectQuietWaits(*port);
  EXPECT_FALSE(port->Write(std::vector<std::uint8_t>(1), kPatienceMs));
}

TEST_F(SerialPortTest, MissingAndBusyPortsDoNotOpen) {
  // Kept open so that COM1 is busy below. The others fail for their own reasons: a missing device,
  // two empty settings and a name that is no port.
  const auto first = SerialPort::Open(L"COM1:", 4800);
  for (const wchar_t* name : {L"COM0:", L"COM1:", L"COM2:", L"GPD0:", L"COM-1:"}) {
    EXPECT_FALSE(SerialPort::Open(name, 4800)) << name;
  }
}

TEST_F(SerialPortTest, TheRegistryFindsThePluggedInReceiverAndItsRate) {
  // Closed again at once; what matters is that the rate of this opening is remembered and reported
  // as the receiver's.
  ASSERT_TRUE(SerialPort::Open(L"COM1:", 14400));
  const GpsDriverSettings driver = ReadGpsDriverSettings();
  EXPECT_EQ(driver.receiver_port, L"COM1:");
  EXPECT_EQ(driver.baud, 14400);
  EXPECT_EQ(driver.multiplexer_port, L"");
  // A driver is named after the last part of its device path, and the empty COM2 is not listed.
  EXPECT_THAT(ListPortDrivers(), testing::ElementsAre(testing::FieldsAre(L"COM0:", L"missing"),
                                                      testing::FieldsAre(L"COM1:", testing::_)));
}

TEST(GpsdPortTest, GivesTheSentencesOfARealGpsdWithoutItsReports) {
  const std::string tcp_port = std::to_string(UnusedPort());
  const TempDevice device("[ports]\nGPD0 = 127.0.0.1:" + tcp_port);
  // Nothing listens on that address yet.
  EXPECT_FALSE(SerialPort::Open(L"GPD0:", 4800));
  SimulatedReceiver receiver(device.Root() + "/receiver");
  // 48.5 degrees is 48 degrees 30 minutes, written 4830.00000 N, and -2.25 is 2 degrees 15 minutes
  // west, written 00215.00000 W.
  receiver.StartWalking([](double) { return SimulatedFix{48.5, -2.25}; }, 100);
  // Optional so that the daemon can be ended in the middle of the test.
  std::optional<ChildProcess> gpsd(
      std::in_place,
      std::vector<std::string>{"gpsd", "-N", "-n", "-b", "-S", tcp_port, receiver.Path()});

  std::unique_ptr<SerialPort> port;
  // gpsd needs a moment before it accepts connections, so opening is tried until it works.
  ASSERT_TRUE(Eventually([&] { return (port = SerialPort::Open(L"GPD0:", 4800)) != nullptr; }))
      << gpsd->Errors();
  const std::string text = ReadUntil(*port, ",4830.00000,N,00215.00000,W,");
  EXPECT_THAT(text, testing::StartsWith("$GP"));
  EXPECT_THAT(text, testing::HasSubstr(",4830.00000,N,00215.00000,W,"));
  // gpsd's own reports are JSON objects, so a single brace would mean that one slipped through.
  EXPECT_EQ(text.find('{'), text.npos);
  EXPECT_EQ(ReadGpsDriverSettings().multiplexer_port, L"GPD0:");

  // With gpsd gone, sentences already received may still be waiting; they are read off first
  // because ExpectQuietWaits needs a port on which nothing more arrives.
  gpsd.reset();
  receiver.StopWalking();
  while (!ReadOnce(*port, 50).empty()) continue;
  ExpectQuietWaits(*port);
}

}  // namespace
}  // namespace wexa
