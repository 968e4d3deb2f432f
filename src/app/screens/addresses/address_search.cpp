/*
 * Takes a street, a city and a country, puts them at the front of their histories and has the
 * geocoder look them up. The entries are remembered first, because the request is built from the
 * front of each history and not from the fields. Each failure shows its message and returns
 * without ending the dialog; OnOk ends it only after a result was shown on the map.
 */
#include "app/screens/addresses/address_search.h"

#include <algorithm>

#include "app/screens/addresses/address_list.h"
#include "app/screens/addresses/geocoder.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/settings/address_history.h"
#include "core/globals/state_flags.h"
#include "core/text/strings.h"
#include "resources/dialogs/address_search.h"

namespace wexa {
namespace {

using namespace address_search;

constexpr std::size_t kTypedEntrySize = 63;

struct HistoryField {
  int id;
  HistoryList& history;
};

constexpr HistoryField kFields[] = {
    {kStreet, AddressHistory.Street},
    {kCity, AddressHistory.City},
    {kCountry, AddressHistory.Country},
};

// Keeps the list at its length, newest first and without doubles. With A, B, C, entering C swaps
// it with the front and gives C, B, A; entering D shifts the rest, drops C and gives D, A, B.
void RememberEntry(const std::wstring& text, HistoryList& history) {
  if (const auto known = std::ranges::find(history, text); known != history.end()) {
    std::iter_swap(history.begin(), known);
  } else {
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = text;
  }
}

class AddressSearchDialogProc final : public DialogScreen {
 public:
  AddressSearchDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    for (const auto& [id, history] : kFields) {
      for (const std::wstring& entry : history) Combo(id).Add(entry);
      Combo(id).SetText(history.front());
    }
  }

  void OnOk() override {
    for (const auto& [id, history] : kFields) {
      RememberEntry(CopyWide(Item(id).Text(), kTypedEntrySize), history);
    }
    // Set before the checks, since the histories have changed even when the search fails.
    StateFlags.Set(ConfigModified);
    if (AddressHistory.Country.front().empty()) {
      return ShowError(L"You have to define at least the country!");
    }
    if (!FitsGeocoderRequest(AddressHistory)) {
      return ShowError(L"The address is too long, please shorten it.");
    }
    const std::optional<std::wstring> reply = AskGeocoder(AddressHistory);
    if (!reply) return ShowError(L"Unable to connect to the server, please to try again later.");
    if (FoundAddresses.ParseReply(*reply) == 0) return ShowError(L"Address not found!");
    if (RunAddressList()) EndOnMap();
  }
};

}  // namespace

void RunAddressSearchDialog() { RunDialog(kPortrait, AddressSearchDialogProc{}); }

}  // namespace wexa
