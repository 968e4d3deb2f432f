/*
 * Follows a recorded track through exits, crashes, full disks and restarts, and counts the points
 * that come back. Fixes enter as receiver sentences, become points of the live layer and are
 * appended to a journal. Saving the layer writes the track file and empties the journal, so a
 * journal with content at start-up means that the last run did not finish. Restart replaces the
 * view and loads from the files: after SaveTracksAtExit it plays a normal start, without it a
 * crash.
 */
#include <functional>

#include "app/receiver/fix_intake.h"
#include "app/storage/track_file_name.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "app/storage/track_session.h"
#include "app/storage_fixture.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "gps/gps_fix.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "receiver/sentences.h"

namespace wexa {
namespace {

using testing::ElementsAre;

constexpr std::wstring_view kContinueQuestion = L"Do you want to continue previous track?";
constexpr std::wstring_view kRestoreQuestion =
    L"WexaVelmora did not finish properly. Would you like to restore the previous track?";
constexpr std::wstring_view kDiskFull = L"Unable to save: the disk is full!";
constexpr std::int64_t kMinute = 60'000;

class TrackStorage : public StorageTest {
 protected:
  // Each fix is five seconds and 11 m north of the last.
  void Record(int fixes) {
    for (int i = 0; i < fixes; ++i) {
      clock.Advance(5000);
      // The member itself moves on, so a later call continues north from the last fix, also after
      // a restart. At 8 km/h five seconds make 11.1 m, which agrees with the step of 1e-4 degrees.
      const SimulatedFix fix{.latitude = latitude_ += 1e-4, .longitude = 6, .speed = 8};
      ProcessGpsInput(VtgSentence(fix) + GgaSentence(fix, UtcTime()));
    }
  }

  void Restart() {
    RenewView();
    LoadTracksAtStartup();
  }

  // Looked up through MainMapView on each call, because RenewView destroys the old view; a
  // reference kept across it would dangle.
  static TrackLayer& Layer(int layer = kLiveLayer) { return MainMapView->Tracks.Layers[layer]; }
  std::string Journal() const { return device.Read(TrackJournalFile()); }

