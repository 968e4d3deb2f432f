#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "core/records/line_read.h"
#include "platform/system/bluetooth.h"

namespace wexa {

class BufferedFile;
class SerialPort;

enum GpsPortFlag : std::uint32_t {
  LogPort = 0x1,
  GpsDeactivated = 0x2,
  RateQuestionAsked = 0x20,
  VerifyStaticNav = 0x40,
  ActivateBluetooth = 0x80,
  AutoReconnect = 0x1000,
};

inline constexpr std::array<int, 7> BaudRates = {4800, 9600, 14400, 19200, 38400, 57600, 115200};

std::optional<int> FindBaudRateIndex(int baud);

// A receiver that says nothing for so long has said all of its second.
inline constexpr int kPauseMs = 250;

// The link to the receiver. Its operations exclude each other, and give true for success. Those
// that open the port or send commands block for seconds, showing the busy banner and wait cursor.
class GpsPort {
 public:
  explicit GpsPort(BluetoothRadio& radio = HostBluetoothRadio());
  ~GpsPort();

  std::atomic<int> PortNumber = 0;        // 0 to 9 are COM0 to COM9, 10 to 19 GPD0 to GPD9
  std::atomic<int> ReadRateIndex = 0;     // into BaudRates
  std::atomic<int> CommandRateIndex = 0;  // for commands, and the rate asked of the receiver
  AtomicFlags<GpsPortFlag> GpsPortFlags{GpsDeactivated, AutoReconnect};

  // These never wait for another operation.
  int ReadRate() const;
  int CommandRate() const;
  bool IsOpen() const { return is_open_; }
  // Open, and its other end still there: not unplugged, nor gpsd gone.
  bool IsConnected() const;
  bool BluetoothAvailable() const { return radio_.IsPresent(); }

  // Opens the port for receiving, trying for a second, or for 15 with `ActivateBluetooth`. With
  // `GpsDeactivated` it succeeds without opening anything.
  bool OpenGps();
  // One attempt that shows nothing, for a receiver that has gone away. A port that is open but
  // whose other end has gone is opened anew.
  bool OpenQuietly();

  // Also switches the Bluetooth radio off again when opening switched it on.
  void Close();

  // What has arrived, whatever the rate, after waiting up to `timeout_ms` for a first byte; the
  // port-closed marker when no port is open. Valid until the next call.
  std::string_view ReadChunk(int timeout_ms = kPauseMs);

  // From any thread: ends the wait of the current `ReadChunk`, or else of the next one.
  void InterruptRead();

  // Forgets the last chunk. For when the reading thread has stopped.
  void ResetBuffers();

  // Commands for SiRF receivers.

  // Leaves the port open at the command rate, or closed after a failure.
  bool SwitchToNmea();
  // Leaves the port closed.
  bool ResetNmeaRates();
  // These three end with the receiver back in NMEA and the port open for receiving. The state is
  // 0 or 1 and the saved setting the receiver's own byte; either is -1 when the poll failed.
  bool QueryStaticNav(int& state);
  bool SetStaticNav(bool on);
  bool SaveAndSetStaticNav(int& saved, bool on);

  // The "Serial6|" line of the configuration. Reading says what it made of a line.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

 private:
  class Command;

  struct Protocol {
    std::wstring_view switching_banner;
    std::wstring_view waiting_banner;
    std::string command;
    std::string_view sign_of_life;
  };

  std::unique_lock<std::mutex> Lock();
  bool WasRadioFoundOff();
  void SwitchRadioOn();
  void RestoreRadio();
  bool OpenPort(int baud);
  void ClosePort();
  std::size_t Receive(char* destination, std::size_t count, int timeout_ms);

  bool SendBytes(std::string_view bytes);
  bool SendNmeaCommand(std::string_view text);
  bool SendSirfFrame(std::string_view payload);
  std::optional<std::string> WaitForPattern(int timeout_ms, std::string_view pattern,
                                            std::size_t extra);
  bool SwitchProtocol(const Protocol& protocol);
  bool SwitchToSirf();
  bool ReturnToNmea();
  bool RestoreNmea(bool succeeded);
  std::optional<int> PollStaticNav(std::wstring_view banner);
  std::optional<int> AskForStaticNav();
  bool UpdateStaticNav(bool on);

  BluetoothRadio& radio_;
  std::optional<bool> BluetoothModeFound;  // on or off, before the program first touched it
  bool radio_switched_on_ = false;

  std::mutex turnstile_;
  std::mutex PortBusy;
  mutable std::mutex
      handle_mutex_;  // lets `InterruptRead` reach the port while a read holds `PortBusy`
  std::unique_ptr<SerialPort> PortHandle;
  std::atomic<bool> is_open_ = false;
  std::string ReadBuffer;
};

}  // namespace wexa
