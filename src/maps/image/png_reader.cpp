/*
 * Lets libpng bring a file to 8-bit samples and passes them on row by row. OpenRead reads the
 * header and fills the palette, so that plain grey and palette rows are one index per pixel.
 * DecodeRow and DecodeRowRgba both take their samples from ReadSamples and reshape them in place.
 * An interlaced image is decoded whole into memory at its first row, others straight into the
 * caller's buffer.
 */
#include "maps/image/png_reader.h"

#include <png.h>

#include <algorithm>

#include "maps/image/library_errors.h"
#include "maps/image/pixel_memory.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

constexpr std::uint8_t kOpaque = 255;

[[noreturn]] void PngErrorExit(png_structp png, png_const_charp /*message*/) {
  std::longjmp(*static_cast<std::jmp_buf*>(png_get_error_ptr(png)), 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void PngReadData(png_structp png, png_bytep bytes, std::size_t count) {
  if (static_cast<File*>(png_get_io_ptr(png))->Read(bytes, count) != count) {
    png_error(png, "Read Error");
  }
}

}  // namespace

// The library holds the addresses of `file` and `recovery`, so a Decoder must not move once
// ReadHeader has run.
struct PngReader::Decoder {
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

  bool ReadHeader() {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &recovery, PngErrorExit, IgnoreWarning);
    // A failed creation above gives null, and this call then gives null too.
    info = png_create_info_struct(png);
    return info != nullptr && RunRecoverably(recovery, [this] {
             png_set_read_fn(png, &file, PngReadData);
             // Texts and profiles are of no use here, and may unpack to any size.
             png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
             png_read_info(png, info);
             AskForEightBitSamples();
           });
  }

  void AskForEightBitSamples() {
    // Taken before the conversions, so it is the type stored in the file.
    colour_type = png_get_color_type(png, info);
    // Scales grey to the full range, 4-bit 15 becoming 255, to match the grey palette. Small
    // palette indices are only spread to a byte each by the packing call.
    if (colour_type == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    png_set_packing(png);
    png_set_scale_16(png);
    passes = png_set_interlace_handling(png);
    // The requests must come before this call, which works out the row size they lead to: a 16-bit
    // pixel with colour and alpha takes 8 bytes in the file but 4 here.
    png_read_update_info(png, info);
    row_bytes = png_get_rowbytes(png, info);
  }

  bool ReadRow(std::uint8_t* row) {
    return RunRecoverably(recovery, [&] { png_read_row(png, row, nullptr); });
  }

  bool ReadEnd() {
    return RunRecoverably(recovery, [this] { png_read_end(png, nullptr); });
  }

  File file;
  std::jmp_buf recovery;
  png_structp png = nullptr;
  png_infop info = nullptr;
  int colour_type = PNG_COLOR_TYPE_RGB;
  int passes = 1;
  std::size_t row_bytes = 0;
  std::unique_ptr<std::uint8_t[]> interlaced_image;
};

PngReader::PngReader() : decoder_(std::make_unique<Decoder>()) { palette_alpha_.fill(kOpaque); }

PngReader::~PngReader() = default;

ImageOpenResult PngReader::OpenRead(std::wstring_view path) {
  Decoder& decoder = *decoder_;
  decoder.file = File(path, File::Mode::kRead);
  if (!decoder.file) return ImageOpenResult::kCannotOpen;
  if (!decoder.ReadHeader() || !SetSize(png_get_image_width(decoder.png, decoder.info),
                                        png_get_image_height(decoder.png, decoder.info))) {
    return ImageOpenResult::kUnsupported;
  }
  if (decoder.colour_type == PNG_COLOR_TYPE_PALETTE) ReadPalette();
  if ((decoder.colour_type & PNG_COLOR_MASK_COLOR) == 0) UseGreyPalette();
  return ImageOpenResult::kOpened;
}

void PngReader::ReadPalette() {
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(decoder_->png, decoder_->info, &colours, &count);
  std::transform(colours, colours + count, palette_.emplace().begin(), [](png_color colour) {
    return PaletteEntry{colour.red, colour.green, colour.blue};
  });

  png_bytep alphas = nullptr;
  // The file may give alpha for just the first entries; the others keep kOpaque from the
  // constructor.
  if (png_get_tRNS(decoder_->png, decoder_->info, &alphas, &count, nullptr) != 0) {
    std::copy_n(alphas, count, palette_alpha_.begin());
  }
}

bool PngReader::DecodeRow(std::uint8_t* row) {
  if (decoder_->colour_type == PNG_COLOR_TYPE_GRAY_ALPHA || !ReadSamples(row)) return false;
  if (decoder_->colour_type == PNG_COLOR_TYPE_RGB_ALPHA) {
    // Drops alpha by moving each pixel from 4 * x to 3 * x. Going forward, the target never passes
    // the source. Pixel 0 is already in place.
    for (int x = 1; x < Width(); ++x) {
      for (int channel = 0; channel < 3; ++channel) row[3 * x + channel] = row[4 * x + channel];
    }
  }
  return true;
}

bool PngReader::DecodeRowRgba(std::uint8_t* row) {
  const int type = decoder_->colour_type;
  if ((type & PNG_COLOR_MASK_COLOR) == 0 || !ReadSamples(row)) return false;
  if (type == PNG_COLOR_TYPE_RGB_ALPHA) return true;

  // The row grows in place, so it is walked from its end.
  for (int x = Width() - 1; x >= 0; --x) {
    const PaletteEntry colour =
        palette_ ? (*palette_)[row[x]] : PaletteEntry{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    const std::uint8_t alpha = palette_ ? palette_alpha_[row[x]] : kOpaque;
    // The pixel is gathered in an array first because its 4 new bytes may cover the old ones.
    std::ranges::copy(std::array{colour.Red, colour.Green, colour.Blue, alpha}, row + 4 * x);
  }
  return true;
}

bool PngReader::ReadSamples(std::uint8_t* row) {
  Decoder& decoder = *decoder_;
  if (decoder.passes == 1) {
    if (!decoder.ReadRow(row)) return false;
  } else {
    if (RowsDelivered() == 0 && !ReadInterlacedImage()) return false;
    std::copy_n(&decoder.interlaced_image[decoder.row_bytes * RowsDelivered()], decoder.row_bytes,
                row);
  }
  // The rest of the file is read with the last row, which fails if the ending is damaged.
  return !IsLastRow() || decoder.ReadEnd();
}

// Most rows of an interlaced image are complete only after the last pass.
bool PngReader::ReadInterlacedImage() {
  Decoder& decoder = *decoder_;
  decoder.interlaced_image = AllocatePixels<std::uint8_t>(decoder.row_bytes * Height());
  if (!decoder.interlaced_image) return false;
  for (int pass = 0; pass < decoder.passes; ++pass) {
    for (int y = 0; y < Height(); ++y) {
      if (StopRequested()) return false;
      // Each pass gets the same rows again, as libpng adds its pixels to those already there.
      if (!decoder.ReadRow(&decoder.interlaced_image[decoder.row_bytes * y])) return false;
    }
  }
  return true;
}

}  // namespace wexa
