/*
 * Holds a file descriptor with a single owner, which closes it on destruction; -1 means none.
 */
#pragma once

#include <unistd.h>

#include <utility>

// Private to the platform layer.
namespace wexa {

// An owned file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
  // The swap hands the old descriptor to `other`, whose destructor closes it.
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~Descriptor() { Close(); }

  int Get() const { return value_; }
  explicit operator bool() const { return value_ >= 0; }
  // The value is cleared before the call, so even a failed close is not repeated. False also when
  // nothing was open.
  bool Close() { return value_ >= 0 && close(std::exchange(value_, -1)) == 0; }

 private:
  int value_ = -1;
};

}  // namespace wexa
