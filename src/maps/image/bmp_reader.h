#pragma once

#include "maps/image/image_reader.h"
#include "platform/system/file.h"

namespace wexa {

// Uncompressed bitmaps of 8, 16, 24 or 32 bits a pixel with the 40-byte info header.
class BmpReader : public ImageReader {
 public:
  ImageOpenResult OpenRead(std::wstring_view path) override;
  int CurrentRow() const override;

 private:
  bool DecodeRow(std::uint8_t* row) override;

  bool ReadHeaders();
  bool ReadMasks();
  bool ReadPalette(std::uint64_t count);
  void UnpackWords(std::uint8_t* row) const;
  void ReorderBytes(std::uint8_t* row) const;

  File file_;
  int bytes_per_pixel_ = 0;
  int green_bits_ = 5;  // of a 16-bit pixel: 5-5-5 unless the masks say 5-6-5
  bool top_down_ = false;
};

}  // namespace wexa
