/*
 * Feeds a file to libjpeg through a 64 KiB buffer and takes back one row at a time. Opening reads
 * just the header; decompression starts with the first row, because a progressive image is then
 * decoded whole. The library calls that can fail run inside RunRecoverably, since JpegErrorExit
 * may only jump while the function that called setjmp is still active.
 */
#include "maps/image/jpeg_reader.h"

#include "maps/image/jpeg_errors.h"
#include "platform/system/device_status.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

// Each scan of a progressive image is a pass over all of it, yet may take only a few bytes of the
// file. Real images have about ten.
constexpr int kMaxScans = 100;

}  // namespace

// The library keeps pointers to this object and its members, so it must stay at one address, which
// the owning unique_ptr ensures.
struct JpegReader::Decoder {
  explicit Decoder(const JpegReader& reader) : reader(reader) {
    info.err = &errors;
    info.client_data = this;
    source.init_source = source.term_source = [](j_decompress_ptr) {};
    source.fill_input_buffer = Refill;
    source.skip_input_data = Skip;
    source.resync_to_restart = jpeg_resync_to_restart;
    progress.progress_monitor = CheckProgress;
  }
  ~Decoder() { jpeg_destroy_decompress(&info); }

  static boolean Refill(j_decompress_ptr info) {
    auto& self = *static_cast<Decoder*>(info->client_data);
    const std::size_t count = self.file.Read(self.buffer.data(), self.buffer.size()).value_or(0);
    // A read error and the end of the file both count as 0 bytes, and neither returns from here.
    if (count == 0) JpegErrorExit(reinterpret_cast<j_common_ptr>(info));
    self.source.next_input_byte = self.buffer.data();
    self.source.bytes_in_buffer = count;
    return TRUE;
  }

  static void Skip(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    auto left = static_cast<std::size_t>(count);
    // With 1,000 bytes buffered, a skip of 3,000 drops those, refills and then steps over 2,000 of
    // a full buffer.
    while (left > info->src->bytes_in_buffer) {
      left -= info->src->bytes_in_buffer;
      Refill(info);
    }
    info->src->next_input_byte += left;
    info->src->bytes_in_buffer -= left;
  }

  static void CheckProgress(j_common_ptr object) {
    const auto& self = *static_cast<Decoder*>(object->client_data);
    if (self.info.input_scan_number > kMaxScans || self.reader.StopRequested()) {
      JpegErrorExit(object);
    }
  }

  bool ReadHeader() {
    return RunRecoverably(errors.recovery, [this] {
      jpeg_create_decompress(&info);
      // Creating the object clears the struct except for err and client_data, so these two are set
      // afterwards.
      info.src = &source;
      info.progress = &progress;
      jpeg_read_header(&info, TRUE);
    });
  }

  bool Start() {
    // A progressive image is held whole, and its header alone decides how large that is.
    info.mem->max_memory_to_use = static_cast<long>(ReadMemoryState().available);
    return RunRecoverably(errors.recovery, [this] { jpeg_start_decompress(&info); });
  }

  const JpegReader& reader;
  File file;
  std::array<JOCTET, 65536> buffer;
  JpegErrors errors;
  jpeg_source_mgr source{};
  jpeg_progress_mgr progress{};
  jpeg_decompress_struct info{};
};

JpegReader::JpegReader() : decoder_(std::make_unique<Decoder>(*this)) {}

// Defined here, where Decoder is complete, as unique_ptr needs that to delete it.
JpegReader::~JpegReader() = default;

ImageOpenResult JpegReader::OpenRead(std::wstring_view path) {
  decoder_->file = File(path, File::Mode::kRead);
  if (!decoder_->file) return ImageOpenResult::kCannotOpen;
  if (!decoder_->ReadHeader()) return ImageOpenResult::kUnsupported;

  const jpeg_decompress_struct& info = decoder_->info;
  const bool is_grey = info.out_color_space == JCS_GRAYSCALE;
  if (!is_grey && info.out_color_space != JCS_RGB) return ImageOpenResult::kUnsupported;
  if (!SetSize(info.image_width, info.image_height)) return ImageOpenResult::kUnsupported;
  if (is_grey) UseGreyPalette();
  return ImageOpenResult::kOpened;
}

bool JpegReader::DecodeRow(std::uint8_t* row) {
  if (RowsDelivered() == 0 && !decoder_->Start()) return false;
  jpeg_decompress_struct& info = decoder_->info;
  return RunRecoverably(decoder_->errors.recovery, [&] {
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      JpegErrorExit(reinterpret_cast<j_common_ptr>(&info));
    }
    // Finishing reads on to the end marker, so a file cut off before it fails its last row.
    if (IsLastRow()) jpeg_finish_decompress(&info);
  });
}

}  // namespace wexa
