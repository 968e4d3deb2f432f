#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "app/exchange/readers/import_job.h"

namespace wexa {

// Cuts a file into tags and the text between them, wherever its lines break. It is no XML parser:
// it knows nothing of nesting, and a tag is compared as it is written, whatever its case. Comments
// are passed over, and the content of a CDATA section is text.
class XmlScanner {
 public:
  // The `landmarks` are the starts of those tags that no element's text runs past, so that a
  // missing end tag spoils one item and not the rest of the file.
  XmlScanner(ImportJob& job, std::span<const std::string_view> landmarks)
      : job_(job), landmarks_(landmarks) {}

  // Moves to the next tag or piece of text. False at the end of the file, which tells the job when
  // the file ends inside a tag, a comment or a CDATA section, or before the end tag of its first
  // element: it is cut short.
  bool Next();

  // Valid until the next move. A tag has its angle brackets.
  std::string_view Token() const { return token_; }
  bool IsTag() const { return is_tag_; }
  bool Is(std::string_view tag) const;
  bool Opens(std::string_view start_of_tag) const;

  // Moves on to `end_tag`, or up to a landmark, and returns the first 4,095 bytes of what came
  // before it: trimmed, decoded, and with its entities undone.
  std::wstring TextUpTo(std::string_view end_tag);

 private:
  enum class Section { kMarkup, kCharacterData, kComment };
  // Of the document's first element, which holds all the rest.
  enum class Root { kNotYet, kOpen, kClosed };

  std::string_view Rest() const { return std::string_view(buffer_).substr(position_); }
  bool Refill();
  bool Scan();
  bool ScanTag();
  bool ScanSection(std::string_view terminator);
  bool Take(std::size_t length, bool is_tag);
  bool Enter(Section section, std::string_view opening);
  void ReadDeclaration();
  void FollowRoot();
  bool IsCutShort() const;

  ImportJob& job_;
  std::span<const std::string_view> landmarks_;
  std::string buffer_;
  std::size_t position_ = 0;
  std::string_view token_;
  bool is_tag_ = false;
  Section section_ = Section::kMarkup;
  bool utf8_ = true;
  Root root_ = Root::kNotYet;
  std::string root_end_;  // "</gpx>"
};

}  // namespace wexa