 private:
  double latitude_ = 45;
};

TEST_F(TrackStorage, AnExitKeepsEveryLayerAndTheNextStartAsksWhetherToGoOn) {
  Record(5);
  ASSERT_TRUE(SaveTrackLayerFile(kLiveLayer, L"\\walk.wgt", TrackFileForm::kText));
  LoadTrackLayer(3, L"\\walk.wgt", 8);
  // A second load adds to the layer instead of replacing it, which gives 5 + 5 points. Without a
  // style argument the new ones get style 0.
  LoadTrackLayer(3, L"\\walk.wgt");
  OptionFlags.Set(OldSavingFormat);
  SaveTracksAtExit();
  EXPECT_EQ(Journal(), "");
  EXPECT_TRUE(Read(L"WexaVelmora0.trc").starts_with("DIZEvi|Trace|Trc5|"));
  // The backup begins with the binary marker although OldSavingFormat has turned the track file
  // into text.
  EXPECT_TRUE(Read(L"WexaVelmora.bak").starts_with('\xFF'));
  EXPECT_EQ(Read(L"WexaVelmora1.trc"), "");

  Restart();
  EXPECT_THAT(boxes.Texts(), ElementsAre(kContinueQuestion));
  EXPECT_EQ(Layer().Count(), 5);
  ASSERT_EQ(Layer(3).Count(), 10);
  EXPECT_EQ(Layer(3).First()->Style, 8);
  EXPECT_EQ(Layer(3).Last()->Style, 0);
  // This is the fifth point, the last of the first load; the gap flag keeps the two loads from
  // being joined by a line.
  EXPECT_TRUE(Layer(3).First()->Next->Next->Next->Next->Flags.Has(TrackGapAfter));

  const BoxRecorder refusal(Answer::kNo);
  Restart();
  EXPECT_EQ(Layer().Count(), 0);
  EXPECT_EQ(Read(L"WexaVelmora0.trc"), "");
  // Answering No clears the live track and leaves the other layers alone.
  EXPECT_EQ(Layer(3).Count(), 10);
}

TEST_F(TrackStorage, AfterACrashTheJournalIsAddedToTheSavedTrack) {
  Record(3);
  SaveTrackLayer(kLiveLayer);
  Record(2);
  // A torn record in the middle, then what a power cut leaves at the end.
  device.Write(TrackJournalFile(), Journal() + "torn");
  Record(2);
  // Four records of 40 bytes: the four stray bytes have gone, so the later records are not shifted
  // out of step.
  EXPECT_EQ(Journal().size(), 160u);
  // 79 zero bytes make one whole record and 39 bytes of another. Neither may turn into a point, so
  // the count below stays at 3 + 2 + 2.
  device.Write(TrackJournalFile(), Journal() + std::string(79, '\0'));

  Restart();
  EXPECT_THAT(boxes.Texts(), ElementsAre(kRestoreQuestion));
  EXPECT_EQ(boxes.Boxes().at(0).safe_answer, Answer::kYes);
  ASSERT_EQ(Layer().Count(), 7);
  // Latitudes are stored as a fraction of 180 degrees. The seventh fix lies at 45 + 7 * 0.0001.
  EXPECT_NEAR(Layer().Last()->Latitude * 180, 45.0007, 1e-5);
  EXPECT_EQ(Journal(), "");

  Record(1);
  const BoxRecorder refusal(Answer::kNo);
  Restart();
  EXPECT_EQ(Layer().Count(), 0);
  EXPECT_EQ(Read(L"WexaVelmora0.trc") + Journal(), "");
}

TEST_F(TrackStorage, ACrashJustBeforeTheJournalIsEmptiedDoesNotDoubleTheTrack) {
  for (const bool as_text : {false, true}) {
    OptionFlags.Set(OldSavingFormat, as_text);
    Record(3);
    const int points = Layer().Count();
    const std::string journal = Journal();
    SaveTrackLayer(kLiveLayer);
    // Putting the journal back after the save gives the state between the two steps of saving: the
    // same fixes are in both files.
    device.Write(TrackJournalFile(), journal);
    Restart();
    EXPECT_EQ(Layer().Count(), points);

    // And the next run died too, with a fix of its own behind them in the journal.
    Record(3);
    const std::string saved_fixes = Journal();
    SaveTrackLayer(kLiveLayer);
    device.Write(TrackJournalFile(), saved_fixes);
    RenewView();
    HoldBackLiveTrack();
    // This run dies before it has loaded anything, so its fix lands behind three that the track
    // file already holds. The final load must skip those three and add the one. In the first pass
    // that is 3 points, then 3 + 3 + 1 = 7.
    Record(1);
    RenewView();
    HoldBackLiveTrack();
    LoadTracksAtStartup();
    EXPECT_EQ(Layer().Count(), points + 4);
  }
}

TEST_F(TrackStorage, AFailedSaveLosesNothingAndIsReportedWithoutTheLock) {
  Record(3);
  SaveTracksAtExit();
  const std::string backup = Read(L"WexaVelmora.bak");
  Record(4);
  std::vector<std::wstring> errors;
  SetMessageBoxStandIn([&](const MessageBox& box) {
    EXPECT_FALSE(StateFlags.Has(TrackFileBusy));
    errors.push_back(box.text);
    return Answer::kYes;
  });
  {
    const FileSizeLimit full_disk(100);
    SaveTracksAtExit();
  }
  EXPECT_THAT(errors, ElementsAre(kDiskFull, kDiskFull));
  EXPECT_EQ(Read(L"WexaVelmora.bak"), backup);
  Restart();
  // The failed save left both the old file and the journal in place, so three points come from the
  // one and four from the other.
  EXPECT_EQ(Layer().Count(), 7);
}

TEST_F(TrackStorage, AJournalThatCannotBeWrittenIsToldOnceEachTimeAndCaughtUpWith) {
  Record(2);
  const auto full_disk_for = [&](int fixes) {
    // The limit equals the present length of the journal, so not one more record fits until the
    // function returns.
    const FileSizeLimit full_disk(Journal().size());
    Record(fixes);
  };
  full_disk_for(3);
  EXPECT_THAT(boxes.Texts(), ElementsAre(testing::StartsWith(L"The disk is full")));
  EXPECT_EQ(Journal().size(), 80u);
  Record(1);
  EXPECT_EQ(Journal(), "") << "the live track was saved with the fixes that the journal missed";
  full_disk_for(2);
  EXPECT_EQ(boxes.Texts().size(), 2u);
  Restart();
  // The save after the first outage held 2 + 3 + 1 fixes. The two of the second outage were in
  // memory alone and went with the view.
  EXPECT_EQ(Layer().Count(), 6);

  Record(1);
  // With the folder missing, the message names the folder instead of the disk. The old path is
  // kept because the setting is shared and has to be put back by hand.
  const std::wstring temp_folder = std::exchange(ProgramTempFolder, L"\\Missing");
  Record(2);
  EXPECT_THAT(boxes.Texts().back(), testing::StartsWith(L"The temporary folder cannot be written"));
  ProgramTempFolder = temp_folder;
  Record(1);
}

// The journal stays open between fixes, and each fix must still land in the file that its name
// leads to when it comes, whatever became of the one before.
TEST_F(TrackStorage, EachFixIsInTheJournalThatItsNameLeadsToOnceItIsTaken) {
  const std::wstring aside = TrackJournalFile() + L".old";
  const std::string two_fixes(2 * kGpsFixRecordSize, 'x');
  const struct {
    const char* change;
    std::function<void()> make;
    // Three means that the fix was added behind two records already there; one means that it began
    // a new or emptied file.
    std::size_t records_after_a_fix;
  } changes[] = {
      {"none", [] {}, 3},
      {"moved aside", [&] { ASSERT_TRUE(RenameFile(TrackJournalFile(), aside)); }, 1},
      {"removed", [] { ASSERT_TRUE(RemoveFile(TrackJournalFile())); }, 1},
      {"replaced", [&] { ASSERT_TRUE(WriteWholeFile(TrackJournalFile(), two_fixes)); }, 3},
      {"emptied in place", [&] { device.Write(TrackJournalFile(), ""); }, 1},
  };
  for (const auto& change : changes) {
    TruncateTrackJournal();
    Record(2);
    ASSERT_EQ(Journal().size(), 2 * kGpsFixRecordSize) << "each fix is on disk as it is taken";
    change.make();
    Record(1);
    EXPECT_EQ(Journal().size(), change.records_after_a_fix * kGpsFixRecordSize) << change.change;
  }
  // The renamed file did not grow, so the fix was not written through a handle still open on it.
  EXPECT_EQ(device.Read(aside).size(), 2 * kGpsFixRecordSize);
}

TEST_F(TrackStorage, FixesThatComeWhileTheStartUpQuestionWaitsAreKept) {
  Record(2);
  const std::string killed_run = Journal();
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    device.Write(TrackJournalFile(), killed_run);
    RenewView();
    // From here until the load, fixes go to the journal and not to the live layer, which is why
    // the layer stays empty while the journal grows to 5 * 40 bytes.
    HoldBackLiveTrack();
    Record(3);
    EXPECT_EQ(Layer().Count(), 0);
    EXPECT_EQ(Journal().size(), 200u) << "behind the killed run's fixes";
    const BoxRecorder answers(answer);
    LoadTracksAtStartup();
    EXPECT_THAT(answers.Texts(), ElementsAre(kRestoreQuestion));
    // Yes joins the killed run's two fixes to the three new ones. No drops what came before this
    // start but must spare the three that arrived while the question waited.
    EXPECT_EQ(Layer().Count(), answer == Answer::kYes ? 5 : 3);
    EXPECT_EQ(Journal(), "");
  }

