#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>

namespace wexa {

enum class ImageOpenResult { kUnsupported = -1, kCannotOpen = 0, kOpened = 1 };

struct PaletteEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};
using ImagePalette = std::array<PaletteEntry, 256>;

// Decodes one image row by row, on one thread: open it once, then read Height() rows.
//
// Each row operation needs a buffer of RowBufferSize() bytes. It gives the number of the row that
// it delivered, 0 being the top one, since a file may hold its rows in any order. It gives nothing
// once the image has turned out damaged or cut short.
class ImageReader {
 public:
  static constexpr int kMaxSide = 65535;

  virtual ~ImageReader() = default;

  // Reads the header only.
  virtual ImageOpenResult OpenRead(std::wstring_view path) = 0;

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t RowBufferSize() const { return static_cast<std::size_t>(width_) * 4; }
  // None for a direct-colour image.
  const std::optional<ImagePalette>& Palette() const { return palette_; }

  // The number of the row that comes next.
  virtual int CurrentRow() const { return rows_delivered_; }

  // Palette indices when there is a palette, else red, green, blue triples.
  std::optional<int> ReadRow(std::span<std::uint8_t> row);
  std::optional<int> ReadRowRgb(std::span<std::uint8_t> row);
  // Colour PNG images only.
  std::optional<int> ReadRowRgba(std::span<std::uint8_t> row);

  // Some images are decoded whole for their first row. A stop request makes that row fail.
  void StopOn(std::stop_token stop) { stop_ = std::move(stop); }

 protected:
  virtual bool DecodeRow(std::uint8_t* row) = 0;
  virtual bool DecodeRowRgba(std::uint8_t* /*row*/) { return false; }

  // Refuses a side of 0 or above kMaxSide.
  bool SetSize(std::int64_t width, std::int64_t height);
  void UseGreyPalette();
  int RowsDelivered() const { return rows_delivered_; }
  bool IsLastRow() const { return rows_delivered_ == height_ - 1; }
  bool StopRequested() const { return stop_.stop_requested(); }

  std::optional<ImagePalette> palette_;

 private:
  std::optional<int> Deliver(std::span<std::uint8_t> row,
                             bool (ImageReader::*decode)(std::uint8_t*));

  int width_ = 0;
  int height_ = 0;
  int rows_delivered_ = 0;
  bool failed_ = false;
  std::stop_token stop_;
};

// By the extension: ".jpg", ".gif", ".png", else BMP. Null for a path too short to name an image.
std::unique_ptr<ImageReader> MakeImageReader(std::wstring_view path);

}  // namespace wexa
