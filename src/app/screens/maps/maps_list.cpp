/*
 * Shows the map collection as a tree, with commands to load, unload, delete, import, edit and
 * correct maps. The dialog works straight on the view's collection, whose list also holds the
 * selection: reading takes the list guard, while deleting and toggling go through ChangeMaps,
 * which holds the edit lock. A selection from 0 up is a map, a negative one the complement of a
 * group index. A timer polls the map states and renews the pictures. ListChanged notes that a
 * command ran, and decides where OK leads.
 */
#include "app/screens/maps/maps_list.h"

#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/maps/map_correction_dialog.h"
#include "app/screens/maps/map_dialog.h"
#include "app/screens/maps/map_import.h"
#include "core/drawing/images.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/maps_list.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

using namespace maps_list;

constexpr int kRefreshMs = 200;
constexpr EnableRule kRules[] = {{EnableRule::kAnyEntry, kLoad}, {EnableRule::kAnyEntry, kDelete}};

// By MapState and MapGroupImage.
ImageList MapTreeImages() {
  // The place in this list is the number of the picture, so inserting one in the middle shifts
  // those after it away from their enum values.
  return BuildImageList(
      14 * ScreenFactor,
      {"pictures/map_not_loaded.png", "pictures/map_loaded.png", "pictures/map_disabled.png",
       "pictures/map_loading.png", "pictures/map_pending.png", "pictures/map_out_of_memory.png",
       "pictures/map_group.png", "pictures/map_group_not_loaded.png",
       "pictures/map_group_loading.png", "pictures/map_group_disabled.png",
       "pictures/map_removed.png"});
}

class MapsListDialogProc final : public DialogScreen {
 private:
  void OnInit() override {
    ActOnEntriesWith(kTree, kLoad);
    // Cleared on opening, so that OK judges only what was done during this visit.
    StateFlags.Clear(ListChanged);
    Tree(kTree).SetImages(MapTreeImages());
    // RefreshMapsTree takes the guard again while it is held here, as UpdateControls does under
    // OnEvent, so the guard must allow nesting on one thread.
    const auto guard = maps_.GuardList();
    list_.CurrentItem = NoValue;
    RefreshMapsTree();
    StartRefresh(kRefreshMs);
  }

  void OnSize() override {
    const bool wide = IsLandscapeScreen();
    const std::vector<LayoutRow> column = {
        {{kLoad}}, {{kImportFolder}}, {{kDelete}}, {{kUpdate}}, {{kCorrect}}, {{kNew}}, {{kOk}}};
    const std::vector<LayoutRow> rows = {{{kLoad, 10}, {kImportFolder, 14}, {kDelete, 10}},
                                         {{kOk, 8}, {kNew, 7}, {kUpdate, 9}, {kCorrect, 10}}};
    ArrangeDialogControls(*this,
                          {.main = kTree, .rows = wide ? column : rows, .rows_at_right = wide});
  }

  bool OnEvent(const DialogEvent& event) override {
    const auto guard = maps_.GuardList();
    const bool handled = list_.OnNotify(*this, event, kTree, kRules);
    if (handled && event.kind == DialogEvent::kTreeSelected) {
      list_.CurrentItem = list_.SelectedEntry;
      UpdateControls();
    }
    return handled;
  }

  void UpdateControls() override {
    const auto guard = maps_.GuardList();
    const RasterMap* map = list_.SelectedItem();
    // Group entries are stored as complements: -1 is group 0, and -3 is group 2. For map 4 this
    // asks for index -5, so At has to cope with an index out of range; the result is then not
    // used.
    const ItemGroup* group = list_.Groups.At(~list_.SelectedEntry);
    // A group counts as enabled in each state but kGroupDisabled, also while it is loading. The
    // button offers the opposite of the present state.
    const bool enabled = map ? map->IsEnabled() : group && group->GetGroupImage() != kGroupDisabled;
    Item(kLoad).SetText(enabled ? L"Unload" : L"Load");
    Item(kCorrect).Enable(enabled);
    Item(kUpdate).Enable(map && !map->IsInternetTile());
  }

