#pragma once

#include <memory>

#include "maps/image/image_reader.h"

namespace wexa {

// Every bit depth is delivered as 8 bits, and grey as indices into a grey palette. An image of grey
// with alpha opens, but gives no rows.
class PngReader : public ImageReader {
 public:
  PngReader();
  ~PngReader() override;

  ImageOpenResult OpenRead(std::wstring_view path) override;

 private:
  struct Decoder;

  bool DecodeRow(std::uint8_t* row) override;
  bool DecodeRowRgba(std::uint8_t* row) override;

  void ReadPalette();
  // The next row with the channels that the file has.
  bool ReadSamples(std::uint8_t* row);
  bool ReadInterlacedImage();

  std::unique_ptr<Decoder> decoder_;
  std::array<std::uint8_t, 256> palette_alpha_;
};

}  // namespace wexa
