/*
 * Damages the program's text data files in many ways and checks that a run neither loads a broken
 * line nor loses its bytes. The fixture lets the program itself save a full set of files and keeps
 * a copy of each in whole_. A test then writes a damaged version, calls Run for a start and an
 * exit, and looks at what was loaded, what was written back and what was set aside under a name
 * with .unread in it.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/settings/folders.h"
#include "app/storage/program_data.h"
#include "app/storage/shell_records.h"
#include "app/storage/track_files.h"
#include "app/storage/track_session.h"
#include "app/storage_fixture.h"
#include "core/globals/options.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "mapview/statistics/tile_counters.h"
#include "platform/system/file_system.h"
#include "support/dice.h"
#include "support/image_magick.h"
#include "support/text_lines.h"
#include "tiles/tile_cache.h"

namespace wexa {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The fixture keeps whole copies of these and no others, so Whole throws for a name that is not in
// this list.
constexpr std::wstring_view kTextFiles[] = {
    L"WexaVelmora.ini", L"WexaVelmora.wgm",  L"WexaVelmora.net",  L"WexaVelmora.wgn",
    L"WexaVelmora.wgp", L"WexaVelmora0.trc", L"WexaVelmora1.trc",
};

std::string Narrow(std::wstring_view name) { return WideToNarrow(name); }

// Four points, each 0.0001 further north and 0.0001 later than the one before. A test that spoils
// one line therefore expects three points.
std::string TrackLines(double first_time) {
  std::string lines;
  for (int i = 0; i < 4; ++i) {
    lines +=
        Sprintf("DIZEvi|Trace|Trc5|6.000000000000|%.12Lf|8.00|400.00|90|35.0|1|0|0|%0.6Lf|60|\n",
                45.0001 + i * 1e-4, first_time + i * 1e-4);
  }
  return lines;
}

// A device whose every data file is in text form, as the program wrote it at its last exit.
class DamagedFiles : public StorageTest {
 protected:
  // Lays out hand-written files, loads them, adds three points and saves everything.
  // OldSavingFormat has to be set before Exit, and whole_ is read after it, so that the copies are
  // the program's own output in text form.
  DamagedFiles() {
    Write(L"WexaVelmora.wgm",
          "DIZEvi|Bmp|GPSBmp4|5|Velma|15|\\Maps\\velma.png|0|45.00000000|6.00000000|"
          "45.00000000|6.10000000|44.90000000|6.10000000|44.90000000|6.00000000|100|80|3|0|\n");
    device.Write(L"\\Maps\\velma.png", Convert("-size 100x80 xc:magenta png24:-"));
    Write(L"WexaVelmora.net",
          "NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\nNetBmp|0|0|3|4|100|5|1|9500.250000|\n");
    device.Write(TileCachePath({0, 0, 3, 4}), Convert("-size 256x256 xc:red jpg:-"));
    Write(L"WexaVelmora0.trc", TrackLines(9500.5));
    Write(L"WexaVelmora1.trc", TrackLines(9400.25));
    LoadStartupData();
    LoadTracksAtStartup();
    OptionFlags.Set(OldSavingFormat);
    RecordsFolder = L"\\My Documents\\Voice memos";
    for (const auto name : {L"Col", L"Lac", L"Refuge"}) {
      // The three points share the latitude 45.25, by which later tests tell an intact point from
      // a misread one.
      Point point(name, L"Walk", 45.25, 6.5 + MainMapView->Points.PointsList.Count() / 100.0);
      MainMapView->AddToRoute(MainMapView->MergePoint(point, MergeMode::kAlwaysAdd));
    }
    Exit();
    for (const auto name : kTextFiles) whole_[std::wstring(name)] = Read(name);
  }

  ~DamagedFiles() override { ResetShellSettings(); }

  static void Exit() {
    SaveModifiedData(SaveScope::kEverything);
    SaveTracksAtExit();
  }

  // The next run, from its start to its exit.
  void Run() {
    // Follows the order of a program start. Exit then writes the files anew, so a test must write
    // its damage again before another Run.
    RenewView();
    LoadStartupData();
    LoadTracksAtStartup();
    Exit();
  }

  std::vector<std::wstring> SetAside() const {
    std::vector<std::wstring> names;
    for (const auto& entry : ListFolder(MainMapView->ProgramFolder)) {
      if (entry.name.find(L".unread") != std::wstring::npos) names.push_back(entry.name);
    }
    return names;
  }

  std::string Whole(std::wstring_view name) const { return whole_.at(std::wstring(name)); }

  // The fixture has one map that is no internet tile, so false means that its line was not taken.
  static bool HasScannedMap() {
    return std::ranges::any_of(MainMapView->Maps.AllMaps(),
                               [](const auto& map) { return !map->IsInternetTile(); });
  }

  static TrackLayer& Layer(int layer) { return MainMapView->Tracks.Layers[layer]; }

 private:
  std::map<std::wstring, std::string> whole_;
};

// The undamaged case, on which the others rest. The checks before Run make sure that the fixture's
// items did reach the files, since two empty files would compare as equal too.
TEST_F(DamagedFiles, WhatTheProgramWritesReadsAsWholeAndComesBackTheSame) {
  EXPECT_TRUE(Whole(L"WexaVelmora.wgp").starts_with("GPSCoord|"));
  EXPECT_THAT(Whole(L"WexaVelmora.wgm"), HasSubstr("|Velma|"));
  EXPECT_TRUE(HasScannedMap());
  EXPECT_THAT(Whole(L"WexaVelmora.wgn"), HasSubstr("|Refuge|"));
  EXPECT_THAT(Whole(L"WexaVelmora.net"), HasSubstr("\nNetBmp|0|0|3|4|"));
  EXPECT_THAT(Whole(L"WexaVelmora.ini"), HasSubstr("RecorderPath|\\My Documents\\Voice memos|"));
  Run();
  EXPECT_THAT(SetAside(), IsEmpty());
  for (const auto name : kTextFiles) {
    EXPECT_EQ(TextLines(Read(name)), TextLines(Whole(name))) << Narrow(name);
  }
  EXPECT_THAT(boxes.Texts(), Each(StartsWith(L"Do you want to continue")));
}

struct Damage {
  std::wstring_view file;
  std::string (*damage)(std::string whole);
};

// Takes the newline and the four characters before it, so the last line lacks its end.
std::string CutInsideLastLine(std::string whole) { return whole.substr(0, whole.size() - 5); }
std::string CutAt100(std::string whole) { return whole.substr(0, 100); }
std::string CutAt400(std::string whole) { return whole.substr(0, 400); }
std::string GarbageAfterFirstLine(std::string whole) {
  return whole.insert(whole.find('\n') + 1, "\x93x7|q\n");
}
// Six characters from offset 30 on make way for five, among them a field separator and a control
// character.
std::string GarbageInside(std::string whole) { return whole.replace(30, 6, "9x\x01|y"); }

TEST_F(DamagedFiles, ALineThatCannotBeReadKeepsTheFileAside) {
  constexpr Damage kDamages[] = {
      {L"WexaVelmora0.trc", CutInsideLastLine},
      {L"WexaVelmora.wgp", CutInsideLastLine},
      {L"WexaVelmora.wgm", CutAt100},
      {L"WexaVelmora.ini", CutAt400},
      {L"WexaVelmora.net", GarbageAfterFirstLine},
      {L"WexaVelmora.wgn", GarbageInside},
      {L"WexaVelmora.ini", GarbageInside},
      {L"WexaVelmora1.trc", GarbageInside},
  };
  for (const auto& [file, damage] : kDamages) {
    const std::string damaged = damage(Whole(file));
    Write(file, damaged);
    Run();
    const std::wstring aside = std::wstring(file) + L".unread1";
    EXPECT_EQ(Read(aside), damaged) << Narrow(file);
    // The ini file comes twice in the list, so the name with .unread1 has to be free again for the
    // next turn.
    RemoveFile(ProgramFile(aside));
    Write(file, Whole(file));
  }
}

// What the cut line held is not taken for a shorter number, nor written back.
TEST_F(DamagedFiles, ACutLineBringsNothing) {
  Write(L"WexaVelmora0.trc", CutInsideLastLine(Whole(L"WexaVelmora0.trc")));
  Write(L"WexaVelmora.wgp", CutInsideLastLine(Whole(L"WexaVelmora.wgp")));
  Write(L"WexaVelmora.wgm", CutAt100(Whole(L"WexaVelmora.wgm")));
  Write(L"WexaVelmora.ini", CutAt400(Whole(L"WexaVelmora.ini")));
  Run();
  EXPECT_EQ(Layer(kLiveLayer).Count(), 3);
  for (const TrackPoint* point = Layer(kLiveLayer).First(); point; point = point->Next) {
    EXPECT_GT(point->Time, 9500);
  }
  for (const Point* point : MainMapView->Points.PointsList) {
    EXPECT_TRUE(point == MainMapView->Points.Gps || point->Latitude == 45.25) << point->Latitude;
  }
  EXPECT_FALSE(HasScannedMap());
  // The only scanned map was on the line that was cut, so the file is saved empty.
  EXPECT_EQ(Read(L"WexaVelmora.wgm"), "");
  EXPECT_EQ(RecordsFolder, L"\\My Documents\\WexaGPSRecords");
  EXPECT_THAT(Read(L"WexaVelmora.ini"), HasSubstr("RecorderPath|\\My Documents\\WexaGPSRecords|"));
}

// A damaged line adds no item, as a damaged binary record adds none.
TEST_F(DamagedFiles, AGarbledFieldBringsNothing) {
  // Overwrites the first character of the first match, so that 45.25 becomes x5.25. The field must
  // occur in the file, as replace throws when find returns npos.
  const auto garble = [&](std::wstring_view file, std::string_view field) {
    std::string text = Whole(file);
    text.replace(text.find(field), 1, "x");
    Write(file, text);
  };
  garble(L"WexaVelmora1.trc", "45.0001");
  garble(L"WexaVelmora.wgm", "45.0000");
  garble(L"WexaVelmora.wgp", "45.25");
  garble(L"WexaVelmora.net", "100|5|1|");
  Run();
  EXPECT_EQ(Layer(1).Count(), 3);
  for (const TrackPoint* point = Layer(1).First(); point; point = point->Next) {
    EXPECT_GT(point->Latitude, 45);
  }
  EXPECT_FALSE(HasScannedMap());
  // The tile's file brings it back, with nothing of the garbled line.
  ASSERT_EQ(MainMapView->Maps.AllMaps().size(), 1u);
  EXPECT_TRUE(MainMapView->Maps.AllMaps()[0]->IsInternetTile());
  // The count equals the size of one file, so the tile was counted once, and from its file.
  EXPECT_EQ(NetCachedBytes, std::ssize(device.Read(TileCachePath({0, 0, 3, 4}))));
  for (const Point* point : MainMapView->Points.PointsList) {
    EXPECT_TRUE(point == MainMapView->Points.Gps || point->Latitude == 45.25) << point->Latitude;
  }
}

TEST_F(DamagedFiles, ASavedTrackThatWasCutLoadsWhatItCanAndSaysSo) {
  const std::string cut = CutInsideLastLine(Whole(L"WexaVelmora1.trc"));
  device.Write(L"\\walk.wgt", cut);
  EXPECT_EQ(LoadTrackLayer(3, L"\\walk.wgt"), ReadOutcome::kPartial);
  EXPECT_EQ(Layer(3).Count(), 3);
  EXPECT_EQ(device.Read(L"\\walk.wgt"), cut);
  device.Write(L"\\walk.wgt", Whole(L"WexaVelmora1.trc"));
  EXPECT_EQ(LoadTrackLayer(3, L"\\walk.wgt", std::nullopt, TrackLoad::kReplace),
            ReadOutcome::kWhole);
}

// A cut between two lines cannot be told from a shorter file, but what is left of it is kept.
MATCHER_P(HoldsEvery, lines, "holds every line of the file") {
  // The algorithm needs sorted ranges, which multisets are, and it counts repeats: a line that
  // occurs twice must be held twice.
  return std::ranges::includes(arg, lines);
}

// Whatever befell a file, its bytes are still there after the next run, under its own name or
// set aside. An empty file held nothing.
TEST_F(DamagedFiles, NoFaultOfAFileLosesWhatItHeld) {
  // The seed is fixed, so the faults are the same each time the test runs.
  Dice dice(15);
  const auto random_bytes = [&](std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(dice.Below(256));
    return bytes;
  };
  for (const auto file : kTextFiles) {
    const std::string whole = Whole(file);
    std::vector<std::string> faults;
    for (int i = 0; i < 6; ++i) {
      faults.push_back(whole.substr(0, dice.Between(1, static_cast<int>(whole.size()) - 1)));
    }
    for (int i = 0; i < 3; ++i) {
      std::string garbled = whole;
      // Staying 16 below the size keeps the replaced bytes inside the file, so its length does not
      // change.
      const int at = dice.Below(static_cast<int>(whole.size()) - 16);
      faults.push_back(garbled.replace(at, 16, random_bytes(16)));
    }
    faults.push_back(random_bytes(whole.size()));
    faults.push_back("");
    for (const std::string& fault : faults) {
      Write(file, fault);
      Run();
      // The file under its own name comes first, then each copy set aside. One of them alone must
      // hold all the lines. The copies are removed so that they cannot answer for the next fault.
      std::vector<std::multiset<std::string>> kept = {TextLines(Read(file))};
      for (const auto& name : SetAside()) {
        kept.push_back(TextLines(Read(name)));
        RemoveFile(ProgramFile(name));
      }
      if (!fault.empty()) {
        EXPECT_THAT(kept, Contains(HoldsEvery(TextLines(fault))))
            << Narrow(file) << " as " << testing::PrintToString(fault);
      }
      Write(file, whole);
    }

    // Last, a folder stands where the file should be, and is expected to be moved aside with what
    // is inside it. The file goes first, as both cannot have the same name.
    RemoveFile(ProgramFile(file));
    Write(std::wstring(file) + L"\\inside", "kept");
    Run();
    EXPECT_EQ(Read(std::wstring(file) + L".unread1\\inside"), "kept") << Narrow(file);
    RemoveFolderTree(ProgramFile(std::wstring(file) + L".unread1"));
    Write(file, whole);
  }
}

}  // namespace
}  // namespace wexa
