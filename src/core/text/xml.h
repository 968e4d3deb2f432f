#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wexa {

// Folds each two- or three-byte UTF-8 sequence to the narrowed form of its character. Text that is
// already Latin-1 passes unchanged.
std::string Utf8ToLatin1(std::string_view text);

// Escapes '&', '<' and '>'. The result fits a field of `size` (at most 4096), terminator included,
// and is never cut inside an entity.
std::string EscapeAmpersands(std::string_view text, std::size_t size);

// Undoes &amp; &apos; &lt; &gt; &quot; (in any case) and numeric references, in one pass.
std::string UnescapeXml(std::string_view text);

struct XmlElement {
  std::wstring content;
  std::wstring attribute;  // empty when it was not asked for or not found
  std::size_t resume_at;   // where the search for the next element goes on
};

// The first complete element named `tag`, with the first `attribute` found from its start tag
// onward. Names match without regard to case, and nothing is unescaped.
std::optional<XmlElement> ExtractXmlElement(std::wstring_view xml, std::wstring_view tag,
                                            std::wstring_view attribute = {});

// The value of the first `name = "value"` in the text.
std::optional<std::wstring> ExtractXmlAttribute(std::wstring_view xml, std::wstring_view name);

}  // namespace wexa
