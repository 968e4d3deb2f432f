/*
 * Cuts and joins paths purely as text, without touching the disk.
 */
#include "core/files/paths.h"

namespace wexa {
namespace {

template <typename Char>
std::basic_string<Char> TitleOf(std::basic_string_view<Char> path) {
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so nothing is removed.
  path.remove_prefix(path.rfind('\\') + 1);
  return std::basic_string<Char>(path.substr(0, path.rfind('.')));
}

// A dot in the name of a folder starts no extension.
template <typename Char>
bool RemoveExtension(std::basic_string_view<Char>& path, std::size_t letters) {
  // Keeps the subtraction below from wrapping under zero. For "a.plt" and three letters, dot is 5
  // - 3 - 1 = 1.
  if (path.size() <= letters) return false;
  const std::size_t dot = path.size() - letters - 1;
  if (path[dot] != '.' || path.find('\\', dot) != path.npos) return false;
  path = path.substr(0, dot);
  return true;
}

template <typename Char>
std::basic_string<Char> WithExtension(std::basic_string_view<Char> path,
                                      std::basic_string_view<Char> extension) {
  std::basic_string<Char> result(path);
  if (!extension.empty() && extension.front() != '.') result += '.';
  return result += extension;
}

}  // namespace

std::wstring StripFileName(std::wstring_view path) {
  const std::size_t backslash = path.rfind(L'\\');
  return std::wstring(path.substr(0, backslash == path.npos ? 0 : backslash));
}

std::wstring ExtractFileTitle(std::wstring_view path) { return TitleOf(path); }

std::string ExtractFileTitle(std::string_view path) { return TitleOf(path); }

std::wstring SetExtension(std::wstring_view path, std::wstring_view extension) {
  // An extension of another length stays: "map.jpeg" with "txt" becomes "map.jpeg.txt".
  RemoveExtension(path, 3);
  return WithExtension(path, extension);
}

std::string SetExtension(std::string_view path, std::string_view extension) {
  // The four-letter form is tried only when the three-letter one did not match, so at most one
  // extension goes.
  if (!RemoveExtension(path, 3)) RemoveExtension(path, 4);
  return WithExtension(path, extension);
}

}  // namespace wexa
