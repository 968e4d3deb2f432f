#pragma once

namespace wexa {

// The keys of the keypad. The numbers are the key codes that the key table is stored with.
enum class Key {
  kOther = 0,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  k0 = '0',
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kSoftLeft = 0x70,   // F1
  kSoftRight = 0x71,  // F2
  kF8 = 0x77,
};

}  // namespace wexa
