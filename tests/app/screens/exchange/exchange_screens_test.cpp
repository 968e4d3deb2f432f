/*
 * Drives the export, import, track colour and delete-track dialogs as a user would, then checks
 * the settings, files and track layers that result. Some of the fixture's helpers prepare the map,
 * while ProposedName and Refusal press OK and deal with whatever opens next. Colours turns the
 * track layers into one string, so a single comparison shows both what changed and what was left
 * alone.
 */
#include "app/exchange/export_settings.h"
#include "app/exchange/importer.h"
#include "app/screens/exchange/export_dialogs.h"
#include "app/screens/exchange/import_dialogs.h"
#include "app/screens/framework/pickers/colour_picker.h"
#include "app/screens/screen_fixture.h"
#include "app/screens/track/delete_track.h"
#include "app/screens/track/track_colour.h"
#include "app/storage/path_buffer.h"
#include "core/text/format.h"
#include "resources/dialogs/export_forms.h"
#include "resources/dialogs/import_forms.h"
#include "resources/dialogs/track_colour.h"

namespace wexa {
namespace {

using namespace export_forms;
using testing::ElementsAre;
using testing::HasSubstr;

class ExchangeScreens : public ScreenTest {
 protected:
  // Successive points differ by 1e-6 degree of latitude, so no two in a call share a position.
  // Style keeps its default, which Colours prints as 0.
  void FillLayer(int layer, int count) {
    TrackPoint point;
    for (int i = 0; i < count; ++i, point.Latitude += 1e-6) View().AppendTrackPoint(point, layer);
  }

  // The selected part runs between the selection cursor and the replay cursor, so the replay
  // cursor moves twice: to first, where the selection cursor is set, then on to last. Numbers
  // count from 0, and first may be the larger.
  void SelectPart(int first, int last) {
    Ui().Call([&] {
      View().UpdateTrackSums();
      View().SetReplayCursorAtNumber(first);
      View().SetSelectionCursor();
      View().SetReplayCursorAtNumber(last);
    });
  }

  // Every point gets the same coordinates, so kAlwaysAdd is needed to keep them as separate
  // points.
  Point* AddPoint(std::wstring_view name, std::wstring_view group) {
    return Ui().Call([&] { return View().MergePoint({name, group, 1, 2}, MergeMode::kAlwaysAdd); });
  }

  // The colour index of each point, layer by layer: "0055|00|||".
  std::string Colours() {
    std::string colours;
    for (const TrackLayer& layer : View().Tracks.Layers) {
      for (const TrackPoint& point : layer) colours += Sprintf("%d", point.Style);
      // The bar closes a layer even when it is empty, so a layer's place in the string is its
      // number.
      colours += '|';
    }
    return colours;
  }

  // Presses OK, and cancels the save dialog that must follow.
  std::wstring ProposedName() {
    Ui().Press(L"OK");
    // The name has to be read while the save dialog is still open, because a cancelled chooser
    // leaves PathBuffer empty.
    const std::wstring name = Ui().Call([] { return PathBuffer; });
    Ui().PressKey(Key::kEscape);
    return name;
  }

