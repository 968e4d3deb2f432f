/*
 * Compares the image readers and the JPEG writer with ImageMagick, and feeds the readers files
 * built by hand for cases that no converter would write. Decode opens a file through Open and
 * collects its rows into one string from the top down, so that readers which deliver rows in
 * different orders can be compared byte by byte. Bmp and Gif assemble tiny files from chosen
 * header fields, pixels and codes. The remaining tests cover refusal at opening, failure while
 * rows are read, and a writer that must leave the old file alone when it fails.
 */
#include "maps/image/image_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/text/strings.h"
#include "maps/image/jpeg_writer.h"
#include "support/image_magick.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using namespace std::string_literals;

// The fixed seed repeats the picture from run to run. At 37 pixels a row has 111 bytes, so 24-bit
// bitmap rows need padding. The space at the end lets options be appended.
const std::string kPicture = "-size 37x21 -seed 7 plasma: -depth 8 ";

class ImageReaderTest : public testing::Test {
 protected:
  // The extension decides which reader is made, so it must be one that MakeImageReader knows. The
  // result is null when that reader refuses the file.
  std::unique_ptr<ImageReader> Open(std::string_view extension, std::string_view bytes) {
    const std::wstring path = L"\\image." + NarrowToWide(extension);
    device_.Write(path, bytes);
    auto reader = MakeImageReader(path);
    return reader->OpenRead(path) == ImageOpenResult::kOpened ? std::move(reader) : nullptr;
  }

  // The pixels from the top down; none when the image is refused or a row fails.
  std::optional<std::string> Decode(std::string_view extension, std::string_view bytes,
                                    int channels = 3) {
    const auto reader = Open(extension, bytes);
    if (!reader) return std::nullopt;
    const std::size_t row_size = reader->Width() * channels;
    std::vector<std::uint8_t> row(reader->RowBufferSize());
    std::string pixels;
    for (int count = 0; count < reader->Height(); ++count) {
      // The reader says which row it delivered, since bitmaps may come bottom up and interlaced
      // images in passes.
      const auto y = channels == 4 ? reader->ReadRowRgba(row) : reader->ReadRowRgb(row);
      if (!y) return std::nullopt;
      // Grows to hold the row wherever it falls: if row 20 of 37 RGB pixels comes first, the
      // string gets 21 * 111 bytes at once.
      pixels.resize(std::max(pixels.size(), (*y + 1) * row_size));
      std::copy_n(row.begin(), row_size, &pixels[*y * row_size]);
    }
    return pixels;
  }

  TempDevice device_;
};

int LargestDifference(std::string_view a, std::string_view b) {
  // Larger than any difference of two bytes, so a wrong length, or the empty string that stands
  // for a failed decode, exceeds every tolerance.
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    largest = std::max(largest, std::abs(WidenByte(a[i]) - WidenByte(b[i])));
  }
  return largest;
}

