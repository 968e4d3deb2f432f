#pragma once

namespace wexa {

// Hears what the record readers make of the lines of one file. A reader of a file holds one while
// it hands out lines, and starts it anew for each; the record readers below report to the check
// of their thread, if there is one.
//
// A line is sound when a reader took it as one of its records and found each of its fields as the
// writers write them. A line that is shorter than its record, as older ones are, is still sound.
class LineCheck {
 public:
  LineCheck();
  ~LineCheck();
  LineCheck(const LineCheck&) = delete;
  LineCheck& operator=(const LineCheck&) = delete;

  // True when the line read since the last call was sound; the next line starts.
  bool TakeVerdict();

  // False once a record reader found the line being read damaged; true where no check listens.
  // A damaged line adds no item, as a damaged binary record adds none.
  static bool LineIsSound();

  // A record reader found its tag and reads the fields.
  static void NoteRecord();
  // A field is there but is not what a writer writes: text where a number belongs, a count
  // that the text does not match.
  static void NoteDamagedField();

 private:
  LineCheck* outer_;
  bool taken_ = false;
  bool damaged_ = false;
};

}  // namespace wexa
