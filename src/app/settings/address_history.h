#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace wexa {

inline constexpr std::size_t kMaxHistoryEntryLength = 63;

// The last texts typed into one field of the address search, the most recent first.
using HistoryList = std::array<std::wstring, 4>;

struct AddressHistories {
  HistoryList City;
  HistoryList Country;
  HistoryList Street;
};

inline AddressHistories AddressHistory;

}  // namespace wexa
