/*
 * Drives the maps list, the map dialog and the correction dialog as a user would, and checks what
 * they leave in the view's map collection. The fixture writes pairs of image and calibration files
 * and has the list import them; the tests then press buttons and compare bounds, tree lines, box
 * texts and state flags. MapsModified is cleared after the setup import, so that finding it set
 * later points to the step under test. Maps are addressed by their index in the collection, which
 * shifts when an earlier one is removed.
 */
#include <filesystem>

#include "app/main_window/go_back.h"
#include "app/screens/maps/maps_list.h"
#include "app/screens/screen_fixture.h"
#include "app/settings/folders.h"
#include "core/files/buffered_file.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/map_correction.h"
#include "resources/dialogs/map_dialog.h"
#include "resources/dialogs/maps_list.h"
#include "resources/dialogs/utm_zone.h"
#include "support/image_magick.h"
#include "support/ozi_calibration.h"

namespace wexa {
namespace {

using maps_list::kTree;
using testing::ElementsAre;

constexpr MapEdges kOnTheEquator{10, -0.005, 10.01, 0.005};  // 1113 m, at 11 m a pixel
// Easting and northing in metres, a square of 1 km. The numbers name no zone, so an import has to
// ask for one.
constexpr MapEdges kInUtm{330'000, 6'250'000, 331'000, 6'251'000};

class MapsScreens : public ScreenTest {
 protected:
  // The calibration names its image without a folder, and the 100 given to it matches the 100 by
  // 100 pixels of the image.
  void WriteMap(const std::wstring& name, const MapEdges& edges) {
    Files().Write(L"\\Maps\\" + name + L".png", image_);
    Files().Write(L"\\Maps\\" + name + L".MAP",
                  OziCalibration(Sprintf("%s.png", name), 100, edges));
  }

  // BmpPath is set first so that the folder dialog can be accepted as it opens; the text of the
  // question then shows that this folder was taken. On return the question is answered, and the
  // next dialog or box is the caller's to handle.
  void StartImport(const wchar_t* with_subfolders = L"No") {
    BmpPath = L"\\Maps";
    Ui().Press(L"Import a dir.");
    Ui().Press(L"OK");
    EXPECT_EQ(Ui().BoxText(), L"Do you also want to import subfolders of \\Maps?");
    Ui().Press(with_subfolders);
  }

  // The lock is checked before OK is pressed, while the message still waits: a collection locked
  // during that time would be held for as long as the user takes to answer.
  void ExpectBox(std::wstring_view text) {
    EXPECT_EQ(Ui().BoxText(), text);
    EXPECT_FALSE(Maps().CollectionFlags.Has(CollectionLocked));
    Ui().Press(L"OK");
  }

  // With the maps "a" and "b" of the group "Maps".
  void OpenListOnTwoMaps() {
    for (const wchar_t* name : {L"a", L"b"}) WriteMap(name, kOnTheEquator);
    Open(RunMapsListDialog);
    StartImport();
    ExpectBox(L" 2 files imported");
    StateFlags.Clear(MapsModified);
  }

  // The map's line of the maps file.
  std::string Record(int index) {
    // Runs on the UI thread because the maps belong to it. The file is closed before it is read
    // back, so that what was buffered has been written.
    return Ui().Call([&] {
      BufferedFile file;
      EXPECT_TRUE(file.Open(L"\\Temp\\record", BufferedFile::kWriteText));
      Maps().MapAt(index)->WriteRecord(file);
      EXPECT_TRUE(file.Close());
      return Files().Read(L"\\Temp\\record");
    });
  }

  void Pick(const wchar_t* map) { Ui().PickTreeEntry(kTree, {L"Maps", map}); }
  MapCollection& Maps() { return View().Maps; }
  MapBounds BoundsOf(int index) { return Maps().MapAt(index)->GetCalibration().Bounds(); }

