#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/records/text_fields.h"

namespace wexa {

enum class RecordKind : std::uint8_t { kPoint = 1, kTrackPoint = 2 };

// A binary record is a kind byte, a version byte, then little-endian fields without padding.
struct BinaryRecord {
  // Nothing when the bytes are too few or of another kind.
  static std::optional<BinaryRecord> OfKind(RecordKind kind, std::span<const std::uint8_t> bytes);

  std::uint8_t version;
  std::span<const std::uint8_t> fields;
};

class BinaryPacker {
 public:
  BinaryPacker();

  void Pack(RecordKind kind);
  void Pack(std::uint8_t byte);
  void Pack(int value);
  void Pack(float value);
  void Pack(double value);
  void Pack(std::wstring_view text);
  void Pack(LongText<const std::wstring> field);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  template <typename Word>
  void PackWord(Word word);
  void PackCharacters(std::wstring_view text);

  std::vector<std::uint8_t> bytes_;
};

// Never reads past its bytes: once a field does not fit, it and those after it keep their values.
class BinaryUnpacker {
 public:
  explicit BinaryUnpacker(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  void Unpack(int& value);
  void Unpack(float& value);
  void Unpack(double& value);
  void Unpack(CountedText field);
  void Unpack(LongText<std::wstring> field);

  template <typename Flag>
  void Unpack(Flags<Flag>& flags) {
    int stored = flags.Stored();
    Unpack(stored);
    flags.Restore(stored);
  }

  bool FitsExactly() const { return !overrun_ && rest_.empty(); }

 private:
  std::optional<std::span<const std::uint8_t>> TakeBytes(std::size_t count);
  template <typename Word>
  std::optional<Word> TakeWord();
  template <typename Count>
  void UnpackText(std::wstring& text, std::size_t size);

  std::span<const std::uint8_t> rest_;
  bool overrun_ = false;
};

template <typename... Fields>
std::vector<std::uint8_t> PackBinaryRecord(const Fields&... fields) {
  BinaryPacker packer;
  (packer.Pack(fields), ...);
  return packer.Take();
}

// True when `fields` use up the bytes exactly.
template <typename... Fields>
bool UnpackBinaryRecord(std::span<const std::uint8_t> bytes, Fields&&... fields) {
  BinaryUnpacker unpacker(bytes);
  (unpacker.Unpack(fields), ...);
  return unpacker.FitsExactly();
}

}  // namespace wexa
