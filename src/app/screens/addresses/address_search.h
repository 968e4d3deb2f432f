#pragma once

namespace wexa {

// The caller has had the cost of the connection accepted.
void RunAddressSearchDialog();

}  // namespace wexa