 private:
  const std::string image_ = Convert("-size 100x100 xc:magenta png24:-");
};

TEST_F(MapsScreens, AnImportAsksForTheZoneUntilItHasOneAndSkipsWhatIsListed) {
  // The three maps share the same edges, so the bounds checked below do not depend on the order in
  // which the import meets the files.
  for (const wchar_t* name : {L"a", L"b", L"c"}) WriteMap(name, kInUtm);
  Files().Write(L"\\Maps\\broken.map", "not a calibration");
  Files().Write(L"\\Maps\\lost.map", OziCalibration("nowhere.png", 100, kOnTheEquator));
  // The link leads back to its own folder. An import with subfolders that followed it would go
  // round in it and meet the same maps again.
  std::filesystem::create_directory_symlink(".", Files().HostPath(L"\\Maps") + "/loop");
  Open(RunMapsListDialog);
  StartImport(L"Yes");
  EXPECT_FALSE(Maps().CollectionFlags.Has(CollectionLocked));
  // Cancel gives up one map and the question comes back for the next. With the zone then given,
  // two of the three maps are imported.
  Ui().Press(L"Cancel");
  EXPECT_EQ(Ui().Text(utm_zone::kZone), L"31");
  // 57 less one is 56, and the south hemisphere makes it negative, so the view ends up with zone
  // -56.
  Ui().Type(utm_zone::kZone, L"57");
  Ui().Press(L"-");
  Ui().Tick(L"South hemisphere");
  StateFlags.Clear(ConfigModified);
  Ui().Press(L"OK");
  ExpectBox(L" 2 files imported");
  EXPECT_TRUE(StateFlags.Has(ConfigModified)) << "the zone is proposed again at the next start";
  // By GeoConvert.
  EXPECT_NEAR(BoundsOf(1).South, -33.87665, 0.0003);
  // The tolerance of 0.0003 degree is some 30 m, about three pixels of these maps.
  EXPECT_NEAR(BoundsOf(1).West, 151.16191, 0.0003);

  StartImport();
  // Text that is not a zone leaves -56 in place, and the one map cancelled before is now imported
  // with it.
  Ui().Type(utm_zone::kZone, L"none");
  Ui().Press(L"OK");
  ExpectBox(L" 1 files imported");
  EXPECT_EQ(View().UtmZone, -56);

  // By now the three usable maps are listed, so another import adds nothing and must not mark the
  // maps as modified.
  StateFlags.Clear(MapsModified);
  StartImport();
  Ui().Press(L"OK");
  ExpectBox(L" 0 files imported");
  EXPECT_FALSE(StateFlags.Has(MapsModified));
}

TEST_F(MapsScreens, MapsAndGroupsAreSwitchedAndDeleted) {
  OpenListOnTwoMaps();
  Pick(L"a");
  Ui().Press(L"Unload");
  EXPECT_FALSE(Maps().MapAt(0)->IsEnabled());
  EXPECT_FALSE(Ui().IsEnabled(L"Correct"));
  EXPECT_TRUE(StateFlags.Has(MapsModified));

  Ui().PickTreeEntry(kTree, {L"Maps"});
  EXPECT_FALSE(Ui().IsEnabled(L"Update"));
  Ui().Press(L"Load");
  EXPECT_TRUE(Maps().MapAt(0)->IsEnabled());
  Ui().Press(L"Unload");
  EXPECT_FALSE(Maps().MapAt(1)->IsEnabled());

  Pick(L"a");
  Ui().Press(L"Delete");
  EXPECT_FALSE(Maps().CollectionFlags.Has(CollectionLocked));
  Ui().Press(L"Yes");
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"Maps", L"  b"));
  Ui().PickTreeEntry(kTree, {L"Maps"});
  // The count is checked before each press of Delete, so the second pass also proves that "No"
  // removed nothing.
  for (const wchar_t* answer : {L"No", L"Yes"}) {
    EXPECT_EQ(Maps().Count(), 1);
    Ui().Press(L"Delete");
    Ui().Press(answer);
  }
  EXPECT_EQ(Maps().Count(), 0);
  EXPECT_FALSE(Ui().IsEnabled(L"Delete"));
  Ui().Press(L"Back");
  EXPECT_TRUE(StateFlags.Has(ReturnToMap));

  // A visit that changes nothing must leave the flag clear, unlike the one above.
  StateFlags.Clear(ReturnToMap);
  Open(RunMapsListDialog);
  Ui().Press(L"Back");
  EXPECT_FALSE(StateFlags.Has(ReturnToMap));
}

