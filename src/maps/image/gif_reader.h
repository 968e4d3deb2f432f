#pragma once

#include "core/files/buffered_file.h"
#include "maps/image/image_reader.h"
#include "maps/image/lzw_decoder.h"

namespace wexa {

// The first image of a GIF file with a global table of 256 colours. Animations are refused.
class GifReader : public ImageReader {
 public:
  ImageOpenResult OpenRead(std::wstring_view path) override;
  int CurrentRow() const override { return current_row_; }

 private:
  bool DecodeRow(std::uint8_t* row) override;

  bool ReadScreen();
  bool SkipToImage();
  bool SkipExtension();
  bool ReadImageDescriptor();
  bool ReadColours(int count);
  bool Read(std::span<std::uint8_t> bytes) { return file_.Read(bytes) == bytes.size(); }
  void AdvanceRow();

  BufferedFile file_;
  std::optional<LzwDecoder> decoder_;
  bool interlaced_ = false;
  int pass_ = 0;
  int current_row_ = 0;
};

}  // namespace wexa