std::string LittleEndian(std::initializer_list<std::int32_t> words) {
  std::string bytes;
  for (const std::int32_t word : words) {
    // The lowest byte goes first: 0xF80000 becomes 00 00 F8 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  }
  return bytes;
}

// `gap` lies between the header and the pixels; with `compression` 3 it holds the masks.
std::string Bmp(int width, int height, int bits, int compression, const std::string& gap,
                const std::string& pixels) {
  // Two letters and 13 words make the 54 bytes of the headers. The word with `bits` holds two
  // fields: one plane in the low half, the depth in the high half.
  const auto offset = static_cast<std::int32_t>(54 + gap.size());
  const auto size = static_cast<std::int32_t>(offset + pixels.size());
  return "BM" +
         LittleEndian(
             {size, 0, offset, 40, width, height, bits << 16 | 1, compression, 0, 0, 0, 0, 0}) +
         gap + pixels;
}

// Two pixels from nine-bit codes. Colour i of the palette is the grey i.
std::string Gif(std::initializer_list<int> codes, char code_size = 8) {
  // The s suffix keeps the zero bytes; as a plain literal the text would end at the first one.
  std::string file = "GIF87a\2\0\1\0\xF7\0\0"s;
  for (int i = 0; i < 256; ++i) file.append(3, static_cast<char>(i));
  std::uint64_t bits = 0;
  int shift = 0;
  // Each code goes above the previous ones, the second at bit 9, the third at bit 18. 64 bits have
  // room for seven codes.
  for (const std::uint64_t code : codes) bits |= code << std::exchange(shift, shift + 9);
  file += ",\0\0\0\0\2\0\1\0\0"s + code_size + '\x08';
  // The 64 bits form one data block of eight bytes, as its length byte says. An empty block and
  // the trailer follow.
  return file + LittleEndian({static_cast<int>(bits), static_cast<int>(bits >> 32)}) + "\0;"s;
}

TEST_F(ImageReaderTest, DecodesWhatImageMagickWrites) {
  // Lossless formats must match exactly. JPEG decoders may round differently, so those cases allow
  // a difference of 2.
  const struct {
    std::string extension;
    std::string options;
    int tolerance = 0;
  } kCases[] = {
      {"bmp", "-colors 200 -compress none bmp3:-"},
      {"BMP", "-type TrueColor bmp3:-"},
      {"gif", "gif:-"},
      {"gif", "-set gamma 0.5 -interlace GIF gif:-"},  // an extension of two blocks
      {"gif", "-resize 300x3! -interlace GIF gif:-"},
      {"gif", "-resize 400x400! +noise Random gif:-"},  // fills the code table many times
      {"png", "-colors 200 png8:-"},
      {"png", "-colors 4 -define png:bit-depth=2 -define png:color-type=3 png:-"},
      {"png", "-colors 16 -define png:bit-depth=4 -define png:color-type=3 png:-"},
      {"png", "-colorspace Gray png:-"},
      {"png", "-monochrome png:-"},
      {"png", "png24:-"},
      {"png", "-alpha set -channel A -fx i/w png32:-"},
      {"png", "-interlace PNG png24:-"},
      {"png", "png48:-"},
      {"jpg", "jpg:-", 2},
      {"Jpg", "-colorspace Gray jpg:-", 2},
      {"jpg", "-interlace JPEG jpg:-", 2},
  };
  for (const auto& [extension, options, tolerance] : kCases) {
    SCOPED_TRACE(options);
    const std::string file = Convert(kPicture + options);
    EXPECT_LE(LargestDifference(Decode(extension, file).value_or(""),
                                Convert("- -alpha off -depth 8 rgb:-", file)),
              tolerance);
  }
}

TEST_F(ImageReaderTest, GivesTheAlphaOfColourPngs) {
  // With alpha, without it, and with transparency in a palette; the second must come out fully
  // opaque.
  for (const char* options : {"-alpha set -channel A -fx i/w png32:-", "png24:-",
                              "-alpha set -channel A -fx i>9 +channel png8:-"}) {
    const std::string file = Convert(kPicture + options);
    EXPECT_EQ(Decode("png", file, 4), Convert("- -depth 8 rgba:-", file)) << options;
  }
}

TEST_F(ImageReaderTest, HonoursOffsetDirectionAndMasksOfBitmaps) {
  const std::string red_over_blue = "\xF8\0\0\0\0\xF8"s;
  // In blue, green, red order these four bytes are a 24-bit row of one pixel with its padding, and
  // also one whole 32-bit pixel.
  const std::string red = LittleEndian({0xF80000});
  const std::string blue = LittleEndian({0x0000F8});
  // A positive height stores the bottom row first, so blue precedes red; the negative height below
  // reverses that. The three bytes of gap are skipped only if the offset in the header is
  // followed.
  EXPECT_EQ(Decode("bmp", Bmp(1, 2, 24, 0, "gap", blue + red)), red_over_blue);
  EXPECT_EQ(Decode("bmp", Bmp(1, -2, 24, 0, "", red + blue)), red_over_blue);
  EXPECT_EQ(Decode("bmp", Bmp(2, 1, 32, 0, "", red + blue)), red_over_blue);
  // Each word is a row: one 16-bit pixel and two bytes of padding. Five full bits shifted by three
  // give 31 * 8 = 0xF8, the value the other depths use here.
  EXPECT_EQ(Decode("bmp", Bmp(1, 2, 16, 0, "", LittleEndian({0x1F, 0x7C00}))), red_over_blue);
  EXPECT_EQ(Decode("bmp", Bmp(1, 2, 16, 3, LittleEndian({0x7C00, 0x3E0, 0x1F}),
                              LittleEndian({0x1F, 0x7C00}))),
            red_over_blue);
  // Masks with red in the lowest byte are refused at opening.
  EXPECT_FALSE(Open("bmp", Bmp(1, 1, 32, 3, LittleEndian({0xFF, 0xFF00, 0xFF0000}), red)));
}

// Without masks a pixel is 5-5-5. ImageMagick stretches five bits to eight where we shift them.
TEST_F(ImageReaderTest, DecodesSixteenBitBitmapsAsImageMagickDoes) {
  std::minstd_rand random(16);
  std::string pixels;
  // Eight words are 32 bytes, just the 4 x 4 pixels of two bytes; rows of eight bytes need no
  // padding.
  for (int word = 0; word < 8; ++word) pixels += LittleEndian({static_cast<int>(random())});
  for (const std::string& masks :
       {std::string(), LittleEndian({0xF800, 0x7E0, 0x1F}), LittleEndian({0x7C00, 0x3E0, 0x1F})}) {
    const std::string file = Bmp(4, 4, 16, masks.empty() ? 0 : 3, masks, pixels);
    // Full five bits give 248 when shifted and 255 when stretched, which is the largest
    // difference, 7.
    EXPECT_LE(
        LargestDifference(Decode("bmp", file).value_or(""), Convert("bmp:- -depth 8 rgb:-", file)),
        7)
        << masks.size();
  }
}

TEST_F(ImageReaderTest, ChecksTheCodesOfGifs) {
  constexpr int kClear = 256;
  constexpr int kEnd = 257;
  EXPECT_EQ(Decode("gif", Gif({kClear, kClear, 7, 9, kEnd})), "\7\7\7\t\t\t");
  // Code 258 is the entry this very step defines: the previous string, 7, with its own first pixel
  // added. It yields two pixels where one is wanted, and the extra one is dropped.
  EXPECT_EQ(Decode("gif", Gif({kClear, 7, 258})), "\7\7\7\7\7\7");
  // 259 lies beyond the next free entry. Below, 258 straight after a clear has no previous string
  // to build on, and an early end leaves the row unfilled.
  EXPECT_FALSE(Decode("gif", Gif({kClear, 7, 259})));
  EXPECT_FALSE(Decode("gif", Gif({kClear, 258, 7})));
  EXPECT_FALSE(Decode("gif", Gif({kClear, kEnd, 7, 7})));
  // A code size out of range is refused at opening, whereas bad codes come to light when the row
  // is read.
  EXPECT_FALSE(Open("gif", Gif({kClear, 7, 7}, 0)));
  EXPECT_FALSE(Open("gif", Gif({kClear, 7, 7}, 12)));
}

TEST_F(ImageReaderTest, RefusesWhatItCannotShow) {
  // A bare extension without a name before the dot gets no reader.
  EXPECT_EQ(MakeImageReader(L".png"), nullptr);
  for (const wchar_t* path : {L"\\a.bmp", L"\\a.gif", L"\\a.png", L"\\a.jpg"}) {
    // Must come before the write below, while the file is still missing: that gives kCannotOpen,
    // and a file full of x gives kUnsupported.
    EXPECT_EQ(MakeImageReader(path)->OpenRead(path), ImageOpenResult::kCannotOpen);
    device_.Write(path, std::string(2000, 'x'));
    EXPECT_EQ(MakeImageReader(path)->OpenRead(path), ImageOpenResult::kUnsupported);
  }
  EXPECT_FALSE(Open("bmp", Bmp(65537, 1, 24, 0, "", "pixels")));
  EXPECT_FALSE(Open("bmp", Bmp(1, 0, 24, 0, "", "pixels")));
  EXPECT_FALSE(Open("bmp", Bmp(1, 1, 4, 0, "", "pixels")));
  EXPECT_FALSE(Open("bmp", Convert(kPicture + "bmp:-")));               // a longer header
  EXPECT_FALSE(Open("bmp", Convert(kPicture + "-colors 200 bmp3:-")));  // run-length encoded
  EXPECT_FALSE(Open("gif", Convert(kPicture + "-colors 16 gif:-")));
  EXPECT_FALSE(Open("jpg", Convert(kPicture + "-colorspace CMYK jpg:-")));
  EXPECT_FALSE(Open("gif", Convert(kPicture + "( +clone ) -loop 0 gif:-")));
}

TEST_F(ImageReaderTest, FailsOnTruncatedFilesAndSurvivesDamagedOnes) {
  const std::pair<std::string, std::string> kFormats[] = {
      {"bmp", "bmp3:-"}, {"gif", "gif:-"}, {"png", "-strip png:-"}, {"jpg", "jpg:-"}};
  std::minstd_rand random;
  for (const auto& [extension, options] : kFormats) {
    const std::string file = Convert(kPicture + options);
    // The cuts lose at least five bytes. Shorter ones are not tried.
    for (std::size_t size = 0; size < file.size() - 4; size += 29) {
      EXPECT_FALSE(Decode(extension, file.substr(0, size))) << extension << " cut at " << size;
    }
    for (int round = 0; round < 100; ++round) {
      std::string damaged = file;
      for (int i = 0; i < 4; ++i) damaged[random() % file.size()] = static_cast<char>(random());
      // The result does not matter, as a changed byte may still leave a valid image; the decoder
      // just has to return. The generator has a fixed default seed, so a failing round can be
      // repeated.
      Decode(extension, damaged);
    }
  }
  // An end marker does not make half an image whole.
  const std::string jpeg = Convert(kPicture + "jpg:-");
  EXPECT_FALSE(Decode("jpg", jpeg.substr(0, jpeg.size() - 100) + "\xFF\xD9"));
}

TEST_F(ImageReaderTest, JpegWriterReplacesAFileOnlyWithAWholeImage) {
  const auto write = [](int rows) {
    JpegWriter writer;
    EXPECT_TRUE(writer.OpenWrite(L"\\out.jpg", 64, 64));
    // The results of the rows are not looked at; a failure has to show in what Close returns.
    for (int y = 0; y < rows; ++y) writer.WriteRow(std::vector<std::uint8_t>(64 * 3, 'd'));
    return writer.Close();
  };
  ASSERT_TRUE(write(64));
  const std::string written = device_.Read(L"\\out.jpg");
  EXPECT_LE(LargestDifference(Convert("- -depth 8 rgb:-", written), std::string(64 * 64 * 3, 'd')),
            2);

  EXPECT_FALSE(write(63));
  {
    // Caps the size of written files at 100 bytes, so that writing fails midway. The block lifts
    // the cap again before the file is read.
    const FileSizeLimit full_disk(100);
    EXPECT_FALSE(write(64));
  }
  // Neither the missing row nor the full disk may have touched the image written first.
  EXPECT_EQ(device_.Read(L"\\out.jpg"), written);
}

}  // namespace
}  // namespace wexa
