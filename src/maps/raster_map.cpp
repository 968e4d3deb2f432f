/*
 * Keeps the settings of one map and answers questions about its place, state and pixels.
 * SetMapFlags and ApplyCorrection edit a copy of the settings and pass it to Configure, which
 * unloads the map where needed and then requests the map load task. The mutex guards the path,
 * calibration, size and image, while the state is worked out from atomic flags that the loader
 * thread also sets. Where both mutexes are needed, the loader's is taken first.
 */
#include "maps/raster_map.h"

#include <utility>

#include "core/files/paths.h"
#include "core/globals/map_task_request.h"
#include "core/lists/item_group.h"
#include "core/text/strings.h"
#include "maps/raster/cell_scan.h"
#include "maps/raster/map_image.h"

namespace wexa {
namespace {

std::wstring_view LastComponent(std::wstring_view path) {
  return path.substr(path.rfind(L'\\') + 1);
}

std::wstring GroupNameOf(std::wstring_view path) {
  const std::wstring name = CopyWide(LastComponent(StripFileName(path)), kGroupNameSize);
  return name.empty() ? L"\\" : name;
}

std::wstring DefaultNameOf(std::wstring_view path) {
  const std::wstring name = CopyWide(LastComponent(path), kNameSize);
  // Only the last dot counts, so a.b.png becomes a.b. A name without a dot stays whole, and so
  // does one whose only dot comes first, like .png.
  const std::size_t dot = name.rfind(L'.');
  return dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

RasterMap::RasterMap() = default;

RasterMap::~RasterMap() { StopLoading(); }

void RasterMap::Configure(const MapSettings& settings) {
  if (IsRemoved()) return;
  SetCorners(settings.Corners);

  const std::wstring path = CopyWide(settings.Path, kPathSize);
  const bool changed = path != Path() || settings.MapFlags.Value() != MapFlags.Value();
  // An enabled map that failed or is still waiting gets a fresh start even with unchanged
  // settings. A loaded one keeps its image through new corners or a new name, provided its size is
  // given.
  if (changed || (IsEnabled() && State() != MapState::kLoaded)) {
    SetPathAndFlags(path, settings.MapFlags);
  }
  Name = settings.Name.empty() ? DefaultNameOf(path) : CopyWide(settings.Name, kNameSize);

  if (settings.Size.IsKnown()) {
    const std::lock_guard lock(mutex_);
    SetImageSize(settings.Size);
    // Comes after SetImageSize, which resets the memory to the estimate.
    if (settings.Memory != 0) memory_ = settings.Memory;
  } else {
    ReadHeader();
  }
  UpdateMapTaskRequest(MapTaskLoad);
}

void RasterMap::SetCorners(const MapCorners& corners) {
  const std::lock_guard lock(mutex_);
  calibration_ = Calibration(corners);
  calibration_.ComputeScale(size_.Width, size_.Height);
  rated_position_.reset();
}

void RasterMap::SetImageSize(MapImageSize size) {
  size_ = size;
  memory_ = size.Estimate();
  calibration_.ComputeScale(size.Width, size.Height);
  rated_position_.reset();
}

void RasterMap::SetPathAndFlags(const std::wstring& path, Flags<MapFlag> flags) {
  const std::lock_guard loader_lock(loader_mutex_);
  // Done before the lock below: the loader takes that mutex itself, so joining it with the mutex
  // held could deadlock.
  StopLoading();
  {
    const std::lock_guard lock(mutex_);
    path_ = path;
  }
  // A tile's group is its source.
  if (!IsInternetTile()) GroupName = GroupNameOf(path);
  // Must precede FreeImage, which marks the map as pending only if it is now enabled.
  MapFlags.Assign(flags.Value());
  MapLoadFlags.Clear(MapLoadFailed);
  MapLoadFlags.Clear(MapUnreadable);
  MapLoadFlags.Clear(MapTooBigTold);
  FreeImage();
}

void RasterMap::SetMapFlags(Flags<MapFlag> flags) {
  MapSettings settings = Settings();
  settings.MapFlags = flags;
  Configure(settings);
}

void RasterMap::SetEnabled(bool enabled) {
  Flags<MapFlag> flags = Settings().MapFlags;
  flags.Set(MapEnabled, enabled);
  SetMapFlags(flags);
}

void RasterMap::ApplyCorrection(LatLon centre, LatLon shift, double factor, bool enable) {
  MapSettings settings = Settings();
  for (auto& [latitude, longitude] : settings.Corners) {
    // With a centre of 50, a factor of 2 and a shift of 0.1, a corner at 51 moves to 52.1.
    latitude = (latitude - centre.Latitude) * factor + centre.Latitude + shift.Latitude;
    longitude = (longitude - centre.Longitude) * factor + centre.Longitude + shift.Longitude;
  }
  if (enable) settings.MapFlags.Set(MapEnabled);
  Configure(settings);
}

OziResult RasterMap::ImportOziMap(std::wstring_view path, int utm_zone) {
  // Cleared first, so that Unload does not leave the map pending.
  MapFlags.Assign(0);
  Unload();
  const OziMap imported = ReadOziFile(path, utm_zone);
  if (imported.result != OziResult::kCalibrated) return imported.result;

  Name = CopyWide(imported.title, kNameSize);
  SetCorners(imported.corners);
  const std::lock_guard lock(mutex_);
  path_ = CopyWide(imported.image_path, kPathSize);
  return OziResult::kCalibrated;
}

void RasterMap::MarkRemoved() {
  MapLoadFlags.Set(MapRemoved);
  MapFlags.Clear(MapEnabled);
}

MapSettings RasterMap::Settings() const {
  const std::lock_guard lock(mutex_);
  MapSettings settings{Name, path_, calibration_.Corners(), size_, memory_};
  settings.MapFlags.Assign(MapFlags.Value());
  return settings;
}

std::wstring RasterMap::Path() const {
  const std::lock_guard lock(mutex_);
  return path_;
}

MapImageSize RasterMap::Size() const {
  const std::lock_guard lock(mutex_);
  return size_;
}

Calibration RasterMap::GetCalibration() const {
  const std::lock_guard lock(mutex_);
  return calibration_;
}

MapState RasterMap::State() const {
  Flags<MapLoadFlag> flags;
  // One copy of the flags answers every test, so the loader cannot change them halfway. The order
  // matters: a loading map is pending too, and would otherwise show as such.
  flags.Assign(MapLoadFlags.Value());
  if (flags.Has(MapRemoved)) return MapState::kRemoved;
  if (flags.Has(MapLoading)) return MapState::kLoading;
  if (flags.Has(MapLoadPending)) {
    return flags.Has(MapOutOfMemory) ? MapState::kOutOfMemory : MapState::kPending;
  }
  if (!IsEnabled()) return MapState::kDisabled;
  return flags.Has(MapLoaded) ? MapState::kLoaded : MapState::kNotLoaded;
}

bool RasterMap::PollState() {
  const MapState state = State();
  // The first call reports a change, since the empty optional differs from any state.
  return std::exchange(reported_state_, state) != state;
}

int RasterMap::GetImageIndex(std::uint32_t /*image_mode*/) const {
  return static_cast<int>(State());
}

void RasterMap::UpdateGroupImage(std::uint32_t /*image_mode*/, ItemGroup& group) const {
  int image = group.GetGroupImage() == 0 ? kGroupLoaded : group.GetGroupImage();
  const MapState state = State();
  if (state == MapState::kNotLoaded) image = kGroupNotLoaded;
  if (state == MapState::kLoading) image = kGroupLoading;
  // A disabled map shows only while nothing else has marked the group, whereas a map that is
  // loading or not loaded replaces what was there.
  if (state == MapState::kDisabled && image == kGroupLoaded) image = kGroupDisabled;
  group.SetGroupImage(image);
}

std::optional<float> RasterMap::ResolutionAt(LatLon position) const {
  const std::lock_guard lock(mutex_);
  if (!calibration_.Contains(position)) return std::nullopt;
  return calibration_.ResolutionAcross();
}

MapDistance RasterMap::DistanceTo(LatLon position, float cos_latitude) {
  const std::lock_guard lock(mutex_);
  // Compares with the position the distance was computed for, not with the last one asked about,
  // so many small steps add up to a new computation.
  if (!rated_position_ || !calibration_.WithinOnePixel(position, *rated_position_, cos_latitude)) {
    rated_position_ = position;
    distance_ = calibration_.DistanceTo(position);
  }
  return distance_;
}

float RasterMap::RateResolution(float view_scale) {
  const std::lock_guard lock(mutex_);
  return SortKey1 = calibration_.RateResolution(view_scale);
}

void RasterMap::Render(const MeshCell& cell, const ScreenBuffer& screen, int& empty_pixel_count) {
  const std::lock_guard lock(mutex_);
  // The loader puts the image in place shortly before it updates the flags, so both are tested.
  if (!image_ || State() != MapState::kLoaded) return;
  const auto footprint = PlaceCell(cell, calibration_, image_->Size());
  if (!footprint) return;

  TileAge = 1;
  const int filled = FillPixels(*image_, *footprint, cell, screen, empty_pixel_count);
  if (filled > 0) MapLoadFlags.Set(MapDrewPixels);
  empty_pixel_count -= filled;
}

}  // namespace wexa
