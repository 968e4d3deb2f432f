#pragma once

#include "app/screens/addresses/geocoder.h"

namespace wexa {

// The results of the last search, which a long press on the map may return to.
inline AddressResultList FoundAddresses;

// True when the user had one of them shown on the map.
bool RunAddressList();

}  // namespace wexa
