/*
 * Chooses which tile sources are active and edits their URL templates, showing one source at a
 * time. Ticks and typed templates are collected per source in the dialog's own members, so the
 * user can move between sources freely. OK alone writes them to the manager and the templates, and
 * picks another displayed source if the present one has become inactive.
 */
#include "app/screens/settings/internet_sources.h"

#include <array>
#include <bit>
#include <bitset>

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/message_boxes.h"
#include "core/globals/state_flags.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "resources/dialogs/internet_sources.h"
#include "tiles/http_request.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

using namespace internet_sources;

class InternetSourcesDialogProc final : public DialogScreen {
 public:
  explicit InternetSourcesDialogProc(UrlEditing editing)
      : DialogScreen(kNoSoftKeys), editing_(editing) {}

 private:
  void OnInit() override {
    // A source chosen shows its own state and template.
    HearSteppedChoices();
    InitInternetSourcesDialog();
  }

  void InitInternetSourcesDialog() {
    for (int source = 0; source < kTileSourceCount; ++source) {
      Combo(kSourceList).Add(TileSources[source].Name);
      active_[source] = manager_.IsSourceActive(source);
    }
    Combo(kSourceList).Select(source_);
    Item(kUrl).Enable(editing_ == UrlEditing::kAllowed);
    ShowSource();
  }

  void ShowSource() {
    Check(kActiveBox).SetChecked(active_[source_]);
    // Text typed earlier for this source goes before the stored template, so changing to another
    // source and back loses nothing.
    Item(kUrl).SetText(edited_urls_[source_].value_or(GetUrlTemplate(source_)));
  }

  void OnCommand(int id) override {
    // Kept at once, because ShowSource sets the box anew when another source is chosen.
    if (id == kActiveBox) active_[source_] = Check(kActiveBox).IsChecked();
  }

  void OnChange(int id) override {
    if (id == kUrl) edited_urls_[source_] = CopyWide(Item(kUrl).Text(), kUrlSize - 1);
    if (id != kSourceList) return;
    // Has to change before ShowSource, which looks up the tick and the template by it.
    source_ = SelectionOr(Combo(kSourceList), source_);
    ShowSource();
  }

  void OnOk() override {
    // The search for the lowest active source relies on this too: with no bit set it would yield
    // the width of the number instead of a source.
    if (active_.none()) return ShowError(L"You have to activate at least one source!");
    for (int source = 0; source < kTileSourceCount; ++source) {
      if (edited_urls_[source]) SetUrlTemplate(source, *edited_urls_[source]);
    }
    // Bit n stands for source n, so sources 0 and 2 together give 5.
    manager_.ActiveSources = static_cast<int>(active_.to_ulong());
    // Asked after the new set is stored, so that the new choice decides.
    if (!manager_.IsSourceActive(manager_.DisplayedSource)) DisplayLowestActiveSource();
    StateFlags2.Set(TileCacheModified);
    EndOnMap();
  }

  void DisplayLowestActiveSource() {
    // Counts the zero bits below the lowest set one: sources 2 and 3 give 12, and so 2.
    const int source = std::countr_zero(active_.to_ulong());
    const MapEditLock lock(MainMapView->Maps);
    manager_.DisplayedSource = source;
    MainMapView->Maps.EnableTileSource(TileSources[source].Name);
  }

  NetMapManager& manager_ = *MainNetMapManager;
  const UrlEditing editing_;
  int source_ = 0;
  std::bitset<kTileSourceCount> active_;
  // Only these are written back: a template update may have replaced the others meanwhile.
  std::array<std::optional<UrlTemplate>, kTileSourceCount> edited_urls_;
};

}  // namespace

void RunInternetSourcesDialog(UrlEditing editing) {
  RunDialog(kPortrait, InternetSourcesDialogProc{editing});
}

}  // namespace wexa
