#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace wexa {

class BufferedFile;

// Unpacks the LZW data of a GIF image from the sub-blocks that follow in `file`.
class LzwDecoder {
 public:
  // `minimum_code_size` is from 1 to 8.
  LzwDecoder(BufferedFile& file, int minimum_code_size);

  // The next pixels. False when the data is damaged or ends before they are all there.
  bool Read(std::span<std::uint8_t> pixels);

 private:
  static constexpr int kMaxCodeSize = 12;
  static constexpr int kTableSize = 1 << kMaxCodeSize;

  void ResetCodeTable();
  bool DecodeMore();
  void PushString(int code);
  void AddCode(int prefix);
  std::optional<int> ReadCode();
  bool ReadSubBlock();

  BufferedFile& file_;
  std::array<std::uint8_t, 255> block_;
  std::span<std::uint8_t> unread_;
  std::uint32_t bits_ = 0;
  int bit_count_ = 0;

  const int minimum_code_size_;
  const int clear_code_;
  int code_size_ = 0;
  int next_code_ = 0;
  std::optional<int> previous_code_;
  std::uint8_t first_pixel_ = 0;  // of the last string

  // A code's prefix is always a lower code, so no string is longer than the table.
  std::array<std::uint16_t, kTableSize> prefixes_;
  std::array<std::uint8_t, kTableSize> suffixes_;
  std::array<std::uint8_t, kTableSize> stack_;
  int depth_ = 0;
};

}  // namespace wexa