  SaveTracksAtExit();
  RenewView();
  // Set after RenewView because the mode belongs to the view.
  MainMapView->ModeFlags.Set(ModeDeleteTrackAutomatic);
  HoldBackLiveTrack();
  clock.Advance(130 * kMinute);
  Record(1);
  const BoxRecorder consent(Answer::kYes);
  LoadTracksAtStartup();
  // Consent to go on does not override the automatic deletion: 130 minutes exceed the two hours,
  // judged by the fix that was held back.
  EXPECT_EQ(Layer().Count(), 1) << "the first fix came over two hours after the track";
}

TEST_F(TrackStorage, WhatNoClearsAtStartUpCanBeTakenAgain) {
  const auto previous_track = [] {
    LoadTrackLayer(kLiveLayer, TrackBackupFile(), {}, TrackLoad::kReplace);
    return Layer().Count();
  };
  const BoxRecorder refusal(Answer::kNo);
  Record(3);
  SaveTrackLayer(kLiveLayer);
  Record(2);
  Restart();
  EXPECT_EQ(Layer().Count(), 0);
  EXPECT_EQ(Read(L"WexaVelmora0.trc") + Journal(), "");
  // The live track is empty by now. Saving it must not overwrite the backup, or the five points
  // would be lost for good.
  SaveTracksAtExit();
  EXPECT_EQ(previous_track(), 5) << "after a crash, and an exit with an empty track";

  // Looking at the previous track has put its five points into the live layer, so this fix makes
  // six.
  Record(1);
  SaveTracksAtExit();
  Restart();
  EXPECT_EQ(Layer().Count(), 0);
  EXPECT_EQ(previous_track(), 6) << "after a clean exit";
  EXPECT_THAT(refusal.Texts(), ElementsAre(kRestoreQuestion, kContinueQuestion));
}

TEST_F(TrackStorage, TheTrackIsClearedOnlyOnceItIsArchived) {
  Record(3);
  TraceArchivePath = L"\\Archive";
  MainMapView->ModeFlags.Set(ModeArchiveTrack);
  SaveTracksAtExit();
  EXPECT_THAT(boxes.Texts(), ElementsAre(L"Unable to open file!"));
  Restart();
  ASSERT_EQ(Layer().Count(), 3);

  CreateFolders(TraceArchivePath);
  // Restart made a new view, so the mode has to be set again.
  MainMapView->ModeFlags.Set(ModeArchiveTrack);
  SaveTracksAtExit();
  EXPECT_EQ(Read(L"WexaVelmora0.trc"), "");
  // The name carries the time of the first fix, which Record takes after moving the clock by five
  // seconds.
  LoadTrackLayer(1, L"\\Archive\\100615-120005.wgt");
  LoadTrackLayer(2, TrackBackupFile());
  EXPECT_EQ(Layer(1).Count(), 3);
  EXPECT_EQ(Layer(2).Count(), 3);
}

TEST_F(TrackStorage, OnlyTheFirstFixOfARunAfterTwoHoursBeginsANewTrack) {
  const auto points_after = [&](std::int64_t pause) {
    MainMapView->ModeFlags.Set(ModeDeleteTrackAutomatic);
    clock.Advance(pause);
    Record(1);
    return Layer().Count();
  };
  Record(2);
  // The long pause within a run marks a gap at the point before it, and the track goes on.
  EXPECT_EQ(points_after(130 * kMinute), 3) << "not the first fix";
  EXPECT_TRUE(Layer().Last()->Previous->Flags.Has(TrackGapAfter));
  EXPECT_FALSE(Layer().Last()->Flags.Has(TrackGapAfter));
  Restart();
  // Though this is the first fix after a restart and late enough, a track that came back from the
  // journal is continued.
  EXPECT_EQ(points_after(130 * kMinute), 4) << "the journal was restored";
  SaveTracksAtExit();
  Restart();
  EXPECT_EQ(points_after(110 * kMinute), 5);
  SaveTracksAtExit();
  Restart();
  EXPECT_EQ(points_after(130 * kMinute), 1);
  EXPECT_EQ(Read(L"WexaVelmora0.trc"), "");
  EXPECT_EQ(Journal().size(), 40u);
}

// As a receiver at 10 Hz sends them: 2 m apart, each its own point, and every one in the journal.
TEST_F(TrackStorage, EverySecondThatAChunkHoldsIsRecordedInOrderAsIfOneByOne) {
  const auto epochs = [](int first, int count) {
    std::string text;
    for (int i = first; i < first + count; ++i) {
      const SimulatedFix fix{.latitude = 45 + i * 2e-5 / 1.11, .longitude = 6, .speed = 72};
      // Ten epochs to the second: i = 12 gives second 1 and 200 milliseconds. At 72 km/h a tenth
      // of a second is 2 m, the distance between two latitudes above.
      CalendarTime utc{2026, 12, 29, 12, 0, i / 10, i % 10 * 100};
      text += RmcSentence(fix, utc) + VtgSentence(fix) + GgaSentence(fix, utc);
    }
    return text;
  };
  const auto points = [] {
    std::vector<double> latitudes;
    for (const TrackPoint* point = Layer().First(); point != nullptr; point = point->Next) {
      latitudes.push_back(point->Latitude);
    }
    return latitudes;
  };
  ProcessGpsInput(epochs(0, 1));
  ProcessGpsInput(epochs(1, 12));
  ProcessReceiverPause();
  ASSERT_EQ(Journal().size(), 13 * kGpsFixRecordSize);
  const std::vector<double> at_once = points();
  EXPECT_EQ(at_once.size(), 13u);
  EXPECT_TRUE(std::ranges::is_sorted(at_once));

  RenewView();
  for (int i = 0; i < 13; ++i) ProcessGpsInput(epochs(i, 1));
  ProcessReceiverPause();
  // Compared without a tolerance: how the input is cut into chunks must not change a single
  // latitude.
  EXPECT_EQ(points(), at_once);
}

TEST_F(TrackStorage, NothingIsRecordedWhileRecordingIsOff) {
  MainMapView->ModeFlags.Clear(ModeRecording);
  Record(2);
  // The position is still followed; it is just kept out of the layer and the journal.
  EXPECT_TRUE(MainMapView->Live.Values().IsCurrent);
  EXPECT_EQ(Layer().Count(), 0);
  EXPECT_EQ(Journal(), "");
}

TEST_F(TrackStorage, ATrackIsNamedAfterItsDateAndEnds) {
  const auto name = [](std::wstring_view folder = L"\\") {
    return BuildTrackFileName(Layer().Section(), folder);
  };
  const auto add_point = [](std::wstring_view text, double latitude) {
    MainMapView->MergePoint(Point(text, L"", latitude, 6), MergeMode::kAlwaysAdd);
  };
  EXPECT_EQ(name(), L"100615");
  Record(109);
  // 109 fixes have 108 steps of 11.1 m between them, which is 1.20 km. The decimal point is
  // written as a comma.
  EXPECT_EQ(name(), L"100615-1,20km");
  add_point(L"..\\St. Jean/Sud", 45);
  // Dots become commas and both kinds of slash become hyphens, so a point's text cannot lead into
  // another folder. This point lies by the start, so the length still stands for the end.
  EXPECT_EQ(name(), L"100615-,,-St, Jean-Sud-1,20km");
  add_point(L"Col", 45.011);
  // The second point lies by the last fix, at 45.0109, and its name takes the place of the length.
  EXPECT_EQ(name(), L"100615-,,-St, Jean-Sud-Col");
  // A long folder leaves less room for the name, which is cut to ten characters here.
  EXPECT_EQ(name(std::wstring(235, L'f')), L"100615-,,-");
}

}  // namespace
}  // namespace wexa
