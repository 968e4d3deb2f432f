/*
 * Makes libjpeg's fatal errors, and its warning of a marker that came too early in the data, jump
 * to the recovery point.
 */
#include "maps/image/jpeg_errors.h"

#include <jerror.h>

namespace wexa {
namespace {

void OnMessage(j_common_ptr object, int /*level*/) {
  if (object->err->msg_code == JWRN_HIT_MARKER) JpegErrorExit(object);
}

}  // namespace

JpegErrors::JpegErrors() {
  // Sets the default handlers, so the two replacements must come after it.
  jpeg_std_error(this);
  error_exit = JpegErrorExit;
  emit_message = OnMessage;
}

void JpegErrorExit(j_common_ptr object) {
  std::longjmp(static_cast<JpegErrors*>(object->err)->recovery, 1);
}

}  // namespace wexa
