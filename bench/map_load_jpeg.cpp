/*
 * Times the loading of a large JPEG as a map against decoding the same file with bare libjpeg. The
 * image is written once, before the timing, to a temporary device; the map opens it by its device
 * path and libjpeg by its host path.
 */
#include <cstdio>
// libjpeg's header needs the one above.
#include <jpeglib.h>

#include <random>

#include "bench/figure.h"
#include "core/globals/map_task_request.h"
#include "maps/image/jpeg_writer.h"
#include "maps/raster_map.h"
#include "support/temp_device.h"

namespace wexa::bench {
namespace {

constexpr int kSide = 4096;
constexpr wchar_t kPath[] = L"\\scan.jpg";

// Gradients with the grain of scanned paper.
void WriteScan() {
  JpegWriter writer;
  Require(writer.OpenWrite(kPath, kSide, kSide), "the image can be created");
  // The default seed is fixed, so each run writes the same image.
  std::minstd_rand grain;
  std::vector<std::uint8_t> row(kSide * 3);
  for (int y = 0; y < kSide; ++y) {
    for (int i = 0; i < kSide * 3; ++i) {
      // The three components slope across the row by 0, 1 and 2 sixteenths a pixel: at column 160
      // of row 0 they are 0, 10 and 20, plus grain of 0 to 15. Larger sums wrap at 256.
      row[i] = static_cast<std::uint8_t>((i / 3 * (i % 3) + y) / 16 + grain() % 16);
    }
    writer.WriteRow(row);
  }
  Require(writer.Close(), "the image is written");
}

void DecodeBare(const std::string& host_path) {
  std::FILE* file = std::fopen(host_path.c_str(), "rb");
  jpeg_error_mgr errors;
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // One row, overwritten by each scanline, so that the baseline does not pay for keeping the
  // picture.
  std::vector<JSAMPLE> buffer(kSide * 3);
  JSAMPROW row = buffer.data();
  while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, &row, 1);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
}

void LoadAsMap() {
  RasterMap map;
  map.Configure(
      {.Path = kPath, .Corners = {{{49, 2}, {49, 3}, {48, 2}, {48, 3}}}, .MapFlags = MapEnabled});
  map.StartLoading();
  // A failed load also ends this loop, and the check after it reports that.
  while (map.State() == MapState::kLoading) {
    WaitForMapTaskRequest(100);
    UpdateMapTaskRequest(MapTaskNone);
  }
  Require(map.State() == MapState::kLoaded, "the map loads");
}

double Measure() {
  const TempDevice device;
  WriteScan();
  return TimeRatio(LoadAsMap, [&] { DecodeBare(device.HostPath(kPath)); });
}

const Figure kFigure("map_load_jpeg", 2, Measure);

}  // namespace
}  // namespace wexa::bench