TEST_F(MapsScreens, AnUnreadableImageLeavesTheMapAsItWas) {
  OpenListOnTwoMaps();
  Pick(L"a");
  Ui().Press(L"Update");
  // The new latitude is typed along with a file that cannot be opened. The refusal has to come
  // before anything is stored, so the map keeps its path and its north edge of 0.005.
  Ui().Type(kLatitudeField, L"1");
  Ui().Type(map_dialog::kFileField, L"\\Maps\\gone.png");
  Ui().Press(L"OK");
  ExpectBox(L"Unable to open file \\Maps\\gone.png");
  EXPECT_EQ(Maps().MapAt(0)->Path(), L"\\Maps\\a.png");
  EXPECT_NEAR(BoundsOf(0).North, 0.005, 1e-4);
  EXPECT_FALSE(StateFlags.Has(MapsModified));

  // The dialog is still open with the latitude typed before, which is why the north edge becomes 1
  // once a readable file is given.
  Ui().Type(map_dialog::kFileField, L"\\Maps\\b.png");
  Ui().Type(map_dialog::kNameField, L"renamed");
  Ui().Press(L"OK");
  EXPECT_NEAR(BoundsOf(0).North, 1, 1e-6);
  // The tree goes by name, so the renamed map now follows "b", although it is still at index 0.
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"Maps", L"  b", L"  renamed"));
}

TEST_F(MapsScreens, ARenamedMapKeepsEveryOtherStoredValue) {
  OpenListOnTwoMaps();
  Ui().Call([&] {
    const MapEditLock lock(Maps());
    RasterMap& map = *Maps().MapAt(0);
    MapSettings settings = map.Settings();
    // The shifts have more decimals than a field is expected to show, so a corner read back from
    // its text would differ in the record.
    for (LatLon& corner : settings.Corners) {
      corner.Latitude += 0.00001234567;
      corner.Longitude -= 0.00007654321;
    }
    settings.Memory = 8'278'160;  // as the last load found it
    map.Configure(settings);
  });
  std::string renamed = Record(0);
  ASSERT_THAT(renamed, testing::StartsWith("GPSBmp4|1|a|"));
  // The second field is the length of the name: 1 for "a", 7 for "renamed". The 12 characters
  // replaced are that field, the name and the tag before them; the rest of the line has to match
  // exactly.
  renamed.replace(0, 12, "GPSBmp4|7|renamed|");

  Pick(L"a");
  Ui().Press(L"Update");
  Ui().Press(L"Down Right");  // and back, through the fields
  Ui().Press(L"Up Left");
  Ui().Type(map_dialog::kNameField, L"renamed");
  Ui().Press(L"OK");
  EXPECT_EQ(Record(0), renamed);
}

TEST_F(MapsScreens, ANewMapNeedsEveryCornerAndAFile) {
  OpenListOnTwoMaps();
  Files().Write(L"\\Maps\\broken.map", "not a calibration");
  Ui().Press(L"New");
  // The corner on show is still empty, so the switch is refused and the choice goes back to "Up
  // Left".
  Ui().Press(L"Down Left");
  ExpectBox(L"Empty field");
  EXPECT_TRUE(Ui().IsChecked(L"Up Left"));
  Ui().Type(kLatitudeField, L"1");
  Ui().Type(kLongitudeField, L"2");
  // The first corner is complete now, so the refusal moves on to the next one that is empty.
  Ui().Press(L"OK");
  ExpectBox(L"Empty field");
  EXPECT_TRUE(Ui().IsChecked(L"Up Right"));

  const auto import_file = [&](const wchar_t* name) {
    Ui().Press(L"Import");
    Ui().PickTreeEntry(file_select::kTree, {L"\\", L"Maps", name});
    Ui().Press(L"OK");
  };
  import_file(L"broken.map");
  ExpectBox(L"Unable to import this file!");
  import_file(L"b.MAP");
  EXPECT_EQ(Ui().Text(map_dialog::kFileField), L"\\Maps\\b.png");
  // The import filled in the corners and the file. With the file emptied again, the missing name
  // is the one thing left to refuse, and no third map is added.
  Ui().Type(map_dialog::kFileField, L"");
  Ui().Press(L"OK");
  ExpectBox(L"No file name!");
  EXPECT_EQ(Maps().Count(), 2);

  Ui().Press(L">");
  Ui().PickTreeEntry(file_select::kTree, {L"\\", L"Maps", L"a.png"});
  Ui().Press(L"OK");
  // Choosing another image does not replace the name that came with the import.
  EXPECT_EQ(Ui().Text(map_dialog::kNameField), L"b");
  Ui().Press(L"Save and test");
  EXPECT_NEAR(BoundsOf(2).East, 10.01, 1e-4);

  // The map just saved for the test is gone when the user comes back, so the dialog has to open
  // without it, with an empty file field.
  Ui().Call([&] { Maps().RemoveEntry(2); });
  Open(GoBackDialog);
  EXPECT_EQ(Ui().Text(map_dialog::kFileField), L"");
}

