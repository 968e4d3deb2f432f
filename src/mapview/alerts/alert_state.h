#pragma once

#include "core/data/drift_alarm.h"
#include "core/lists/grouped_item_list.h"

namespace wexa {

// The user's alerts and the anchor watch. UI thread only. Alerts are added and deleted through
// MapView, which keeps the points that use them in step.
struct AlertState {
  AlertState();

  GroupedItemList<Alert> AlertsList;
  DriftAlarm Drift;  // armed while the view has ViewDriftAlarm

  // The alert of exactly that name, or null.
  Alert* Find(std::wstring_view name) const { return AlertsList.At(AlertsList.IndexOfName(name)); }
};

}  // namespace wexa
