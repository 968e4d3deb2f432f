#include "app/receiver/fix_intake.h"

#include "app/main_window/redraw.h"
#include "app/receiver/serial_log.h"
#include "app/services.h"
#include "app/storage/track_file_lock.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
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

// The first fix of a run begins a new track when the old one ended more than two hours ago.
bool BeginsNewTrack(const MapView& view, const GpsFix& fix) {
  constexpr double kTwoHours = 1.0 / 12;
  if (view.Live.Values().HasPosition || !view.ModeFlags.Has(ModeDeleteTrackAutomatic) ||
      StateFlags.Has(JournalRestorePending)) {
    return false;
  }
  const auto last = view.LastTrackPoint();
  return last && fix.Time - last->time > kTwoHours;
}

void TakeFix(MapView& view, const GpsFix& fix) {
  if (BeginsNewTrack(view, fix)) DeleteTrackLayer(kLiveLayer);
  const TrackFileLock lock;
  view.ApplyFix(fix);
  if (view.ModeFlags.Has(ModeRecording)) AppendToTrackJournal(fix);
  view.AddLiveFix(fix);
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
  const int sentences_before = ReceiverParser.Snapshot().SentenceCount;
  ReceiverParser.Feed(chunk);
  const NmeaState receiver = ReceiverParser.Snapshot();
  const ReceiverNews news{.position_valid = receiver.NmeaFlags.Has(PositionValid),
                          .sentence_arrived = receiver.SentenceCount != sentences_before,
                          .data_changed = receiver.NmeaFlags.Has(DataChanged)};

  OfferToFixRate(receiver.ReceiverBaud);
  if (receiver.NmeaFlags.Has(DataGap)) MarkSilence(view);
  if (const auto fix = ReceiverParser.TakeNewFix()) TakeFix(view, *fix);
  if (!news.position_valid) view.Live.MarkLost();
  if (news.data_changed) RequestRedrawUnlessDragging();
  return news;
}

}  // namespace wexa
