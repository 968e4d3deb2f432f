/*
 * Runs the track, points and route export dialogs. The shared base fills the format list and the
 * shift fields when a dialog opens. OK stores the choices in MainExportSettings first, then asks
 * for a file, whose path arrives in PathBuffer, and writes it. A dialog closes once the file is
 * written; if the user picks none or the writing fails, it stays open with the choices already
 * stored.
 */
#include "app/screens/exchange/export_dialogs.h"

#include <utility>

#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/screens/exchange/export_choosers.h"
#include "app/screens/exchange/format_list.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/storage/path_buffer.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/export_forms.h"

namespace wexa {
namespace {

using namespace export_forms;

// OnInit shows the boxes from this table and OnOk reads them back through it, so a box and its
// flag are paired in one place.
constexpr FlagBox kTrackBoxes[] = {
    {kStatistics, ExportStatistics},     {kForceColour, ExportForceColour},
    {kTimesUtc, ExportTimesUtc},         {kAbsoluteAltitude, ExportAbsoluteAltitude},
    {kFilterStatic, ExportFilterStatic}, {kPointsOnTrack, ExportPointsOnTrack},
};

// What the three dialogs share: the format and the shift.
class ExportScreen : public DialogScreen {
 protected:
  // `format_choice` refers to the dialog's own field of MainExportSettings, and BeginExport writes
  // through it. That way each of the three dialogs remembers its own format.
  ExportScreen(int& format_choice, FormatContent content)
      : DialogScreen(kNoSoftKeys), format_choice_(format_choice), content_(content) {}

  // A derived OnInit calls this first. Until the format list is filled, Format() has no row to
  // return.
  void OnInit() override {
    ExportFormatMap.Fill(Combo(kFormatList), ExportFormatTable, content_, format_choice_);
    ShowExportShift();
  }

  void ShowExportShift() {
    north_.ShowDistanceField(settings_.ShiftNorthKm);
    east_.ShowDistanceField(settings_.ShiftEastKm);
  }

  // The row of ExportFormatTable is cast to the enum, so the table must keep the order of
  // ExportFormat. The place in the list would not do: if the list leaves out row 0, its first
  // entry is place 0 but row 1.
  ExportFormat Format() const { return static_cast<ExportFormat>(ExportFormatMap.Row()); }

  // Makes the dialog's choices those of the export in progress.
  void BeginExport(Flags<ExportContentFlags> content) {
    // The place in the filtered list is remembered for the next opening, while FormatRow below
    // gets the table row that identifies the format itself.
    format_choice_ = ExportFormatMap.Choice();
    settings_.FormatRow = Format();
    settings_.ContentFlags = content;
    settings_.ShiftNorthKm = north_.Read();
    settings_.ShiftEastKm = east_.Read();
  }

  // The settings must be stored before the file is chosen and written, since neither call is
  // handed the format or the shift.
  void ExportWithShift(Flags<ExportContentFlags> content) {
    BeginExport(content);
    if (ChooseExportFile() && ExportSelection(PathBuffer)) EndOnMap();
  }

  // Once the export is over: a save while it runs would keep what it only borrows.
  static void KeepChoices() { StateFlags.Set(ConfigModified); }

  ExportSettings& settings_ = MainExportSettings;

 private:
  int& format_choice_;
  FormatContent content_;
  FormatList ExportFormatMap;
  UnitField north_{*this, {.field = kNorthShift, .unit = kNorthUnit}};
  UnitField east_{*this, {.field = kEastShift, .unit = kEastUnit}};
};

class ExportTrackDialogProc final : public ExportScreen {
 public:
  // The arguments name MainExportSettings directly because `settings_` is a member of the base,
  // which does not exist yet while they are evaluated.
  ExportTrackDialogProc()
      : ExportScreen(MainExportSettings.TrackFormatChoice, FormatContent::kTracks) {}

 private:
  void OnInit() override {
    ExportScreen::OnInit();
    // ChosenColour lies outside the screen and is used by other dialogs too, so it is loaded here
    // before the colour box shows it, and read back in OnOk.
    ChosenColour = settings_.TrackColour;
    ShowFlagBoxes(*this, kTrackBoxes, settings_.TrackDialogFlags);
  }

  void UpdateControls() override {
    const bool kml = Format() == kExportKml;
    const bool gpx = Format() == kExportGpx;
    EnableControls(*this, {kForceColour, kColourBox, kAbsoluteAltitude}, kml);
    Item(kStatistics).Enable(kml || Format() == kExportText);
    // GPX offers UTC times at any time, KML only while statistics are ticked. Ticking that box is
    // a command, after which UpdateControls runs again and this follows at once.
    Item(kTimesUtc).Enable(gpx || (kml && Check(kStatistics).IsChecked()));
    Item(kFilterStatic).Enable(gpx);
    Item(kPointsOnTrack).Enable(Format() != kExportNmea);
  }

