#pragma once

namespace wexa {

class BluetoothRadio {
 public:
  virtual ~BluetoothRadio() = default;

  // False without an adapter or its service; the radio is then off and cannot be switched.
  virtual bool IsPresent() = 0;
  virtual bool IsOn() = 0;
  virtual bool Switch(bool on) = 0;
};

// The host's first adapter. Lives to the end of the process.
BluetoothRadio& HostBluetoothRadio();

}  // namespace wexa
