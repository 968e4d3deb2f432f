/*
 * Turns codes of growing width into pixels. Read pops pixels off a stack and calls DecodeMore when
 * it is empty; that pushes one code's string from its last pixel back to its first by following
 * the prefixes. Codes below clear_code_ stand for themselves, the next two are clear and end, and
 * the learned strings follow.
 */
#include "maps/image/lzw_decoder.h"

#include "core/files/buffered_file.h"

namespace wexa {

LzwDecoder::LzwDecoder(BufferedFile& file, int minimum_code_size)
    : file_(file), minimum_code_size_(minimum_code_size), clear_code_(1 << minimum_code_size) {
  ResetCodeTable();
}

bool LzwDecoder::Read(std::span<std::uint8_t> pixels) {
  for (std::uint8_t& pixel : pixels) {
    if (depth_ == 0 && !DecodeMore()) return false;
    pixel = stack_[--depth_];
  }
  return true;
}

void LzwDecoder::ResetCodeTable() {
  code_size_ = minimum_code_size_ + 1;
  next_code_ = clear_code_ + 2;
  previous_code_.reset();
}

// Puts the string of the next code on the stack, its first pixel on top.
bool LzwDecoder::DecodeMore() {
  std::optional<int> code = ReadCode();
  for (; code == clear_code_; code = ReadCode()) ResetCodeTable();
  const int end_code = clear_code_ + 1;
  if (!code || *code == end_code) return false;

  if (*code < next_code_) {
    PushString(*code);
  } else if (*code == next_code_ && previous_code_) {
    // This code is only now being defined: it is the previous string plus that string's first
    // pixel, which goes in first as it comes out last.
    stack_[depth_++] = first_pixel_;
    PushString(*previous_code_);
  } else {
    return false;
  }
  if (previous_code_) AddCode(*previous_code_);
  previous_code_ = code;
  return true;
}

void LzwDecoder::PushString(int code) {
  for (; code > clear_code_; code = prefixes_[code]) stack_[depth_++] = suffixes_[code];
  first_pixel_ = static_cast<std::uint8_t>(code);
  stack_[depth_++] = first_pixel_;
}

void LzwDecoder::AddCode(int prefix) {
  // A full table stays as it is until a clear code.
  if (next_code_ == kTableSize) return;
  prefixes_[next_code_] = static_cast<std::uint16_t>(prefix);
  suffixes_[next_code_] = first_pixel_;
  // With a minimum size of 2, codes start at 3 bits; once code 7 is added, next_code_ is 8 and
  // codes take 4 bits.
  if (++next_code_ >= 1 << code_size_ && code_size_ < kMaxCodeSize) ++code_size_;
}

std::optional<int> LzwDecoder::ReadCode() {
  // At most 11 bits are left before a byte is added, so bits_ holds no more than 19.
  for (; bit_count_ < code_size_; bit_count_ += 8) {
    if (unread_.empty() && !ReadSubBlock()) return std::nullopt;
    bits_ |= static_cast<std::uint32_t>(unread_.front()) << bit_count_;
    unread_ = unread_.subspan(1);
  }
  const auto code = static_cast<int>(bits_ & ((1U << code_size_) - 1));
  bits_ >>= code_size_;
  bit_count_ -= code_size_;
  return code;
}

bool LzwDecoder::ReadSubBlock() {
  std::uint8_t size = 0;
  if (file_.Read({&size, 1}) != 1 || size == 0) return false;
  unread_ = std::span(block_).first(size);
  return file_.Read(unread_) == size;
}

}  // namespace wexa
