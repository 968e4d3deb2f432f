#include <limits>
#include <string_view>

#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "core/units/coordinate_text.h"

namespace wexa {
namespace {

// Each step returns false after it has noted where the fault lies.
class CoordinateParser {
 public:
  CoordinateParser(std::wstring& text, CoordinateAxis axis, CoordinateFormat format)
      : text_(text), axis_(axis), format_(format) {}

  ParsedCoordinate Parse() {
    negative_ = Take(L"-");
    const bool valid =
        ReadWholePart() &&
        (format_ == CoordinateFormat::kUtm ? ReadUtmEnding()
                                           : ReadSubdivisions() && ReadHemisphereAndCheckRange());
    if (valid) result_.value = negative_ ? -magnitude_ : magnitude_;
    return result_;
  }

 private:
  bool ReadWholePart() {
    return AtDigit() ? ReadComponent(1, std::numeric_limits<int>::max()) : FaultHere();
  }

  // A separator without digits behind it merely ends the number.
  bool ReadSubdivisions() {
    constexpr std::wstring_view kSeparators[] = {L"° ", L"'"};
    const int sixtieths = format_ == CoordinateFormat::kDegreesMinutesSeconds ? 2
                          : format_ == CoordinateFormat::kDegreesMinutes      ? 1
                                                                              : 0;
    double per_degree = 1;
    for (int i = 0; i < sixtieths; ++i) {
      if (!Take(kSeparators[i]) || !AtDigit()) return true;
      per_degree *= 60;
      if (!ReadComponent(per_degree, 59)) return false;
    }
    if (!Take(L".") || AtEnd()) return true;
    if (!AtDigit()) return format_ != CoordinateFormat::kDegreesMinutesSeconds || FaultHere();
    magnitude_ += ScanDouble(L"0." + std::wstring(TakeDigits())).value_or(0) / per_degree;
    return true;
  }

  bool ReadComponent(double per_degree, int largest) {
    const std::size_t begin = position_;
    const std::optional<double> value = ScanDouble(TakeDigits());
    if (!value || *value > largest) return Fault(begin, position_);
    magnitude_ += *value / per_degree;
    return true;
  }

  bool ReadHemisphereAndCheckRange() {
    const bool latitude = axis_ == CoordinateAxis::kLatitude;
    if (!AtEnd()) {
      if (negative_) return Fault(position_, text_.size());
      text_[position_] = ToUpperAscii(text_[position_]);
      negative_ = Take(latitude ? L"S" : L"WO");
      if (!negative_ && !Take(latitude ? L"N" : L"E")) return FaultHere();
    }
    if (magnitude_ > (latitude ? 90 : 180)) return Fault(0, text_.size());
    return AtEnd() || Fault(position_, text_.size());
  }

  bool ReadUtmEnding() {
    if (axis_ == CoordinateAxis::kUtmZone && !negative_ && !AtEnd()) {
      negative_ = ToUpperAscii(text_[position_++]) == L'S';
    }
    return AtEnd() || FaultHere();
  }

  bool AtEnd() const { return position_ >= text_.size(); }
  bool AtDigit() const { return !AtEnd() && IsDigit(text_[position_]); }

  bool Take(std::wstring_view one_of) {
    if (AtEnd() || one_of.find(text_[position_]) == one_of.npos) return false;
    ++position_;
    return true;
  }

  std::wstring_view TakeDigits() {
    const std::size_t begin = position_;
    while (AtDigit()) ++position_;
    return std::wstring_view(text_).substr(begin, position_ - begin);
  }

  bool FaultHere() { return Fault(position_, position_ + 1); }

  bool Fault(std::size_t begin, std::size_t end) {
    result_ = {std::nullopt, begin, end};
    return false;
  }

  std::wstring& text_;
  const CoordinateAxis axis_;
  const CoordinateFormat format_;
  std::size_t position_ = 0;
  bool negative_ = false;
  double magnitude_ = 0;
  ParsedCoordinate result_;
};

}  // namespace

ParsedCoordinate ParseCoordinate(std::wstring& text, CoordinateAxis axis, CoordinateFormat format) {
  return CoordinateParser(text, axis, format).Parse();
}

}  // namespace wexa
