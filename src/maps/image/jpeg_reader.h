#pragma once

#include <memory>

#include "maps/image/image_reader.h"

namespace wexa {

// Grey images come as indices into a grey palette. CMYK images are refused.
class JpegReader : public ImageReader {
 public:
  JpegReader();
  ~JpegReader() override;

  ImageOpenResult OpenRead(std::wstring_view path) override;

 private:
  struct Decoder;

  bool DecodeRow(std::uint8_t* row) override;

  std::unique_ptr<Decoder> decoder_;
};

}  // namespace wexa
