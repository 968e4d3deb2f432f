/*
 * Shows the found addresses as a tree and lets the user view one on the map or turn it into a
 * point. Viewing recentres the map and leaves a GoBackDialog that runs this list again, so the
 * results must outlive the dialog: they stay in FoundAddresses, and the dialog only refers to
 * them. Viewing also ends the dialog with kShow, which RunAddressList reports as true, while
 * adding a point hands a draft to the point editor.
 */
#include "app/screens/addresses/address_list.h"

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/points/point_editor.h"
#include "app/screens/points/point_tree_images.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/address_list.h"

namespace wexa {
namespace {

using namespace address_list;

constexpr EnableRule kRules[] = {{EnableRule::kAnyEntry, kShow},
                                 {EnableRule::kAnyEntry, kAddPoint}};

void ShowOnMap(const AddressResult& address) {
  MapView& view = *MainMapView;
  view.StartManualPan();
  // The centre is given in half turns, not degrees: a latitude of 45 becomes 0.25.
  view.SetCentre({address.Latitude / kDegreesPerHalfTurn, address.Longitude / kDegreesPerHalfTurn});
  view.ModeFlags.Clear(ModeZoomToMap);
  // A scale of 0 means that the result's precision was not recognised, and the map then keeps the
  // zoom it has.
  if (address.ZoomScale > 0) view.Transform.UserScale = address.ZoomScale;
  GoBackDialog = [] { RunAddressList(); };
  ShowHintOnce(StateFlags2, AddressHintShown,
               L"Click on screen to go back\n to the list of addresses.");
}

void AddAsPoint(const AddressResult& address) {
  Point draft(address.Name, L"", address.Latitude, address.Longitude);
  draft.SetIconName(L"Flag");
  MainMapView->ResolvePointIcon(draft);
  draft.SetDisplayMode(PointDisplayMode::kDisplayed);
  draft.Flags.Set(PointHideGroup);
  draft.Flags.Set(PointHideName);
  StateFlags.Set(ReturnToMap);
  StateFlags.Clear(QuickVoicePoint);
  EditNewPoint(draft);
}

class AddressListDialogProc final : public DialogScreen {
  void OnInit() override {
    ActOnEntriesWith(kTree, kShow);
    Tree(kTree).SetImages(PointTreeImages());
    list_.FillTree(*this, kTree, /*sort_by_text=*/false);
  }

  void OnSize() override {
    ArrangeDialogControls(*this, {.main = kTree, .rows = {{{kShow}, {kAddPoint}, {kOk}}}});
  }

  bool OnEvent(const DialogEvent& event) override {
    return list_.OnNotify(*this, event, kTree, kRules);
  }

  void OnCommand(int id) override {
    const AddressResult* address = list_.SelectedItem();
    // Both commands need an address, so without a selected one nothing happens.
    if (!address) return;
    if (id == kAddPoint) AddAsPoint(*address);
    if (id == kShow) {
      ShowOnMap(*address);
      EndOnMap(kShow);
    }
  }

  GroupedItemList<AddressResult>& list_ = FoundAddresses.Results;
};

}  // namespace

bool RunAddressList() { return RunDialog(kPortrait, AddressListDialogProc{}) == kShow; }

}  // namespace wexa
