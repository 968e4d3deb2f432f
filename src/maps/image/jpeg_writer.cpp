/*
 * Compresses rows with libjpeg into a 16 KiB buffer that Flush writes to the file whenever it
 * fills. The calls are tied together by `sound`: it becomes true when OpenWrite succeeds, and the
 * first failure clears it, which turns later rows into no-ops and makes Close give false.
 */
#include "maps/image/jpeg_writer.h"

#include <array>

#include "maps/image/jpeg_errors.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

constexpr int kQuality = 85;
constexpr int kChannels = 3;

}  // namespace

struct JpegWriter::Encoder {
  Encoder() {
    info.err = &errors;
    info.client_data = this;
    // Writing 0 bytes here just points the library at the empty buffer.
    destination.init_destination = [](j_compress_ptr info) { Of(info).Flush(0); };
    destination.empty_output_buffer = [](j_compress_ptr info) -> boolean {
      // The library wants the whole buffer written at this call, whatever free_in_buffer says.
      Of(info).Flush(Of(info).buffer.size());
      return TRUE;
    };
    destination.term_destination = [](j_compress_ptr info) {
      // Only the used part is left to write: with 16,000 bytes free it is 16,384 - 16,000 = 384.
      Of(info).Flush(Of(info).buffer.size() - info->dest->free_in_buffer);
    };
  }
  ~Encoder() { jpeg_destroy_compress(&info); }

  static Encoder& Of(j_compress_ptr info) { return *static_cast<Encoder*>(info->client_data); }

  void Flush(std::size_t count) {
    if (!file.Write(buffer.data(), count)) JpegErrorExit(reinterpret_cast<j_common_ptr>(&info));
    destination.next_output_byte = buffer.data();
    destination.free_in_buffer = buffer.size();
  }

  File file;
  bool sound = false;
  std::array<JOCTET, 16384> buffer;
  JpegErrors errors;
  jpeg_destination_mgr destination{};
  jpeg_compress_struct info{};
};

JpegWriter::JpegWriter() : encoder_(std::make_unique<Encoder>()) {}

JpegWriter::~JpegWriter() = default;

bool JpegWriter::OpenWrite(std::wstring_view path, int width, int height) {
  Encoder& encoder = *encoder_;
  encoder.file = File(path, File::Mode::kReplace);
  if (!encoder.file) return false;

  jpeg_compress_struct& info = encoder.info;
  encoder.sound = RunRecoverably(encoder.errors.recovery, [&] {
    jpeg_create_compress(&info);
    // Set after creation, which clears the struct apart from err and client_data.
    info.dest = &encoder.destination;
    info.in_color_space = JCS_RGB;
    info.input_components = kChannels;
    // The defaults depend on in_color_space, so that has to be set before.
    jpeg_set_defaults(&info);
    info.image_width = width;
    info.image_height = height;
    jpeg_set_quality(&info, kQuality, FALSE);
    jpeg_start_compress(&info, TRUE);
  });
  return encoder.sound;
}

void JpegWriter::WriteRow(std::span<const std::uint8_t> row) {
  Encoder& encoder = *encoder_;
  // The library only reads the row, but its declaration does not say so.
  auto* samples = const_cast<JSAMPLE*>(row.data());
  encoder.sound = encoder.sound && row.size() >= encoder.info.image_width * kChannels &&
                  RunRecoverably(encoder.errors.recovery,
                                 [&] { jpeg_write_scanlines(&encoder.info, &samples, 1); });
}

bool JpegWriter::Close() {
  Encoder& encoder = *encoder_;
  // Finishing writes out the last part of the buffer, so it must come before the file is closed.
  // It is also an error in libjpeg when rows are still lacking.
  const bool written =
      encoder.sound &&
      RunRecoverably(encoder.errors.recovery, [&] { jpeg_finish_compress(&encoder.info); }) &&
      encoder.file.Close() == WriteResult::kWritten;
  encoder.sound = false;
  encoder.file = File();
  return written;
}

}  // namespace wexa
