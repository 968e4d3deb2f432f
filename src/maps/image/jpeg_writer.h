#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace wexa {

// Writes one JPEG file of quality 85: OpenWrite, a WriteRow for each row from the top, then Close.
// An existing file is replaced only by a successful Close.
class JpegWriter {
 public:
  JpegWriter();
  ~JpegWriter();

  bool OpenWrite(std::wstring_view path, int width, int height);
  // Red, green, blue triples. After a failure the remaining rows are ignored.
  void WriteRow(std::span<const std::uint8_t> row);
  // True when the whole image is on the disk.
  bool Close();

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace wexa
