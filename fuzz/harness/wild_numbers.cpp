// Changing bytes at random seldom turns a written number into one at the edge of its type, which is
// where arithmetic goes wrong. So every third mutation does just that, to a few numbers.
#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t max_size);

namespace {

constexpr std::string_view kWildNumbers[] = {
    "0",          "1",          "0.5",        "90",
    "180",        "360",        "255",        "256",
    "65535",      "999999",     "1e9",        "1e18",
    "3e38",       "1e308",      "1e-38",      "1e-45",
    "1e-320",     "0.0001",     "89.999",     "32768",
    "1073741824", "2147483647", "2147483648", "99999999999999999999999999999999999999"};

void ReplaceNumber(std::string& text, std::minstd_rand& random) {
  const std::size_t digit = text.find_first_of("0123456789", random() % (text.size() + 1));
  if (digit == text.npos) return;
  constexpr std::string_view kNumberCharacters = "0123456789.-e";
  const std::size_t begin = text.find_last_not_of(kNumberCharacters, digit) + 1;
  const std::size_t end = std::min(text.find_first_not_of(kNumberCharacters, digit), text.size());
  text.replace(begin, end - begin, kWildNumbers[random() % std::size(kWildNumbers)]);
  if (random() % 3 == 0) text.insert(begin, 1, '-');
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 3 != 0) return LLVMFuzzerMutate(data, size, max_size);
  std::string text(data, size);
  for (auto count = 1 + random() % 4; count > 0; --count) ReplaceNumber(text, random);
  return text.copy(data, max_size);
}
