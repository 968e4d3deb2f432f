/*
 * Brings map images into memory, each on a loader thread of its map, and takes them out again.
 * StartLoading ends an earlier load, frees the image and starts the thread. That thread waits in
 * LoaderTurn until no other map is loading, reads the file and puts the finished image in place
 * under the mutex. Failures end in ReportFailure, which tells the user or asks whether unreadable
 * maps should go. The loader must never call StopLoading, since that joins it.
 */
#include <condition_variable>

#include "core/globals/map_task_request.h"
#include "core/text/format.h"
#include "maps/image/image_reader.h"
#include "maps/raster/map_image.h"
#include "maps/raster_map.h"
#include "platform/system/process.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

constexpr wchar_t kErrorCaption[] = L"Error!";

// Maps load one after the other. A loader that is still waiting for its turn can be stopped.
class LoaderTurn {
 public:
  explicit LoaderTurn(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait returns whether the turn was free, also after a stop. If it was not, the assignment
    // below changes nothing, because the loader that has the turn has already set the flag.
    granted_ = freed_.wait(lock, stop, [] { return !taken_; });
    taken_ = true;
  }

  ~LoaderTurn() {
    // A loader stopped while waiting must not give away the turn of another.
    if (!granted_) return;
    const std::lock_guard lock(mutex_);
    taken_ = false;
    freed_.notify_all();
  }

  bool Granted() const { return granted_; }

 private:
  static inline std::mutex mutex_;
  static inline std::condition_variable_any freed_;
  static inline bool taken_ = false;

  bool granted_ = false;
};

// Nobody waits for the answer: the next ranking acts on it.
void AskOnceToRemoveUnreadableMaps() {
  static std::mutex asking;
  // Makes the test and the set one step, so two maps failing at the same time raise one question.
  const std::lock_guard lock(asking);
  if (MapLoadPromptFlags.Has(RemoveQuestionAsked)) return;
  MapLoadPromptFlags.Set(RemoveQuestionAsked);
  PostMessageBox({L"Unable to load some maps! Do you want to remove these maps", kErrorCaption,
                  BoxIcon::kWarning, BoxButtons::kYesNo},
                 [](Answer answer) {
                   if (answer != Answer::kYes) return;
                   MapLoadPromptFlags.Set(RemoveQuestionAccepted);
                   UpdateMapTaskRequest(MapTaskLoad);
                 });
}

// True when this was the first shortage since the budget was last adapted.
bool MarkOutOfMemory() {
  std::int64_t unmarked = kNoOutOfMemoryMark;
  // The exchange succeeds only while no mark is set. The image that failed has already taken its
  // estimate off the total, so it is not part of the mark.
  return MapOutOfMemoryMark.compare_exchange_strong(unmarked, MapImageBytes);
}

}  // namespace

void RasterMap::StartLoading() {
  const std::lock_guard lock(loader_mutex_);
  if (!IsEnabled()) return;
  StopLoading();
  FreeImage();
  // Set before the thread starts, because the thread clears it at its end; set afterwards, it
  // could stay on for good.
  MapLoadFlags.Set(MapLoading);
  loader_ = std::jthread([this](const std::stop_token& stop) { MapLoaderThreadProc(stop); });
}

void RasterMap::Unload() {
  const std::lock_guard lock(loader_mutex_);
  StopLoading();
  FreeImage();
}

void RasterMap::SetColourMode(MapColourMode mode) {
  if (colour_mode_.exchange(mode) != mode) Unload();
}

bool RasterMap::HoldsImage() const {
  return MapLoadFlags.Has(MapLoaded) || MapLoadFlags.Has(MapLoading);
}

void RasterMap::RemoveIfUnreadable() {
  if (IsRemoved() || !MapLoadFlags.Has(MapUnreadable)) return;
  if (!MapLoadPromptFlags.Has(RemoveQuestionAccepted)) return;
  if (IsInternetTile()) MapLoadFlags.Set(EvictTile);
  MarkRemoved();
}

void RasterMap::ReportShortage(bool tell) {
  if (!MapLoadFlags.Has(MapLoadPending)) return;
  MapLoadFlags.Set(MapOutOfMemory);
  if (!tell || MapLoadFlags.Has(MapTooBigTold)) return;
  MapLoadFlags.Set(MapTooBigTold);
  ShowMessageBox(
      {Sprintf(FailureFormat(LoadResult::kOutOfMemory), Path()), kErrorCaption, BoxIcon::kWarning});
}

void RasterMap::StopLoading() {
  // A thread that has finished but was not joined is still joinable, and is joined here as well.
  if (!loader_.joinable()) return;
  loader_.request_stop();
  loader_.join();
}

