/*
 * Turns fields into the bytes of a binary record and back. Numbers travel as unsigned words of
 * their own bits through PackWord and TakeWord, and a text is a count followed by one byte per
 * character. All reading goes through TakeBytes, which alone moves rest_ forward and sets
 * overrun_. The bytes name no types, so fields must be unpacked in the order and with the types
 * they were packed with.
 */
#include "core/records/binary_record.h"

#include <bit>

#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr std::size_t kLongestText = 255;
constexpr std::size_t kUsualRecordSize = 128;

}  // namespace

std::optional<BinaryRecord> BinaryRecord::OfKind(RecordKind kind,
                                                 std::span<const std::uint8_t> bytes) {
  // Both header bytes must be there before either is read. The version is handed on unchecked, and
  // the fields still refer to the caller's bytes.
  if (bytes.size() < 2 || bytes[0] != static_cast<std::uint8_t>(kind)) return std::nullopt;
  return BinaryRecord{bytes[1], bytes.subspan(2)};
}

BinaryPacker::BinaryPacker() { bytes_.reserve(kUsualRecordSize); }

template <typename Word>
void BinaryPacker::PackWord(Word word) {
  // The lowest byte goes first, whatever the machine's own order: 300 is 0x12C and goes out as 2C
  // 01 00 00.
  for (std::size_t i = 0; i < sizeof word; ++i) Pack(static_cast<std::uint8_t>(word >> 8 * i));
}

void BinaryPacker::PackCharacters(std::wstring_view text) {
  for (const wchar_t character : text) Pack(static_cast<std::uint8_t>(NarrowCharacter(character)));
}

void BinaryPacker::Pack(RecordKind kind) { Pack(static_cast<std::uint8_t>(kind)); }

void BinaryPacker::Pack(std::uint8_t byte) { bytes_.push_back(byte); }

void BinaryPacker::Pack(int value) { PackWord(std::bit_cast<std::uint32_t>(value)); }

void BinaryPacker::Pack(float value) { PackWord(std::bit_cast<std::uint32_t>(value)); }

void BinaryPacker::Pack(double value) { PackWord(std::bit_cast<std::uint64_t>(value)); }

void BinaryPacker::Pack(std::wstring_view text) {
  // Cut first, so that the size fits the one-byte count: 300 characters are stored as 255.
  text = text.substr(0, kLongestText);
  PackWord(static_cast<std::uint8_t>(text.size()));
  PackCharacters(text);
}

void BinaryPacker::Pack(LongText<const std::wstring> field) {
  const std::wstring_view text = std::wstring_view(field.text).substr(0, kLongTextSize);
  PackWord(static_cast<std::uint16_t>(text.size()));
  PackCharacters(text);
}

std::optional<std::span<const std::uint8_t>> BinaryUnpacker::TakeBytes(std::size_t count) {
  // Once set, it stays set: with 3 bytes left an int fails, and so does a one-byte count after it,
  // although that would fit.
  overrun_ = overrun_ || count > rest_.size();
  if (overrun_) return std::nullopt;
  const std::span<const std::uint8_t> bytes = rest_.first(count);
  rest_ = rest_.subspan(count);
  return bytes;
}

template <typename Word>
std::optional<Word> BinaryUnpacker::TakeWord() {
  const auto bytes = TakeBytes(sizeof(Word));
  if (!bytes) return std::nullopt;
  Word word = 0;
  for (std::size_t i = 0; i < sizeof word; ++i) word |= static_cast<Word>((*bytes)[i]) << 8 * i;
  return word;
}

template <typename Count>
void BinaryUnpacker::UnpackText(std::wstring& text, std::size_t size) {
  // A count that cannot be read becomes 0, but overrun_ is then set and TakeBytes(0) still fails,
  // so the text keeps its value.
  if (const auto bytes = TakeBytes(TakeWord<Count>().value_or(0))) {
    text = NarrowToWide({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, size);
  }
}

void BinaryUnpacker::Unpack(int& value) {
  if (const auto word = TakeWord<std::uint32_t>()) value = std::bit_cast<int>(*word);
}

void BinaryUnpacker::Unpack(float& value) {
  if (const auto word = TakeWord<std::uint32_t>()) value = std::bit_cast<float>(*word);
}

void BinaryUnpacker::Unpack(double& value) {
  if (const auto word = TakeWord<std::uint64_t>()) value = std::bit_cast<double>(*word);
}

void BinaryUnpacker::Unpack(CountedText field) { UnpackText<std::uint8_t>(field.text, field.size); }

void BinaryUnpacker::Unpack(LongText<std::wstring> field) {
  UnpackText<std::uint16_t>(field.text, kLongTextSize);
}

}  // namespace wexa
