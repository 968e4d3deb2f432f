/*
 * Runs the points, track and route import dialogs. The shared base shows the remembered format and
 * options. On OK these are stored first, then a file is picked, and path, format and options
 * travel together in an ImportRequest to the importer. Points and tracks end on the map, whereas a
 * route returns to the screen that opened the dialog. Without a file, or when the import fails,
 * the dialog stays open.
 */
#include "app/screens/exchange/import_dialogs.h"

#include "app/exchange/import_file.h"
#include "app/screens/exchange/format_list.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/screens/track/layer_list.h"
#include "app/settings/folders.h"
#include "app/storage/track_files.h"
#include "core/files/paths.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "resources/dialogs/import_forms.h"

namespace wexa {
namespace {

using namespace import_forms;

constexpr FlagBox kPointsBoxes[] = {
    {kWithDescription, ImportDescriptions},
    {kGroupPerFolder, ImportGroupPerFolder},
};
constexpr FlagBox kTrackBoxes[] = {{kForceColour, ImportForceColour}};

// What the three dialogs share: a format, some options, and the way to the file.
class ImportScreen : public DialogScreen {
 protected:
  // `remembered` refers to a field of MainImporter, so what is stored there outlives the dialog.
  // `boxes` is a view of a table that must outlive the screen; the tables above are static. The
  // route dialog passes none.
  ImportScreen(Importer::DialogChoice& remembered, FormatContent content,
               std::span<const FlagBox> boxes = {})
      : remembered_(remembered), content_(content), boxes_(boxes) {}

  void OnInit() override {
    ImportFormatMap.Fill(Combo(kFormatList), ImportFormatTable, content_, remembered_.FormatChoice);
    ShowFlagBoxes(*this, boxes_, remembered_.Options);
  }

  ImportFormat Format() const { return static_cast<ImportFormat>(ImportFormatMap.Row()); }

  void RememberChoices(Flags<ImportFlags> wanted) {
    // Replaces the old options with the kind of content wanted, then adds those of the boxes. It
    // has to run before ChooseImportFile, which copies the options into the request.
    remembered_ = {ImportFormatMap.Choice(), wanted};
    ReadFlagBoxes(*this, boxes_, remembered_.Options);
  }

  // Starts in `folder`, which then becomes that of the chosen file.
  std::optional<ImportRequest> ChooseImportFile(std::wstring& folder) const {
    // The string needs a variable of its own because `extensions` only views it while the picker
    // runs.
    const std::wstring extension = Sprintf(L".%s", ImportFormatTable[Format()].Extension);
    const std::wstring_view extensions[] = {extension};
    const std::optional<std::wstring> path = PickFile(folder, extensions);
    // Leaving the picker changes neither the folder nor ConfigModified.
    if (!path) return std::nullopt;
    folder = StripFileName(*path);
    StateFlags.Set(ConfigModified);
    return ImportRequest{*path, Format(), remembered_.Options};
  }

 private:
  Importer::DialogChoice& remembered_;
  FormatContent content_;
  std::span<const FlagBox> boxes_;
  FormatList ImportFormatMap;
};

class ImportPointsDialogProc final : public ImportScreen {
 public:
  ImportPointsDialogProc()
      : ImportScreen(MainImporter.PointsDialog, FormatContent::kPoints, kPointsBoxes) {}

 private:
  void UpdateControls() override {
    // Both options apply to KML alone, so the boxes are greyed for any other format.
    EnableControls(*this, {kWithDescription, kGroupPerFolder}, Format() == kImportKml);
  }

  void OnOk() override {
    RememberChoices(ImportPoints);
    const std::optional<ImportRequest> request = ChooseImportFile(ExportPath);
    if (request && ImportFile(*request)) EndOnMap();
  }
};

class ImportTrackDialogProc final : public ImportScreen {
 public:
  ImportTrackDialogProc()
      : ImportScreen(MainImporter.TrackDialog, FormatContent::kTracks, kTrackBoxes) {}

 private:
  void OnInit() override {
    ImportScreen::OnInit();
    ChosenColour = MainImporter.TrackColour;
    layers_.Fill(Combo(kLayerList), LayerList::kLoadedLayers);
  }

  void OnChange(int id) override {
    // A picked colour is meant to be applied, so the option that forces it is ticked along with
    // it.
    if (id == kColourBox) Check(kForceColour).SetChecked(true);
  }

  void OnOk() override {
    RememberChoices(ImportTrack);
    MainImporter.TrackColour = ChosenColour;
    // Set before the question below, which concerns this layer, and before the import. It stays
    // set if the user then declines or picks no file.
    CurrentTrackLayer = layers_.Chosen().first;
    // Asked before the file is picked, and only when the layer holds points. Declining returns to
    // the open dialog, where another layer can be chosen.
    if (TrackPointsIn(CurrentTrackLayer) > 0 &&
        !Confirm(L"You're going to lose the track of this layer, do you want to continue?")) {
      return;
    }
    const std::optional<ImportRequest> request = ChooseImportFile(ExportPath);
    if (request && ImportFile(*request)) EndOnMap();
  }

  ColourBox colour_{*this, ColourUse::kLine};
  LayerList layers_;
};

class ImportRouteDialogProc final : public ImportScreen {
 public:
  ImportRouteDialogProc() : ImportScreen(MainImporter.RouteDialog, FormatContent::kPoints) {}

 private:
  void OnOk() override {
    // A route file is read for both its points and its line, so there are no boxes to choose
    // between them.
    RememberChoices({ImportPoints, ImportTrack});
    const std::optional<ImportRequest> request = ChooseImportFile(NavigatePath);
    // End leaves ReturnToMap alone, so the screen that ran this dialog carries on.
    if (request && ImportRouteFile(*request)) End(kOk);
  }
};

}  // namespace

void RunImportPointsDialog() { RunDialog(kPoints, ImportPointsDialogProc{}); }

void RunImportTrackDialog() { RunDialog(kTrack, ImportTrackDialogProc{}); }

void RunImportRouteDialog() { RunDialog(kRoute, ImportRouteDialogProc{}); }

}  // namespace wexa
