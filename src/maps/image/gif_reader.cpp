/*
 * Walks a GIF file from the screen header past the extensions to the first image, then hands the
 * file to an LzwDecoder that goes on from there. Each step leaves the file where the next one
 * starts, so their order is fixed. Rows come out as palette indices in stored order, with
 * current_row_ telling where the next one belongs.
 */
#include "maps/image/gif_reader.h"

#include <algorithm>

namespace wexa {
namespace {

constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImageDescriptor = 0x2C;
constexpr std::string_view kAnimationLoop = "NETSCAPE2.0";
constexpr std::uint8_t kHasOwnColours = 0x80;
constexpr std::uint8_t kInterlaced = 0x40;

struct InterlacePass {
  int first_row;
  int step;
};
constexpr std::array<InterlacePass, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

}  // namespace

ImageOpenResult GifReader::OpenRead(std::wstring_view path) {
  if (!file_.Open(path, BufferedFile::kReadRaw)) return ImageOpenResult::kCannotOpen;
  const bool supported = ReadScreen() && SkipToImage() && ReadImageDescriptor();
  return supported ? ImageOpenResult::kOpened : ImageOpenResult::kUnsupported;
}

bool GifReader::ReadScreen() {
  std::uint8_t header[13];
  if (!Read(header) || header[0] != 'G' || header[1] != 'I' || header[2] != 'F') return false;
  // Both values have the table bit 0x80 and low bits of 7, and 2 << 7 is 256 colours.
  const bool has_256_colours = header[10] == 0xF7 || header[10] == 0x87;
  palette_.emplace();
  return has_256_colours && SetSize(header[6] | header[7] << 8, header[8] | header[9] << 8) &&
         ReadColours(256);
}

bool GifReader::SkipToImage() {
  std::uint8_t introducer = 0;
  while (Read({&introducer, 1})) {
    if (introducer != kExtension) return introducer == kImageDescriptor;
    if (!SkipExtension()) break;
  }
  return false;
}

bool GifReader::SkipExtension() {
  std::uint8_t label = 0;
  if (!Read({&label, 1})) return false;
  // A size byte is at most 255, so any block fits.
  std::array<std::uint8_t, 255> buffer;
  for (std::uint8_t size = 0; Read({&size, 1});) {
    if (size == 0) return true;
    const auto block = std::span(buffer).first(size);
    if (!Read(block) || std::ranges::equal(block, kAnimationLoop)) break;
  }
  return false;
}

bool GifReader::ReadImageDescriptor() {
  std::uint8_t descriptor[9];
  if (!Read(descriptor)) return false;
  const std::uint8_t packed = descriptor[8];
  interlaced_ = (packed & kInterlaced) != 0;
  // Own colours overwrite the first 2 to 256 entries of the global table; the rest stay.
  if ((packed & kHasOwnColours) != 0 && !ReadColours(2 << (packed & 7))) return false;

  std::uint8_t code_size = 0;
  if (!Read({&code_size, 1}) || code_size < 1 || code_size > 8) return false;
  decoder_.emplace(file_, code_size);
  return true;
}

bool GifReader::ReadColours(int count) {
  for (PaletteEntry& entry : std::span(*palette_).first(count)) {
    std::uint8_t rgb[3];
    if (!Read(rgb)) return false;
    entry = {rgb[0], rgb[1], rgb[2]};
  }
  return true;
}

bool GifReader::DecodeRow(std::uint8_t* row) {
  // Deliver has already taken the number of this row, so current_row_ can move on to the next.
  AdvanceRow();
  return decoder_ && decoder_->Read({row, static_cast<std::size_t>(Width())});
}

void GifReader::AdvanceRow() {
  current_row_ += interlaced_ ? kPasses[pass_].step : 1;
  // Short images skip whole passes: with 3 rows the order is 0, 2, 1, as 8 and then 4 lie beyond
  // the end.
  while (interlaced_ && current_row_ >= Height() && pass_ + 1 < std::ssize(kPasses)) {
    current_row_ = kPasses[++pass_].first_row;
  }
}

}  // namespace wexa
