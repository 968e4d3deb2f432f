/*
 * Edits the downloading of map tiles: its switches, the displayed source, the cache folder, the
 * country code and the days of validity. OK and the deletion of the cache share ApplyAndEnd, which
 * stops the tile thread, applies the settings, switches the maps and starts the thread again. The
 * dialog for the sources works on the same manager and stores its own changes, so the list here is
 * built anew after it.
 */
#include "app/screens/settings/internet_maps.h"

#include <algorithm>
#include <vector>

#include "app/confirmations.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/folder_field.h"
#include "app/screens/framework/fields/stepped_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/settings/internet_sources.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "resources/dialogs/internet_maps.h"
#include "tiles/http_request.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_sources.h"
#include "tiles/tile_thread.h"

namespace wexa {
namespace {

using namespace internet_maps;

constexpr FlagBox kDownloadBoxes[] = {
    {kDownloadBox, DownloadMaps},
    {kTemplatesBox, DownloadTemplates},
};

// At least one day. Steps to the next ten.
class DaysField final : public SteppedField {
 public:
  DaysField(DialogScreen& screen, const FieldIds& ids) : SteppedField(screen, ids) {}

  void Show(int days) {
    shown_ = days;
    Field().SetText(Sprintf(L"%d", days));
  }

  // Unreadable text gives the number last shown; 0 and negative numbers give 1.
  int Read() const { return std::max(ScanInt(Field().Text()).value_or(shown_), 1); }

 private:
  static constexpr int kMostTens = 100'000;

  void Step(bool up) override {
    // Integer division counts the whole tens: 37 goes up to 40 and down to 20. The bound applies
    // before the multiplication below, which therefore can't overflow.
    const int tens = std::min(Read() / 10 + (up ? 1 : -1), kMostTens);
    // From 10 down the tens give 0, which becomes 1.
    Show(std::max(tens * 10, 1));
  }

  int shown_ = 1;
};

enum class Cache { kKeep, kDelete };

class InternetMapsDialogProc final : public DialogScreen {
 public:
  InternetMapsDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override { InitInternetMapsDialog(); }

  void InitInternetMapsDialog() {
    ListActiveSources();
    ShowFlagBoxes(*this, kDownloadBoxes, manager_.DownloadFlags);
    folder_.Show(TileCacheFolder);
    Item(kCountry).SetText(TileCountryCode);
    days_.Show(manager_.ValidityDays);
  }

  // Selects the displayed source, or else the next one that is active.
  void ListActiveSources() {
    const ComboBox list = Combo(kSourceList);
    list.Clear();
    listed_sources_.clear();
    for (int source = 0; source < kTileSourceCount; ++source) {
      if (!manager_.IsSourceActive(source)) continue;
      list.Add(TileSources[source].Name);
      listed_sources_.push_back(source);
    }
    const auto shown = std::ranges::lower_bound(listed_sources_, manager_.DisplayedSource.load());
    list.Select(static_cast<int>(shown - listed_sources_.begin()));
  }

  void OnChange(int id) override {
    // As a cache folder the root has the empty name.
    if (id == kCacheFolder && folder_.Read() == L"\\") folder_.Show({});
  }

  void OnCommand(int id) override {
    if (id == kSources) EditSources();
    // Deleting the cache also applies the settings and leaves the dialog, just as OK does.
    if (id == kDeleteCache && ConfirmDeletion()) ApplyAndEnd(Cache::kDelete);
  }

  void OnOk() override { ApplyAndEnd(Cache::kKeep); }

  void EditSources() {
    // The tick counts as it stands in this dialog, even before OK has stored it.
    RunInternetSourcesDialog(Check(kTemplatesBox).IsChecked() ? UrlEditing::kLocked
                                                              : UrlEditing::kAllowed);
    ListActiveSources();
  }

  bool ConfirmDeletion() const {
    return Confirm(Sprintf(L"Do you want to remove the cache (the folder %s will be deleted)",
                           folder_.Read()));
  }

  void ApplyAndEnd(Cache cache) {
    // Compares the box with the stored flag, so it must come before ApplySettings overwrites that
    // flag. The question appears only when downloading goes from off to on; a refusal returns with
    // the thread still running and the dialog open.
    const bool switches_on =
        Check(kDownloadBox).IsChecked() && !manager_.DownloadFlags.Has(DownloadMaps);
    if (switches_on && !ConfirmInternetUse(InternetMapsCostAccepted)) return;

    // The settings, the maps and the cache change only between this stop and the start below.
    StopInternetThread();
    ApplySettings();
    ShowOnlyDisplayedSource();
    // Comes after ApplySettings, which has already set the folder that the question named.
    if (cache == Cache::kDelete) manager_.SetCacheFolder(std::nullopt);
    ResetPlaceholderFingerprints();
    StartInternetThread();
    StateFlags2.Set(TileCacheModified);
    EndOnMap();
  }

  // While the tile thread is stopped.
  void ApplySettings() {
    // Forgets an earlier stop for lack of a connection, so that it does not outlast the new
    // settings.
    manager_.NetManagerFlags.Clear(NetErrorStop);
    manager_.NetManagerFlags.Clear(TemplatesUpdated);
    ReadFlagBoxes(*this, kDownloadBoxes, manager_.DownloadFlags);
    TileCountryCode = CopyWide(Item(kCountry).Text(), kUrlSize - 1);
    manager_.ValidityDays = days_.Read();
    // An unchanged folder is not set again.
    if (const std::wstring folder = folder_.Read(); folder != TileCacheFolder) {
      manager_.SetCacheFolder(folder);
    }
    if (const int line = Combo(kSourceList).Selection(); line != ComboBox::kNoItem) {
      manager_.DisplayedSource = listed_sources_[line];
    }
  }

  // Downloaded tiles take the place of the scanned maps. Without them the scanned maps stay as
  // the user left them: there would be nothing else to see.
  void ShowOnlyDisplayedSource() {
    MapCollection& maps = MainMapView->Maps;
    // Held over both steps, so that they make up one edit of the collection.
    const MapEditLock lock(maps);
    if (manager_.DownloadFlags.Has(DownloadMaps)) maps.EnableOnlyGroup(kNoGroups);
    maps.EnableTileSource(TileSources[manager_.DisplayedSource].Name);
  }

  NetMapManager& manager_ = *MainNetMapManager;
  std::vector<int> listed_sources_;  // by line of the list
  FolderField folder_{*this, kCacheFolder, kBrowse};
  DaysField days_{*this, {kDays, kDaysLess, kDaysMore}};
};

}  // namespace

void RunInternetMapsDialog() { RunDialog(kPortrait, kLandscape, InternetMapsDialogProc{}); }

}  // namespace wexa
