/*
 * Keeps, for each thread, a pointer to the innermost LineCheck, through which the static calls
 * reach it.
 */
#include "core/records/line_check.h"

namespace wexa {
namespace {

// Each thread reads its own files.
thread_local LineCheck* current_check = nullptr;

}  // namespace

// Checks nest: the newest hears the reports until its destructor puts the outer one back, so they
// must end in reverse order.
LineCheck::LineCheck() : outer_(current_check) { current_check = this; }

LineCheck::~LineCheck() { current_check = outer_; }

bool LineCheck::TakeVerdict() {
  const bool sound = taken_ && !damaged_;
  taken_ = false;
  damaged_ = false;
  return sound;
}

bool LineCheck::LineIsSound() { return !current_check || !current_check->damaged_; }

void LineCheck::NoteRecord() {
  if (current_check) current_check->taken_ = true;
}

void LineCheck::NoteDamagedField() {
  if (current_check) current_check->damaged_ = true;
}

}  // namespace wexa
