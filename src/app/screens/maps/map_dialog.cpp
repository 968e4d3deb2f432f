/*
 * Edits the name, image file and four corners of one map, or of a new one. The fields show a
 * single corner; the others wait in EditedCorners, so the fields are read back before a switch or
 * a save. Save checks the input, loads the image once for its size, and only then stores the
 * settings under the edit lock. Save and test also moves the view to the map and offers the way
 * back here.
 */
#include "app/screens/maps/map_dialog.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/coordinate_fields.h"
#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/maps/map_import.h"
#include "app/screens/maps/map_setup_hint.h"
#include "app/settings/folders.h"
#include "core/files/paths.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"
#include "resources/dialogs/map_dialog.h"

namespace wexa {
namespace {

using namespace map_dialog;

constexpr std::wstring_view kImageExtensions[] = {L".gif", L".jpg", L".bmp", L".png"};

// Null stands for a new map: nothing was chosen, the map has been removed since, or it is an
// internet tile, which is not edited here.
std::shared_ptr<RasterMap> FindEditedMap() {
  auto map = EditedMap.lock();
  return map && !map->IsRemoved() && !map->IsInternetTile() ? map : nullptr;
}

// The settings with the size of their image. Nothing, after a box, when that cannot be read.
std::optional<MapSettings> WithImageSize(const MapSettings& settings) {
  // A map outside the collection, so an image that fails to load leaves the stored maps as they
  // were.
  RasterMap trial;
  RasterMap::SetLoadPromptFlags(PlainLoadErrors);
  trial.Configure(settings);
  // The flags belong to the class and not to trial, so they are taken back before either return;
  // otherwise they would govern later loads too.
  RasterMap::ClearLoadPromptFlags(PlainLoadErrors);
  if (trial.State() == MapState::kNotLoaded) return std::nullopt;
  return trial.Settings();
}

std::shared_ptr<RasterMap> StoreEditedMap(MapView& view, const MapSettings& settings) {
  // Held from the search to the last change, so the map found is still the one in the list when it
  // is configured.
  const MapEditLock lock(view.Maps);
  auto map = FindEditedMap();
  // The new map becomes the edited one, so saving again changes it and does not add a second.
  if (!map) EditedMap = map = view.Maps.AddMap();
  // The file may have changed under the same name.
  map->Unload();
  map->Configure(settings);
  view.Maps.SetColourMode(view.GetMapColourMode());
  StateFlags.Set(MapsModified);
  return map;
}

void SpreadAcrossScreen(MapView& view, const RasterMap& map) {
  const Calibration calibration = map.GetCalibration();
  const auto [latitude, longitude] = calibration.Centre();
  view.StartManualPan();
  // The view counts in half turns: 45 degrees become 0.25.
  view.SetCentre({latitude / kDegreesPerHalfTurn, longitude / kDegreesPerHalfTurn});
  view.ModeFlags.Clear(ModeZoomToMap);

  // For a window 480 wide and an image of 1200 pixels this is 0.4, the scale at which the image
  // just fills the width. The division needs an image of known width, which Save has made sure of.
  const float magnification =
      static_cast<float>(MainWindow.ClientRect().Width()) / static_cast<float>(map.Size().Width);
  ViewTransform& transform = view.Transform;
  transform.UserScale =
      transform.ClampScale(calibration.ResolutionAcross() * magnification, transform.UserScale);
}

class MapDialogProc final : public DialogScreen {
 public:
  MapDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    const auto map = FindEditedMap();
    ShowMapCorners(map ? map->Settings() : MapSettings{.Corners = Calibration().Corners()});
  }

  void OnOk() override {
    if (Save()) End(kOk);
  }

  void OnCommand(int id) override {
    switch (id) {
      case kBrowse: return PickImage();
      case kImport:
        // An import replaces the name, the file and all corners in the dialog, but the stored map
        // stays as it is until a save.
        if (const auto imported = ImportMapCalibration()) ShowMapCorners(*imported);
        return;
      case kSaveAndTest: return SaveAndTest();
      case kUpLeft:
      case kUpRight:
      case kDownLeft:
      // Needs the four button ids to be consecutive and in the order of the corner numbers;
      // ShowCorner relies on the same.
      case kDownRight: return SwitchCorner(id - kUpLeft);
      default: return;
    }
  }

