/*
 * Steps through the maps on offer in the quick setup and applies the one reached. Whether sources
 * or groups are offered is settled at construction, and choice_ is read accordingly as a source, a
 * group or one of the special group values. Step moves only choice_; the maps change in Apply.
 */
#include "app/screens/settings/map_choice.h"

#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_sources.h"

namespace wexa {

// The class declares of_sources_ before the start choice, so it is already set when the start
// choice is worked out from it.
QuickSetupMapChoice::QuickSetupMapChoice()
    : of_sources_(MainNetMapManager->DownloadFlags.Has(DownloadMaps)),
      QuickSetupStartChoice(of_sources_ ? MainNetMapManager->DisplayedSource.load()
                                        : MainMapView->Maps.GroupSelectionState()) {
  StateFlags2.Set(AllMapsExceptInternet, MainMapView->Maps.HasInternetTiles());
}

bool QuickSetupMapChoice::OffersReconnection() const {
  return of_sources_ && MainNetMapManager->NetManagerFlags.Has(NetErrorStop);
}

std::wstring QuickSetupMapChoice::Caption() const {
  if (OffersReconnection()) return L"Reconnect";
  if (of_sources_) return Sprintf(L"Source: %s", TileSources[choice_].Name);
  if (choice_ == kMixedGroups) return L"Select a group of maps";
  return L"Grp of maps:" + GroupName();
}

std::wstring QuickSetupMapChoice::GroupName() const {
  if (choice_ == kNoGroups) return L"None";
  if (choice_ == kAllGroups) {
    return StateFlags2.Has(AllMapsExceptInternet) ? L"All (except Internet)" : L"All";
  }
  // Held until the name has been copied into the returned string.
  const auto guard = MainMapView->Maps.GuardList();
  return MainMapView->Maps.MapList.Groups[choice_]->Name;
}

void QuickSetupMapChoice::Step() { of_sources_ ? StepSource() : StepGroup(); }

void QuickSetupMapChoice::StepSource() {
  // The remainder wraps round from the last source to 0. The loop stops short of a full turn, so
  // without another active source the choice stays.
  for (int ahead = 1; ahead < kTileSourceCount; ++ahead) {
    const int source = (choice_ + ahead) % kTileSourceCount;
    if (!MainNetMapManager->IsSourceActive(source)) continue;
    choice_ = source;
    return;
  }
}

void QuickSetupMapChoice::StepGroup() {
  // A result below 0 is a special value and needs no look at the list; from 0 on it is the index
  // of a group.
  if (++choice_ < 0) return;
  const auto guard = MainMapView->Maps.GuardList();
  // Empty groups are passed over: with 3, 0 and 2 items, the step from group 0 leads to group 2.
  const auto& groups = MainMapView->Maps.MapList.Groups;
  while (choice_ < groups.Count() && groups[choice_]->ItemCount == 0) ++choice_;
  // A mixture can be kept, but not chosen.
  if (choice_ >= groups.Count())
    choice_ = QuickSetupStartChoice == kMixedGroups ? kMixedGroups : kNoGroups;
}

void QuickSetupMapChoice::Apply() const {
  // A mixture that was kept equals the start choice, so it ends here and the maps stay as they
  // are.
  if (choice_ == QuickSetupStartChoice) return;
  const WaitCursor cursor;
  MapCollection& maps = MainMapView->Maps;
  const MapEditLock lock(maps);
  if (of_sources_) {
    MainNetMapManager->DisplayedSource = choice_;
    maps.EnableTileSource(TileSources[choice_].Name);
  } else {
    maps.EnableOnlyGroup(choice_);
  }
}

}  // namespace wexa
