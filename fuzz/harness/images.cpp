/*
 * Makes pictures with ImageMagick's convert and mends the chunk checksums of PNG files that were
 * changed.
 */
#include "harness/images.h"

#include <cstdint>

#include "support/child_process.h"

namespace wexa {
namespace {

// The CRC-32 that PNG uses, taken bit by bit from the lowest: it starts with all bits set and is
// inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

}  // namespace

std::string MakeImage(const std::string& size, const std::vector<std::string>& options) {
  std::vector<std::string> command{"convert", "-size", size, "gradient:red-blue", "-strip"};
  command.insert(command.end(), options.begin(), options.end());
  return ToolOutput(command);
}

std::string WithPngChecksums(std::string_view file) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kWord = 4;  // a chunk is its length, its type, its data and its checksum
  std::string png(file);
  if (!png.starts_with("\x89PNG")) return png;
  // Twelve bytes are the smallest chunk, one without data. A header chunk at 8 with 13 bytes of
  // data ends at 8 + 13 + 12 = 33, where the next begins.
  for (std::size_t chunk = kSignature; chunk + 3 * kWord <= png.size();) {
    std::size_t length = 0;
    for (const unsigned char byte : file.substr(chunk, kWord)) length = length << 8 | byte;
    const std::size_t end = chunk + length + 3 * kWord;
    // A length that runs past the end of the file stops the walk, and the rest stays as it came.
    if (end > png.size()) break;
    std::uint32_t crc = Crc32(file.substr(chunk + kWord, kWord + length));
    // The checksum is stored with its highest byte first, so it is filled in from the last byte
    // backwards.
    for (std::size_t i = 1; i <= kWord; ++i, crc >>= 8) png[end - i] = static_cast<char>(crc);
    chunk = end;
  }
  return png;
}

}  // namespace wexa
