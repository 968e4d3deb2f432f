#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace wexa {

// One argument of Sprintf, with its type erased.
struct PrintfArgument {
  enum class Kind { kInt, kUnsigned, kLong, kUnsignedLong, kReal, kCharacter, kText, kWideText };

  template <std::integral Integer>
  PrintfArgument(Integer value)
      : kind(IntegerKind<Integer>()), integer(static_cast<std::int64_t>(value)) {}
  template <typename Enum>
  requires std::is_enum_v<Enum> PrintfArgument(Enum value)
      : PrintfArgument(static_cast<int>(value)) {}
  PrintfArgument(char value) : kind(Kind::kCharacter), integer(static_cast<unsigned char>(value)) {}
  PrintfArgument(wchar_t value) : kind(Kind::kCharacter), integer(value) {}
  PrintfArgument(double value) : kind(Kind::kReal), real(value) {}
  PrintfArgument(std::string_view value) : kind(Kind::kText), text(value) {}
  PrintfArgument(std::wstring_view value) : kind(Kind::kWideText), wide_text(value) {}

  Kind kind;
  union {
    std::int64_t integer;
    double real;
    std::string_view text;
    std::wstring_view wide_text;
  };

 private:
  template <typename Integer>
  static constexpr Kind IntegerKind() {
    constexpr bool kSigned = std::is_signed_v<Integer>;
    if constexpr (sizeof(Integer) > sizeof(int)) return kSigned ? Kind::kLong : Kind::kUnsignedLong;
    return kSigned ? Kind::kInt : Kind::kUnsigned;
  }
};

std::string FormatPrintf(std::string_view format, std::initializer_list<PrintfArgument> arguments);
std::wstring FormatPrintf(std::wstring_view format,
                          std::initializer_list<PrintfArgument> arguments);

// printf into a string, whatever the locale. "%f" and "%Lf" take a float or a double, "%d" any
// integer or enum, and "%s" 8-bit or wide text, which is widened or narrowed to match the format.
// A format that does not fit its arguments comes back as it is.
template <typename... Arguments>
std::string Sprintf(std::string_view format, const Arguments&... arguments) {
  return FormatPrintf(format, {PrintfArgument(arguments)...});
}

template <typename... Arguments>
std::wstring Sprintf(std::wstring_view format, const Arguments&... arguments) {
  return FormatPrintf(format, {PrintfArgument(arguments)...});
}

}  // namespace wexa
