#pragma once

#include <cstdio>
// libjpeg's header needs the one above.
#include <jpeglib.h>

#include "maps/image/library_errors.h"

namespace wexa {

// An error manager for one libjpeg object that prints nothing and returns to `recovery`. Image data
// that ends early is an error too, where the library would go on with grey.
struct JpegErrors : jpeg_error_mgr {
  JpegErrors();

  std::jmp_buf recovery;
};

[[noreturn]] void JpegErrorExit(j_common_ptr object);

}  // namespace wexa
