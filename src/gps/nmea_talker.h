#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wexa {

// Who speaks a sentence: the two letters behind its '$'. A receiver of several satellite systems
// may speak for each system and for their joint solution, each about the same second.
enum class TalkerKind {
  kCombined,  // "$GN": the solution of several satellite systems
  kGps,       // "$GP"
  kOther,     // another system ("$GL", "$GA", "$BD", ...) or an instrument ("$IN")
};

struct Talker {
  std::array<char, 2> code{};
  TalkerKind kind = TalkerKind::kOther;

  bool operator==(const Talker&) const = default;
};

// Nothing for a proprietary sentence ("$P...") or an identifier that is not "$" + 2 + 3 letters.
std::optional<Talker> TalkerOf(std::string_view identifier);

// Where several talkers tell the same thing, the word of "$GN" is taken, else that of "$GP".
constexpr bool Outranks(TalkerKind talker, TalkerKind other) { return talker < other; }

}  // namespace wexa
