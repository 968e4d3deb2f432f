// A track file in both its forms, as the live track or another layer, and the crash journal.
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "app/storage/track_session.h"
#include "harness/fuzz_target.h"
#include "harness/session.h"

namespace wexa {
namespace {

// The first two values also serve as layer numbers for TrackLayerFile, so they must stay 0 and 1
// and the journal must come after them.
enum Place : unsigned { kLiveTrackFile, kLayerFile, kJournal, kPlaceCount };

// Both forms use one path. The file is read back at once, before the next call replaces it.
std::string SavedTrack(TrackFileForm form) {
  SaveTrackLayerFile(kLiveLayer, L"\\walk.wgt", form);
  return FuzzDevice().Read(L"\\walk.wgt");
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  Session session;
  for (int i = 0; i < 4; ++i) {
    session.Walk(1);
    // Takes the values of the fix just walked, so each of the four fixes gets its own journal
    // entry.
    const LiveFixValues fix = MainMapView->Live.Values();
    AppendToTrackJournal(
        {fix.Latitude, fix.Longitude, fix.Speed, fix.Altitude, fix.Course, fix.Signal, fix.Time});
  }
  return {WithChoice(kLiveTrackFile, SavedTrack(TrackFileForm::kText)),
          WithChoice(kLiveTrackFile, SavedTrack(TrackFileForm::kBinary)),
          WithChoice(kLayerFile, SavedTrack(TrackFileForm::kText)),
          WithChoice(kJournal, FuzzDevice().Read(TrackJournalFile()))};
}

void FuzzOne(std::string_view input) {
  Session session;
  // Every first byte leads to a place: 5 % 3 = 2 means the journal.
  const auto place = static_cast<int>(TakeChoice(input) % kPlaceCount);
  // The file has to be in place before the tracks are loaded, and after the session has emptied
  // its folders.
  FuzzDevice().Write(place == kJournal ? TrackJournalFile() : TrackLayerFile(place), input);
  LoadTracksAtStartup();
  // Points and a route are added after loading, so Use has them beside whatever track came from
  // the input.
  session.AddPointsAndRoute();
  session.Use(input);
}

}  // namespace wexa
