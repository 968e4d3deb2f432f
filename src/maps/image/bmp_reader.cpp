/*
 * Opens a bitmap by reading its headers, masks and colour table in file order, then seeks to the
 * pixels, so that each later row is a plain sequential read. ReadHeaders settles the pixel width,
 * the green bits and the row direction, on which DecodeRow and CurrentRow then rely. A row is read
 * into the caller's buffer and converted there: 8-bit rows stay palette indices, wider pixels
 * become red, green, blue triples.
 */
#include "maps/image/bmp_reader.h"

#include <algorithm>
#include <cstdlib>

namespace wexa {
namespace {

// Offsets in the file header and the info header that follows it.
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoSizeAt = 14;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kBitsPerPixelAt = 28;
constexpr int kCompressionAt = 30;
constexpr int kColoursUsedAt = 46;
constexpr int kColoursImportantAt = 50;
constexpr std::uint32_t kHeadersSize = 54;

constexpr std::uint32_t kInfoSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

using Masks = std::array<std::uint32_t, 3>;
constexpr Masks kMasks565{0xF800, 0x07E0, 0x001F};
constexpr Masks kMasks555{0x7C00, 0x03E0, 0x001F};
constexpr Masks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

std::uint32_t LittleEndian(const std::uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

ImageOpenResult BmpReader::OpenRead(std::wstring_view path) {
  file_ = File(path, File::Mode::kRead);
  if (!file_) return ImageOpenResult::kCannotOpen;
  return ReadHeaders() ? ImageOpenResult::kOpened : ImageOpenResult::kUnsupported;
}

int BmpReader::CurrentRow() const {
  return top_down_ ? RowsDelivered() : Height() - RowsDelivered() - 1;
}

bool BmpReader::ReadHeaders() {
  std::uint8_t header[kHeadersSize];
  if (file_.Read(header, sizeof header) != sizeof header) return false;
  const auto field = [&](int offset) { return LittleEndian(header + offset); };
  if (header[0] != 'B' || (header[1] != 'M' && header[1] != 'A')) return false;
  if (field(kInfoSizeAt) != kInfoSize) return false;

  const int bits = header[kBitsPerPixelAt];
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  bytes_per_pixel_ = bits / 8;

  // ReadMasks needs bytes_per_pixel_ and the file position right after the headers. It leaves the
  // file where the colour table starts.
  const bool has_masks = field(kCompressionAt) == kBitFields;
  if (has_masks ? !ReadMasks() : field(kCompressionAt) != kUncompressed) return false;

  // An 8-bit image with 0 here has the full table: 256 colours put table_end at 54 + 4 * 256 =
  // 1078 when there are no masks.
  const std::uint32_t used = bits == 8 && field(kColoursUsedAt) == 0 ? 256 : field(kColoursUsedAt);
  const std::uint64_t colours = std::max(used, field(kColoursImportantAt));
  if (bits == 8 && !ReadPalette(colours)) return false;

  // Some writers leave the offset unset: their pixels follow the colour table.
  const std::uint64_t table_end = kHeadersSize + (has_masks ? sizeof(Masks) : 0) + 4 * colours;
  const std::uint64_t pixels =
      field(kPixelOffsetAt) >= kHeadersSize ? field(kPixelOffsetAt) : table_end;
  if (pixels > file_.Size() || !file_.Seek(pixels)) return false;

  // The sign gives the row order. Widening to 64 bits lets abs take even -2^31, which SetSize then
  // refuses.
  const std::int64_t height = static_cast<std::int32_t>(field(kHeightAt));
  top_down_ = height < 0;
  return SetSize(field(kWidthAt), std::abs(height));
}

bool BmpReader::ReadMasks() {
  std::uint8_t bytes[sizeof(Masks)];
  if (file_.Read(bytes, sizeof bytes) != sizeof bytes) return false;
  const Masks masks{LittleEndian(bytes), LittleEndian(bytes + 4), LittleEndian(bytes + 8)};
  // Pixels of 8 bits are indices, so their masks are read only to get past them.
  if (bytes_per_pixel_ != 2) return bytes_per_pixel_ == 1 || masks == kMasks888;
  if (masks == kMasks565) green_bits_ = 6;
  return masks == kMasks555 || masks == kMasks565;
}

bool BmpReader::ReadPalette(std::uint64_t count) {
  ImagePalette& palette = palette_.emplace();
  std::uint8_t table[256][4];
  // Entries above 256 are left to the later seek; those the file does not supply stay black.
  const std::size_t entries = std::min<std::uint64_t>(count, palette.size());
  if (file_.Read(table, 4 * entries) != 4 * entries) return false;
  for (std::size_t i = 0; i < entries; ++i) palette[i] = {table[i][2], table[i][1], table[i][0]};
  return true;
}

bool BmpReader::DecodeRow(std::uint8_t* row) {
  // Stored rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes take 16, not 15. With at
  // most 4 bytes a pixel this never exceeds RowBufferSize().
  const std::size_t padded_size = (Width() * bytes_per_pixel_ + 3) / 4 * 4;
  if (file_.Read(row, padded_size) != padded_size) return false;
  if (bytes_per_pixel_ == 2) UnpackWords(row);
  if (bytes_per_pixel_ > 2) ReorderBytes(row);
  return true;
}

// The row grows in place, so it is walked from its end.
void BmpReader::UnpackWords(std::uint8_t* row) const {
  for (int x = Width() - 1; x >= 0; --x) {
    // In 5-6-5, 0xFFE0 gives 248, 252, 0: each part moves to the top of its byte and the casts cut
    // off the higher bits.
    const unsigned word = row[2 * x] | row[2 * x + 1] << 8;
    row[3 * x] = static_cast<std::uint8_t>(word >> (5 + green_bits_) << 3);
    row[3 * x + 1] = static_cast<std::uint8_t>(word >> 5 << (8 - green_bits_));
    row[3 * x + 2] = static_cast<std::uint8_t>(word << 3);
  }
}

// Walks forward, as a pixel never grows here and the target cannot overtake the source. The copy
// goes through an array because the two overlap.
void BmpReader::ReorderBytes(std::uint8_t* row) const {
  const std::uint8_t* stored = row;
  for (int left = Width(); left > 0; --left, stored += bytes_per_pixel_, row += 3) {
    const std::array rgb{stored[2], stored[1], stored[0]};
    std::ranges::copy(rgb, row);
  }
}

}  // namespace wexa