  void OnChange(int id) override {
    // Picking a colour would have no effect without the option that applies it, so the pick ticks
    // that box as well.
    if (id == kColourBox) Check(kForceColour).SetChecked(true);
  }

  void OnOk() override {
    Flags<ExportContentFlags>& content = settings_.TrackDialogFlags;
    // `content` refers to the stored flags. Assigning the track line alone drops those of the last
    // export before the boxes are read in.
    content = ExportTrackLine;
    ReadFlagBoxes(*this, kTrackBoxes, content);
    // Points are written exactly when the box for points on the track is ticked, so this flag is
    // derived and has no box of its own.
    content.Set(ExportPoints, content.Has(ExportPointsOnTrack));
    settings_.TrackColour = ChosenColour;
    // This one is not put back afterwards: the points dialog opens on "All" and sets the filter
    // anew on OK.
    settings_.GroupFilter = kNoGroup;
    // The selection belongs to the points dialog, and is only borrowed.
    const ExportPointSelection kept = std::exchange(settings_.PointSelection, kSelectOnTrack);
    ExportWithShift(content);
    // Reached after a cancelled or failed export too, so the points dialog finds its own selection
    // again. It must come before KeepChoices, which lets the settings be saved.
    settings_.PointSelection = kept;
    KeepChoices();
  }

  ColourBox colour_{*this, ColourUse::kLine};
};

class ExportPointsDialogProc final : public ExportScreen {
 public:
  ExportPointsDialogProc()
      : ExportScreen(MainExportSettings.PointsFormatChoice, FormatContent::kPoints) {}

 private:
  void OnInit() override {
    ExportScreen::OnInit();
    FillCombo(Combo(kSelectionList), kPointSelectionNames, settings_.PointSelection);
    FillGroups();
  }

  // Lists the groups that have points. `names` and `groups_` grow in step, both starting with an
  // entry for "All". With groups A (3 points), B (0) and C (2), the list shows All, A, C and
  // `groups_` holds kNoGroup, 0, 2, so choosing C gives group 2 although B is not listed.
  void FillGroups() {
    GroupedItemList<Point>& points = MainMapView->Points.PointsList;
    points.AssignGroups(ItemTree::kMainArray);
    std::vector<std::wstring_view> names = {L"All"};
    for (int index = 0; index < points.Groups.Count(); ++index) {
      if (points.Groups[index]->ItemCount == 0) continue;
      names.push_back(points.Groups[index]->Name);
      groups_.push_back(index);
    }
    FillCombo(Combo(kGroupList), names, 0);
  }

  void OnOk() override {
    // The place in the list is cast to the enum, so kPointSelectionNames must follow the order of
    // ExportPointSelection. Without a selection the stored value stays.
    settings_.PointSelection = static_cast<ExportPointSelection>(
        SelectionOr(Combo(kSelectionList), settings_.PointSelection));
    // Place 0 always exists, because `groups_` starts with kNoGroup; a list without a selection
    // therefore exports all groups.
    settings_.GroupFilter = groups_[SelectionOr(Combo(kGroupList), 0)];
    settings_.PointsDialogFlags = ExportPoints;
    ExportWithShift(settings_.PointsDialogFlags);
    KeepChoices();
  }

  std::vector<int> groups_ = {kNoGroup};  // what each entry of the list stands for
};

class ExportRouteDialogProc final : public ExportScreen {
 public:
  ExportRouteDialogProc()
      : ExportScreen(MainExportSettings.RouteFormatChoice, FormatContent::kPoints) {}

 private:
  void OnInit() override {
    ExportScreen::OnInit();
    ChosenColour = settings_.RouteColour;
    Check(kAddWay).SetChecked(settings_.RouteDialogFlags.Has(ExportAddWay));
  }

  void UpdateControls() override { Item(kColourBox).Enable(Check(kAddWay).IsChecked()); }

  void OnOk() override {
    // The one box decides two flags: ExportAddWay, which is remembered for the next opening, and
    // ExportTrackLine, which goes only into the copy made for this export.
    const bool with_way = Check(kAddWay).IsChecked();
    settings_.RouteDialogFlags = ExportPoints;
    settings_.RouteDialogFlags.Set(ExportAddWay, with_way);
    settings_.RouteColour = ChosenColour;
    Flags<ExportContentFlags> content = settings_.RouteDialogFlags;
    content.Set(ExportTrackLine, with_way);
    BeginExport(content);
    // ExportWithShift is not used here, since a route has its own file chooser and its own writer.
    if (ChooseRouteExportFile() && ExportRoute(PathBuffer)) EndOnMap();
    KeepChoices();
  }

  ColourBox colour_{*this, ColourUse::kLine};
};

}  // namespace

void RunExportTrackDialog() { RunDialog(kTrack, ExportTrackDialogProc{}); }

void RunExportPointsDialog() { RunDialog(kPoints, ExportPointsDialogProc{}); }

void RunExportRouteDialog() { RunDialog(kRoute, ExportRouteDialogProc{}); }

}  // namespace wexa