TEST_F(MapsScreens, ACorrectionIsRefusedWithoutAnExtentOrAMap) {
  using namespace map_correction;
  OpenListOnTwoMaps();
  Pick(L"a");
  Ui().Press(L"Correct");
  // The step offered is the size of a pixel: 1113 m over 100 pixels, rounded to 11.
  EXPECT_EQ(Ui().Text(kStepField), L"11");
  // Opposite moves of the same step cancel out, and the summary names neither.
  Ui().Press(L"North");
  Ui().Press(L"South");
  EXPECT_EQ(Ui().Text(kSummary), L"Correct: a");
  Ui().Type(kStepField, L"600");
  for (const wchar_t* button : {L"South", L"To West", L"- Width"}) Ui().Press(button);
  EXPECT_EQ(Ui().Text(kSummary),
            L"Correct: a, -600m to Width, 600m vers le South, 600m vers l'West");
  // A second press makes it -1200 m, more than the 1113 m the map is wide, so no extent would be
  // left.
  Ui().Press(L"- Width");
  Ui().Press(L"Apply");
  ExpectBox(L"Unable to correct this map!");
  EXPECT_FALSE(StateFlags.Has(MapsModified));

  // Back at -600 m, the width is 1113 - 600 = 513 m. At the equator a degree is 111,319.5 m; the
  // 15 m allowed are a little more than a pixel.
  Ui().Press(L"+ Width");
  Ui().Press(L"Apply and test");
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_NEAR((BoundsOf(0).East - BoundsOf(0).West) * 111'319.5, 513, 15);

  // "b" now has the index that was that of "a".
  Ui().Call([&] { Maps().RemoveEntry(0); });
  Open(GoBackDialog);
  Ui().Type(kStepField, L"600");
  Ui().Press(L"North");
  // The correction was for "a". Found by index alone it would move "b", whose north edge must
  // still be 0.005.
  Ui().Press(L"Apply");
  ExpectBox(L"Unable to correct this map!");
  EXPECT_NEAR(BoundsOf(0).North, 0.005, 1e-4);
}

TEST_F(MapsScreens, TheListIsWorkedByKeysOnASmartphone) {
  UseDevice(kSmartphoneDevice);
  OpenListOnTwoMaps();
  Ui().Press(L"Back");
  Open(RunMapsListDialog);
  std::wstring visited;
  // Down chooses the group, Right opens it and leaves the choice on it, and the next keys go to
  // "a", to "b" and back to "a".
  for (const Key key : {Key::kDown, Key::kRight, Key::kDown, Key::kDown, Key::kUp}) {
    Ui().PressKey(key);
    visited += Ui().TreeSelection(kTree) + L" ";
  }
  EXPECT_EQ(visited, L"Maps Maps a b a ");
  // Right, with nothing to open, takes the chosen map along to the buttons.
  Ui().PressKey(Key::kRight);
  EXPECT_EQ(Ui().Text(Ui().FocusedId()), L"Unload");
  Ui().PressKey(Key::kEnter);
  EXPECT_FALSE(Maps().MapAt(0)->IsEnabled());
  EXPECT_TRUE(Maps().MapAt(1)->IsEnabled());
}

}  // namespace
}  // namespace wexa
