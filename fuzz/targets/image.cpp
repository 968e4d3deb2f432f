// A BMP, GIF, JPEG or PNG file, through to a loaded map on the screen.
#include "harness/fuzz_target.h"
#include "harness/images.h"
#include "harness/session.h"
#include "maps/image/image_reader.h"

namespace wexa {
namespace {

// A sound image of a size that the format allows takes seconds here, and shows nothing new.
constexpr std::int64_t kMostPixels = 1 << 20;

std::wstring PathFor(std::string_view file) {
  if (file.starts_with('G')) return L"\\map.gif";
  if (file.starts_with('\xFF')) return L"\\map.jpg";
  return file.starts_with('\x89') ? L"\\map.png" : L"\\map.bmp";
}

bool IsLarge(const std::wstring& path) {
  const auto reader = MakeImageReader(path);
  return reader->OpenRead(path) == ImageOpenResult::kOpened &&
         std::int64_t{reader->Width()} * reader->Height() > kMostPixels;
}

// ImageMagick writes this form only with a later header.
std::string WithSixteenBitMasks(std::string bmp) {
  constexpr std::size_t kBitsPerPixelAt = 28;
  constexpr std::size_t kCompressionAt = 30;
  constexpr std::size_t kMasksAt = 54;
  constexpr std::string_view kMasks565{"\0\xF8\0\0\xE0\x07\0\0\x1F\0\0\0", 12};
  bmp[kBitsPerPixelAt] = 16;
  bmp[kCompressionAt] = 3;
  return bmp.replace(kMasksAt, kMasks565.size(), kMasks565);
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  const std::vector<std::string> forms[] = {
      {"-type", "truecolor", "bmp3:-"},
      // Noise gives them the full colour table that the readers ask for.
      {"+noise", "Random", "-colors", "200", "-type", "palette", "-compress", "none", "bmp3:-"},
      {"+noise", "Random", "gif:-"},
      {"+noise", "Random", "-interlace", "line", "gif:-"},
      {"jpg:-"},
      {"-interlace", "plane", "jpg:-"},
      {"-colorspace", "gray", "jpg:-"},
      {"-colorspace", "cmyk", "jpg:-"},
      {"png8:-"},
      {"png64:-"},
      {"-interlace", "line", "png24:-"},
      {"-monochrome", "png:-"},
  };
  std::vector<std::string> seeds;
  for (const auto& form : forms) seeds.push_back(MakeImage("17x16", form));
  seeds.push_back(WithSixteenBitMasks(seeds.front()));
  return seeds;
}

void FuzzOne(std::string_view input) {
  const std::wstring path = PathFor(input);
  FuzzDevice().Write(path, WithPngChecksums(input));
  if (IsLarge(path)) return;
  Session session;
  session.Walk(1);
  session.AddMap(path);
  session.Paint();
}

}  // namespace wexa
