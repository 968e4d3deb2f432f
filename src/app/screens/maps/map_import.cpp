/*
 * Turns .map calibration files into maps, either a whole folder at a time or just the settings of
 * one file. The folder walk gathers accepted maps in a list of its own, and AddMaps then puts them
 * into the view's collection under a single edit lock. One reader serves a whole walk, so a zone
 * given for one file is tried on the next. Either way BmpPath moves to the place that was picked.
 */
#include "app/screens/maps/map_import.h"

#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/maps/utm_zone_dialog.h"
#include "app/settings/folders.h"
#include "core/drawing/busy_banner.h"
#include "core/files/paths.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr std::wstring_view kExtension = L".map";

// Asks for a UTM zone when a file needs one, and keeps the answer for the files that follow.
class CalibrationReader {
 public:
  // A disabled map that is in no collection. Null when the file or its image is of no use.
  std::shared_ptr<RasterMap> Read(std::wstring_view path) {
    auto map = std::make_shared<RasterMap>();
    OziResult result = map->ImportOziMap(path, zone_);
    // The first try used the zone kept from an earlier file, so the dialog comes up only when that
    // was not enough. Cancelling it puts 0 back, and the file is then dropped unless the second
    // try ends in kCalibrated.
    if (result == OziResult::kNeedsUtmZone) {
      ShowBusyBanner();
      zone_ = RunUtmZoneDialog().value_or(kUnknownZone);
      result = map->ImportOziMap(path, zone_);
    }
    return result == OziResult::kCalibrated && !map->Path().empty() ? map : nullptr;
  }

 private:
  static constexpr int kUnknownZone = 0;

  int zone_ = kUnknownZone;
};

// Gathers the maps apart from the collection, which so stays unlocked while the user is asked.
class FolderImport {
 public:
  FolderImport(const MapCollection& listed, bool recursive)
      : listed_(listed), recursive_(recursive) {}

  void ImportMapFiles(std::wstring folder) {
    // Subfolders come in from the recursion below without a closing backslash, so it is added here
    // before names are appended.
    if (!folder.ends_with(L'\\')) folder += L'\\';
    // A name must be longer than the extension: ".map" alone has 4 characters, and 4 > 4 fails, so
    // it is skipped.
    for (const FileInfo& entry : ListFolder(folder)) {
      const std::wstring path = folder + entry.name;
      if (entry.is_folder) {
        // A link may lead back up the tree.
        if (recursive_ && !IsLink(path)) ImportMapFiles(path);
      } else if (entry.name.size() > kExtension.size() && EndsWithNoCase(entry.name, kExtension)) {
        const WaitCursor wait;
        ShowBusyBanner(entry.name);
        ImportFile(path);
      }
    }
  }

  const MapCollection::Maps& Found() const { return found_; }

 private:
  void ImportFile(std::wstring_view path) {
    auto map = reader_.Read(path);
    // The path compared is the one the map took from its calibration file, not the path of the
    // .map file itself.
    if (!map || listed_.HasPath(map->Path(), nullptr, listed_.Count())) return;
    // The reader hands out disabled maps; those of a folder import are switched on before they
    // join the list.
    map->SetEnabled(true);
    found_.push_back(std::move(map));
  }

  const MapCollection& listed_;
  const bool recursive_;
  CalibrationReader reader_;
  MapCollection::Maps found_;
};

void AddMaps(MapView& view, const MapCollection::Maps& maps) {
  const WaitCursor wait;
  const MapEditLock lock(view.Maps);
  for (const auto& map : maps) view.Maps.AddMap(map);
  // Comes after the loop, so that the new maps are in the collection when the colour mode is set.
  view.Maps.SetColourMode(view.GetMapColourMode());
  StateFlags.Set(MapsModified);
}

}  // namespace

void ImportMapFolder() {
  const std::optional<std::wstring> folder = PickFolder(BmpPath);
  if (!folder) return;
  BmpPath = *folder;
  const Answer subfolders =
      ShowMessageBox({Sprintf(L"Do you also want to import subfolders of %s?", *folder),
                      L"Confirmation", BoxIcon::kQuestion, BoxButtons::kYesNoCancel});
  if (subfolders == Answer::kCancel) return;

  FolderImport walk(MainMapView->Maps, subfolders == Answer::kYes);
  walk.ImportMapFiles(*folder);
  ShowBusyBanner();
  // With nothing found the collection is neither locked nor marked as modified, and the box
  // reports 0 files.
  if (!walk.Found().empty()) AddMaps(*MainMapView, walk.Found());
  ShowInfo(Sprintf(L" %d files imported", walk.Found().size()));
}

std::optional<MapSettings> ImportMapCalibration() {
  const std::optional<std::wstring> path = PickFile(BmpPath, {&kExtension, 1});
  if (!path) return std::nullopt;
  BmpPath = StripFileName(*path);
  // This reader lives for one file and starts without a zone, so an answer from an earlier import
  // is not reused silently.
  if (const auto map = CalibrationReader().Read(*path)) return map->Settings();
  ShowError(L"Unable to import this file!");
  return std::nullopt;
}

}  // namespace wexa
