/*
 * Formats printf-style text with the fmt library from arguments whose types were erased. Push
 * gives each argument its type back and adds it to a store of the format's character width, with
 * PushText converting text of the other width; vsprintf then builds the result. Views in the store
 * refer to the caller's text, which must live until FormatPrintf returns.
 */
#include "core/text/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>
#include <fmt/xchar.h>

#include "core/text/strings.h"

namespace wexa {
namespace {

using NarrowStore = fmt::dynamic_format_arg_store<fmt::printf_context>;
using WideStore = fmt::dynamic_format_arg_store<fmt::wprintf_context>;

// The store only refers to a view, and keeps a copy of a string.
void PushText(NarrowStore& store, std::string_view text) {
  store.push_back(fmt::string_view(text));
}
void PushText(NarrowStore& store, std::wstring_view text) { store.push_back(WideToNarrow(text)); }
void PushText(WideStore& store, std::string_view text) { store.push_back(NarrowToWide(text)); }
void PushText(WideStore& store, std::wstring_view text) {
  store.push_back(fmt::wstring_view(text));
}

template <typename Char, typename Store>
void Push(Store& store, const PrintfArgument& argument) {
  using enum PrintfArgument::Kind;
  // The kind tells which union member was set, and only that one may be read. Integers were all
  // widened to 64 bits, so the casts bring their types back: the largest 64-bit unsigned value is
  // held as -1 and comes out whole.
  switch (argument.kind) {
    case kInt: return store.push_back(static_cast<int>(argument.integer));
    case kUnsigned: return store.push_back(static_cast<unsigned>(argument.integer));
    case kLong: return store.push_back(argument.integer);
    case kUnsignedLong: return store.push_back(static_cast<std::uint64_t>(argument.integer));
    case kReal: return store.push_back(argument.real);
    case kCharacter: return store.push_back(static_cast<Char>(argument.integer));
    case kText: return PushText(store, argument.text);
    case kWideText: return PushText(store, argument.wide_text);
  }
}

template <typename Store, typename Char>
std::basic_string<Char> Format(std::basic_string_view<Char> format,
                               std::initializer_list<PrintfArgument> arguments) {
  Store store;
  store.reserve(arguments.size(), 0);
  for (const PrintfArgument& argument : arguments) Push<Char>(store, argument);
  try {
    return fmt::vsprintf(fmt::basic_string_view<Char>(format), store);
  } catch (const fmt::format_error&) {
    // A missing argument ends here too: "%d of %d" with only the argument 3 comes back as "%d of
    // %d", not half filled.
    return std::basic_string<Char>(format);
  }
}

}  // namespace

std::string FormatPrintf(std::string_view format, std::initializer_list<PrintfArgument> arguments) {
  return Format<NarrowStore>(format, arguments);
}

std::wstring FormatPrintf(std::wstring_view format,
                          std::initializer_list<PrintfArgument> arguments) {
  return Format<WideStore>(format, arguments);
}

}  // namespace wexa