  void OnRefresh() override {
    // The texts and pictures are renewed in place, and only when the poll reports something; the
    // tree is not filled again.
    if (maps_.PollMapStates()) RefreshPictures();
  }

  void OnOk() override { StateFlags.Has(ListChanged) ? EndOnMap() : End(kOk); }

  void OnCommand(int id) override {
    // Read once, with the guard released again before a command opens a box or dialog, so the list
    // is not held while the user decides.
    const int selection = Selection();
    switch (id) {
      case kImportFolder:
        ImportMapFolder();
        RefreshMapsTree();
        break;
      case kNew: EditMap(nullptr); break;
      case kUpdate: EditMap(maps_.MapAt(selection)); break;
      case kDelete: Delete(selection); break;
      case kLoad: Toggle(selection); break;
      case kCorrect:
        if (RunMapCorrectionDialog(selection)) End(kOk);
        // Returns instead of breaking, so a correction does not set ListChanged; nor does an
        // unknown command.
        return;
      default: return;
    }
    // Reached also when the user declined in a box, so OK goes to the map after that too.
    StateFlags.Set(ListChanged);
  }

  int Selection() const {
    const auto guard = maps_.GuardList();
    return list_.SelectedEntry;
  }

  void RefreshMapsTree() {
    const auto guard = maps_.GuardList();
    list_.FillTree(*this, kTree, /*sort_by_text=*/true);
  }

  void RefreshPictures() {
    const auto guard = maps_.GuardList();
    list_.RefreshTexts(*this);
  }

  void EditMap(const std::shared_ptr<RasterMap>& map) {
    // EditedMap is a weak pointer, so it does not keep the map alive. Null, from the New button,
    // leaves it empty, and the dialog then makes a new map.
    EditedMap = map;
    // True means that the user left for the map, so this list has to close as well.
    if (RunMapDialog()) return End(kOk);
    RefreshMapsTree();
  }

  template <typename Function>
  void ChangeMaps(Function change) {
    const WaitCursor wait;
    const MapEditLock lock(maps_);
    // Asked before the change, which may remove the last map with internet tiles.
    if (maps_.HasInternetTiles()) StateFlags2.Set(TileCacheModified);
    change();
    StateFlags.Set(MapsModified);
  }

  void Delete(int selection) {
    if (!Confirm(selection >= 0 ? L"Do you want to remove this map?"
                                : L"Do you want to delete the maps of this group")) {
      return;
    }
    // Remembered for the same reason: after the removal the collection may no longer know of any
    // tiles. They are deleted once ChangeMaps has given up its lock.
    const bool had_tiles = maps_.HasInternetTiles();
    ChangeMaps([&] { maps_.RemoveEntry(selection); });
    if (had_tiles) MainNetMapManager->DeleteRemovedTiles();
    RefreshMapsTree();
  }

  void Toggle(int selection) {
    ChangeMaps([&] {
      // Null for a group, whose index is then the complement: -2 toggles group 1. The return
      // leaves just the lambda, so ChangeMaps still marks the maps as modified.
      const auto map = maps_.MapAt(selection);
      if (!map) return maps_.SetGroupEnabled(~selection, GroupSwitch::kToggle);
      map->SetEnabled(!map->IsEnabled());
      // The map toggled last becomes the one that the map dialog edits.
      EditedMap = map;
    });
    RefreshPictures();
  }

  MapCollection& maps_ = MainMapView->Maps;
  // Must stay below maps_, which its initialiser uses.
  MapCollection::List& list_ = maps_.MapList;
};

}  // namespace

void RunMapsListDialog() {
  auto& flags = MainMapView->Maps.CollectionFlags;
  // Holds just while the dialog runs. It is cleared afterwards, not put back to an earlier value.
  flags.Set(CollectionKeepRemoved);
  RunDialog(kPortrait, MapsListDialogProc{});
  flags.Clear(CollectionKeepRemoved);
}

}  // namespace wexa
