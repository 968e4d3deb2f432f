#pragma once

#include <optional>
#include <string>

#include "app/settings/address_history.h"
#include "core/lists/grouped_item_list.h"
#include "core/lists/list_item.h"

namespace wexa {

// A place that the geocoding service found. Its Name is the address.
struct AddressResult : ListItem {
  double Latitude = 0;  // degrees
  double Longitude = 0;
  float ZoomScale = 0;  // the UserScale that suits its precision; 0: none
};

class AddressResultList {
 public:
  // Replaces the results by those of the service's XML reply, and counts them.
  int ParseReply(std::wstring reply);

  GroupedItemList<AddressResult> Results;
};

// Whether a request for the newest entries of the histories fits the longest address.
bool FitsGeocoderRequest(const AddressHistories& address);

// Asks the service that device.ini names for the newest entries of the histories, and waits for
// its reply. Nothing when it cannot be asked, or fails.
std::optional<std::wstring> AskGeocoder(const AddressHistories& address);

}  // namespace wexa