  // The first OK belongs to the export dialog and the second to its message box, so the export
  // dialog is still open afterwards and can be tried again.
  std::wstring Refusal() {
    Ui().Press(L"OK");
    const std::wstring text = Ui().BoxText();
    Ui().Press(L"OK");
    return text;
  }
};

TEST_F(ExchangeScreens, TheTrackExportOffersWhatEachFormatCanDo) {
  // Gives one character per box in the order of the id list, so "xxx--x" means that only kTimesUtc
  // and kFilterStatic are disabled.
  const auto enabled_with = [&](std::wstring_view format) {
    Ui().Choose(kFormatList, format);
    std::string boxes;
    for (const int id :
         {kForceColour, kStatistics, kAbsoluteAltitude, kTimesUtc, kFilterStatic, kPointsOnTrack}) {
      boxes += Ui().IsEnabled(id) ? 'x' : '-';
    }
    return boxes;
  };
  MainExportSettings.TrackFormatChoice = 9;
  MainExportSettings.PointSelection = kSelectActive;
  Open(RunExportTrackDialog);
  EXPECT_EQ(Ui().Text(kFormatList), L"Google Earth");
  EXPECT_EQ(enabled_with(L"Google Earth"), "xxx--x");
  // With these two ticked, the fourth character turns to x: kTimesUtc becomes available for Google
  // Earth.
  Ui().Tick(kStatistics);
  Ui().Tick(kPointsOnTrack);
  EXPECT_EQ(enabled_with(L"Google Earth"), "xxxx-x");
  EXPECT_EQ(enabled_with(L"Format GPX"), "---xxx");
  EXPECT_EQ(enabled_with(L"Format Texte"), "-x---x");

  EXPECT_EQ(Refusal(), L"No track to save");
  // Two points exist now, but no part is selected while PointSelection is kSelectActive, so the
  // refusal changes from no track to no point.
  FillLayer(kLiveLayer, 2);
  EXPECT_EQ(Refusal(), L"No point to save!");
  EXPECT_EQ(enabled_with(L"Format NMEA"), "------");
  // The shift is typed in thousandths of the stored unit: 1500 becomes 1.5 km. Text that is no
  // number becomes 0.
  Ui().Type(kEastShift, L"1500");
  Ui().Type(kNorthShift, L"north");
  EXPECT_EQ(ProposedName(), L"Exp-000926-20m");
  EXPECT_EQ(Ui().Title(), L"Export the track");
  // The settings are stored by OK itself, so they hold although ProposedName cancelled the save
  // dialog. PointSelection is still kSelectActive, yet NMEA got past the check that refused the
  // text format.
  EXPECT_EQ(MainExportSettings.TrackDialogFlags.Value(), 0x117);
  EXPECT_EQ(MainExportSettings.ShiftEastKm, 1.5f);
  EXPECT_EQ(MainExportSettings.ShiftNorthKm, 0);
  EXPECT_EQ(MainExportSettings.PointSelection, kSelectActive);
}

TEST_F(ExchangeScreens, ThePointsExportListsTheGroupsThatHoldPoints) {
  AddPoint(L"a", L"Lacs");
  // This group stays without points and must therefore be missing from the list below.
  Ui().Call([&] { View().Points.PointsList.FindOrCreateGroup(L"Vide"); });
  AddPoint(L"b", L"Cols/Pics\\");
  Open(RunExportPointsDialog);
  EXPECT_THAT(Ui().Items(kGroupList), ElementsAre(L"All", L"Lacs", L"Cols/Pics\\"));
  EXPECT_EQ(Refusal(), L"No point to save!");
  Ui().Choose(kSelectionList, L"Active");
  EXPECT_EQ(ProposedName(), L"Exp-Points Active");
  Ui().Choose(kSelectionList, L"All");
  EXPECT_EQ(ProposedName(), L"Exp-Points");
  Ui().Choose(kGroupList, L"Cols/Pics\\");
  Ui().Choose(kFormatList, L"Format CSV (Destinator)");
  // Slash and backslash cannot stay in a file name, so each becomes a hyphen: "Cols/Pics\" gives
  // "Cols-Pics-".
  EXPECT_EQ(ProposedName(), L"Exp-Cols-Pics-");
  Ui().Press(L"OK");
  Ui().ChooseFile(L"\\cols");
  // The extension was added to the typed name. Only b is written, since a lies in another group,
  // and its second coordinate comes before its first.
  EXPECT_EQ(Files().Read(L"\\cols.csv"), "b,b,2.000000,1.000000,,,,\n");
}

TEST_F(ExchangeScreens, TheRouteIsExportedInItsOrderWithItsWay) {
  // The route's last point is created first, so an export in the order of the points list would
  // fail. "Elsewhere" carries the export mark but is not on the route, and must stay out.
  Point* last = AddPoint(L"05) Chamrousse station", L"");
  AddPoint(L"Elsewhere", L"")->Flags.Set(ExportMark);
  View().AddToRoute(AddPoint(L"01) Grenoble gare", L""));
  View().AddToRoute(last);
  Open(RunExportRouteDialog);
  Ui().Tick(kAddWay);
  // The leading "01) " and "05) " are dropped and each name is cut to ten characters: "Grenoble
  // gare" gives "Grenoble g".
  EXPECT_EQ(ProposedName(), L"Exp-Grenoble g-Chamrousse");
  Ui().Press(L"OK");
  Ui().ChooseFile(L"\\way");
  const std::string kml = Files().Read(L"\\way.kml");
  // The pattern also fixes the order: Grenoble, Chamrousse, then the line of the way. KML writes
  // colours as alpha, blue, green, red, so FFff0000 is opaque blue.
  EXPECT_THAT(kml, testing::ContainsRegex("Grenoble.*Chamrousse.*FFff0000</color><width>5"));
  EXPECT_THAT(kml, testing::Not(HasSubstr("Elsewhere")));
  EXPECT_EQ(Ui().Depth(), 0);
}

TEST_F(ExchangeScreens, ImportDialogsSurviveStoredChoicesThatTheirListsLack) {
  // The list has two entries, so a stored choice of 3 falls back to the first.
  MainImporter.TrackDialog.FormatChoice = 3;
  MainImporter.PointsDialog = {2, ImportDescriptions};
  Open(RunImportTrackDialog);
  EXPECT_THAT(Ui().Items(import_forms::kFormatList), ElementsAre(L"Google Earth", L"Format GPX"));
  EXPECT_EQ(Ui().Text(import_forms::kFormatList), L"Google Earth");
  Ui().Press(L"Cancel");
  Open(RunImportPointsDialog);
  EXPECT_FALSE(Ui().IsEnabled(L"With description"));
  Ui().Choose(import_forms::kFormatList, L"Google Earth");
  EXPECT_TRUE(Ui().IsEnabled(L"With description"));
  // The stored flag outlives the time its box was disabled, and shows again once a format allows
  // it.
  EXPECT_TRUE(Ui().IsChecked(L"With description"));
}

TEST_F(ExchangeScreens, TheColourGoesToTheChosenLayersOrPart) {
  const auto recolour = [&](ColourWord colour, std::wstring_view layers) {
    Open(RunTrackColourDialog);
    Ui().Choose(track_colour::kLayerList, layers);
    // The colour is set directly, in place of a visit to the colour picker.
    Ui().Call([&] { ChosenColour = colour; });
    Ui().Press(L"OK");
    return Colours();
  };
  FillLayer(kLiveLayer, 4);
  FillLayer(2, 1);
  FillLayer(4, 1);
  EXPECT_EQ(recolour(1, L"Main (4 pts)"), "1111||0||0|");
  // Given backwards on purpose: points 1 and 2 are recoloured just as for (1, 2).
  SelectPart(2, 1);
  EXPECT_EQ(recolour(2, L"Main (4 pts)"), "1221||0||0|");
  // "All layers" leaves the main track alone. "All", further down, includes it and ignores the
  // selected part.
  EXPECT_EQ(recolour(3, L"All layers"), "1221||3||3|");
  EXPECT_EQ(recolour(4, L"Layer 2 (1 pts)"), "1221||4||3|");
  EXPECT_EQ(recolour(5, L"All"), "5555||5||5|");
  // The style for new points ends at the colour of the first run, not that of the last.
  EXPECT_EQ(View().Tracks.NewPointStyle, 1);
}

TEST_F(ExchangeScreens, DeletingAsksFirstAndKeepsToTheChosenLayersOrPart) {
  constexpr wchar_t kCrop[] = L"Delete track, except selected part";
  FillLayer(kLiveLayer, 8);
  FillLayer(1, 1);
  FillLayer(3, 1);
  SelectPart(1, 6);
  Open(RunDeleteTrackDialog);
  // The delete dialog's layer list answers to the id from track_colour.
  Ui().Choose(track_colour::kLayerList, L"All layers");
  EXPECT_FALSE(Ui().IsEnabled(kCrop));
  Ui().Press(L"Delete all track");
  // "No" returns to the dialog with nothing deleted, so the same button can be pressed again.
  Ui().Press(L"No");
  EXPECT_EQ(Colours(), "00000000|0||0||");
  Ui().Press(L"Delete all track");
  Ui().Press(L"Yes");
  EXPECT_EQ(Colours(), "00000000|||||");

  Open(RunDeleteTrackDialog);
  Ui().Press(kCrop);
  Ui().Press(L"Yes");
  // Points 1 to 6 are kept with both ends, so six of eight remain.
  EXPECT_EQ(Colours(), "000000|||||");
  // The part is selected anew because the crop renumbered the points. It spans four of the six,
  // yet four remain afterwards: only two are deleted.
  SelectPart(1, 4);
  Open(RunDeleteTrackDialog);
  Ui().Press(L"Delete selected part of the track");
  Ui().Press(L"Yes");
  EXPECT_EQ(Colours(), "0000|||||");
}

}  // namespace
}  // namespace wexa
