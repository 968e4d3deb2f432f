/*
 * Takes the receiver's text from the port to the track. ProcessGpsInput logs and parses a chunk,
 * then passes each new fix through TakeFix; ProcessReceiverPause does so for fixes that a pause
 * completes. The track-file lock is taken anew for each fix and gap, so other work on the track
 * files can come in between two fixes.
 */
#include "app/receiver/fix_intake.h"

#include "app/main_window/redraw.h"
#include "app/receiver/journal_watch.h"
#include "app/receiver/serial_log.h"
#include "app/services.h"
#include "app/storage/track_file_lock.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "app/storage/track_session.h"
#include "core/globals/state_flags.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

// Recording goes on while the question waits for its answer.
void OfferToFixRate(int reported_baud) {
  if (reported_baud == 0 || reported_baud == ReceiverPort.CommandRate() ||
      ReceiverPort.GpsPortFlags.Has(RateQuestionAsked)) {
    return;
  }
  ReceiverPort.GpsPortFlags.Set(RateQuestionAsked);
  PostMessageBox({L"The GPS configuration seems to be wrong. Do you want to fix it?",
                  L"Confirmation!", BoxIcon::kQuestion, BoxButtons::kYesNo},
                 [index = FindBaudRateIndex(reported_baud)](Answer answer) {
                   if (answer == Answer::kYes && index) ReceiverPort.CommandRateIndex = *index;
                 });
}

void TakeFix(MapView& view, const GpsFix& fix) {
  const TrackFileLock lock;
  // Until the start-up questions are answered, the journal alone keeps the fixes.
  const bool held = StateFlags2.Has(LiveTrackHeld);
  // Decided before the fix is added, so that a new track begins with this fix.
  if (!held && !view.Live.Values().HasPosition && BeginsNewTrack(fix)) {
    StartNewLiveTrack();
  }
  view.ApplyFix(fix);
  const bool recording = view.ModeFlags.Has(ModeRecording);
  const WriteResult journal = recording ? AppendToTrackJournal(fix) : WriteResult::kWritten;
  if (!held) view.AddLiveFix(fix);
  // Comes after AddLiveFix: the first success after failures saves the live track, which must hold
  // this fix too. Without recording there was no append to judge.
  if (recording) WatchJournal(journal);
}

bool TakeNewFixes(MapView& view) {
  const std::vector<GpsFix> fixes = ReceiverParser.TakeNewFixes();
  for (const GpsFix& fix : fixes) TakeFix(view, fix);
  return !fixes.empty();
}

// The gap lies before any fix that ends the silence.
void MarkSilence(MapView& view) {
  const TrackFileLock lock;
  view.MarkTrackGap(kLiveLayer);
}

}  // namespace

ReceiverNews ProcessGpsInput(std::string_view chunk) {
  MapView& view = *MainMapView;
  AppendToSerialLog(chunk);
  // Taken before Feed, so that a changed count shows that this chunk completed a sentence.
  const int sentences_before = ReceiverParser.Snapshot().SentenceCount;
  ReceiverParser.Feed(chunk);
  const NmeaState receiver = ReceiverParser.Snapshot();
  const ReceiverNews news{.position_valid = receiver.NmeaFlags.Has(PositionValid),
                          .sentence_arrived = receiver.SentenceCount != sentences_before,
                          .data_changed = receiver.NmeaFlags.Has(DataChanged)};

  OfferToFixRate(receiver.ReceiverBaud);
  if (receiver.NmeaFlags.Has(DataGap)) MarkSilence(view);
  TakeNewFixes(view);
  // Comes after the fixes, so that a chunk that brings a fix but ends without a valid position
  // still leaves the live values marked as lost.
  if (!news.position_valid) view.Live.MarkLost();
  if (news.data_changed) {
    RequestViewUpdate();
    RequestRedrawUnlessDragging();
  }
  return news;
}

void ProcessReceiverPause() {
  ReceiverParser.ReceiverPaused();
  if (TakeNewFixes(*MainMapView)) RequestRedrawUnlessDragging();
}

}  // namespace wexa