void RasterMap::FreeImage() {
  MapLoadFlags.Clear(MapOutOfMemory);
  MapLoadFlags.Set(MapLoadPending, IsEnabled());
  MapLoadFlags.Clear(MapLoaded);
  const std::lock_guard lock(mutex_);
  image_.reset();
}

void RasterMap::ReadHeader() {
  Unload();
  if (!IsEnabled()) return;
  const LoadResult result = OpenImage(MakeImageReader(Path()).get());
  if (result != LoadResult::kDone) ReportFailure(result);
}

void RasterMap::MapLoaderThreadProc(const std::stop_token& stop) {
  LowerThreadPriority();
  const LoadResult result = ReadImage(stop);
  if (result == LoadResult::kDone) {
    MapLoadFlags.Set(MapLoaded);
    MapLoadFlags.Clear(MapLoadPending);
    ++LoadsDone;
  } else if (result != LoadResult::kStopped) {
    ReportFailure(result);
  }
  // Cleared after the other flags: until then State() reports kLoading and not a half-made change.
  // The turn was given up when ReadImage returned, so reporting a failure holds no other loader
  // back.
  MapLoadFlags.Clear(MapLoading);
  UpdateMapTaskRequest(MapTaskLoad);
}

RasterMap::LoadResult RasterMap::OpenImage(ImageReader* reader) {
  const ImageOpenResult opened = reader ? reader->OpenRead(Path()) : ImageOpenResult::kCannotOpen;
  if (opened == ImageOpenResult::kCannotOpen) return LoadResult::kCannotOpen;
  if (opened == ImageOpenResult::kUnsupported) return LoadResult::kUnsupported;

  const MapImageSize size = MapImage::SizeFor(*reader);
  const std::lock_guard lock(mutex_);
  // An unchanged size keeps the memory measured at the last load, which SetImageSize would replace
  // with the estimate.
  if (size != size_) SetImageSize(size);
  return LoadResult::kDone;
}

RasterMap::LoadResult RasterMap::ReadImage(const std::stop_token& stop) {
  const LoaderTurn turn(stop);
  // A free turn is granted even after a stop, so the token is tested as well.
  if (!turn.Granted() || stop.stop_requested()) return LoadResult::kStopped;

  const auto reader = MakeImageReader(Path());
  const LoadResult opened = OpenImage(reader.get());
  if (opened != LoadResult::kDone) return opened;

  auto image = MapImage::AllocateImage(MapImage::SizeFor(*reader));
  if (!image) return LoadResult::kOutOfMemory;
  if (!image->ReadRows(*reader, colour_mode_, stop)) {
    return stop.stop_requested() ? LoadResult::kStopped : LoadResult::kDamaged;
  }

  // The rows were read without the mutex, so questions about the settings did not have to wait.
  // Only a complete image gets here, and its real byte count replaces the estimate.
  const std::lock_guard lock(mutex_);
  memory_ = image->ByteCount();
  image_ = std::move(image);
  return LoadResult::kDone;
}

void RasterMap::ReportFailure(LoadResult result) {
  const bool reported_before = MapLoadFlags.Has(MapLoadFailed);
  MapLoadFlags.Set(MapLoadFailed);
  MapLoadFlags.Clear(MapLoadPending);
  MapLoadFlags.Set(MapOutOfMemory, result == LoadResult::kOutOfMemory);
  if (reported_before) return;

  const bool unreadable = result == LoadResult::kCannotOpen || result == LoadResult::kUnsupported;
  if (unreadable && !MapLoadPromptFlags.Has(PlainLoadErrors)) {
    MapLoadFlags.Set(MapUnreadable);
    AskOnceToRemoveUnreadableMaps();
    // The user may have agreed earlier, when another map failed; then this one goes at once.
    RemoveIfUnreadable();
    return;
  }

  std::wstring message = Sprintf(FailureFormat(result), Path());
  if (result == LoadResult::kOutOfMemory && MarkOutOfMemory()) {
    message += L"Glogal parameters will be adapted.";
  }
  ShowMessageBox({message, kErrorCaption, BoxIcon::kWarning});
}

std::wstring_view RasterMap::FailureFormat(LoadResult result) {
  switch (result) {
    case LoadResult::kCannotOpen: return L"Unable to open file %s";
    case LoadResult::kUnsupported: return L"Unsupported format in %s";
    case LoadResult::kOutOfMemory: return L"Not enought memoiry to load %s";
    default: return L"Error during loading of %s";
  }
}

}  // namespace wexa