  void ShowMapCorners(const MapSettings& map) {
    Item(kNameField).SetText(map.Name);
    Item(kFileField).SetText(map.Path);
    EditedCorners = map.Corners;
    ShowCorner(kTopLeft);
  }

  void ShowCorner(int corner) {
    CurrentCorner = corner;
    Check(kUpLeft + corner).SetChecked(true);
    corner_.Show(EditedCorners[corner].Latitude, EditedCorners[corner].Longitude);
  }

  bool ReadCorner() {
    const std::optional<LatLon> typed = corner_.Read(FieldMessages::kShow);
    // Text that cannot be read leaves the corner with its last good value.
    if (typed) EditedCorners[CurrentCorner] = *typed;
    return typed.has_value();
  }

  void SwitchCorner(int corner) {
    if (corner == CurrentCorner) return;
    if (ReadCorner()) return ShowCorner(corner);
    // The tap has already marked the other button. The mark goes back to the corner whose fields
    // are still shown.
    Check(kUpLeft + CurrentCorner).SetChecked(true);
  }

  void PickImage() {
    const std::optional<std::wstring> path = PickFile(BmpPath, kImageExtensions);
    if (!path) return;
    BmpPath = StripFileName(*path);
    // A name is proposed only for an empty field, so one already entered survives a change of
    // image.
    if (Item(kNameField).Text().empty()) Item(kNameField).SetText(ExtractFileTitle(*path));
    Item(kFileField).SetText(*path);
  }

  bool RequireEveryCorner() {
    // ReadCorner checks just the corner on show, and the user may never have opened the others.
    // The first gap is brought up before the message, so the empty fields are in view.
    const auto unset = std::ranges::find_if(EditedCorners, [](LatLon corner) {
      return IsAbsentCoordinate(corner.Latitude) || IsAbsentCoordinate(corner.Longitude);
    });
    if (unset == EditedCorners.end()) return true;
    ShowCorner(static_cast<int>(unset - EditedCorners.begin()));
    ShowError(L"Empty field");
    return false;
  }

  // Null when the user has been told what is wrong. Nothing has changed then.
  std::shared_ptr<RasterMap> Save() {
    // The order matters: ReadCorner first brings the fields on show into EditedCorners, which
    // RequireEveryCorner then tests.
    if (!ReadCorner() || !RequireEveryCorner()) return nullptr;
    if (Item(kFileField).Text().empty()) {
      ShowError(L"No file name!");
      return nullptr;
    }
    auto settings = WithImageSize({.Name = Item(kNameField).Text(),
                                   .Path = Item(kFileField).Text(),
                                   .Corners = EditedCorners,
                                   .MapFlags = MapEnabled});
    if (!settings) return nullptr;
    // What the image took at its last load holds while it is the same image.
    if (const auto map = FindEditedMap()) {
      const MapSettings stored = map->Settings();
      // The size comes from the load just made. A file of 800 by 600 replaced by one of 1024 by
      // 768 under the same path fails this test, and the old Memory is not carried over.
      if (stored.Path == settings->Path && stored.Size == settings->Size) {
        settings->Memory = stored.Memory;
      }
    }
    return StoreEditedMap(*MainMapView, *settings);
  }

  void SaveAndTest() {
    const auto map = Save();
    if (!map) return;
    SpreadAcrossScreen(*MainMapView, *map);
    // The function needs no argument, because EditedMap still names the map just saved when the
    // dialog opens again.
    OfferReturnToMapSetup([] { RunMapDialog(); });
    EndOnMap(kSaveAndTest);
  }

  MapCorners EditedCorners;
  int CurrentCorner = kTopLeft;
  CoordinateFields corner_{*this};
};

}  // namespace

// A plain OK saves as well but gives false; true means that the map is now on view for a test.
bool RunMapDialog() { return RunDialog(kPortrait, kLandscape, MapDialogProc{}) == kSaveAndTest; }

}  // namespace wexa
