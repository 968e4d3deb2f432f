#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "core/flags.h"
#include "core/lists/list_item.h"
#include "core/records/line_read.h"
#include "maps/calibration/calibration.h"
#include "maps/calibration/ozi_file.h"
#include "maps/raster/map_memory.h"
#include "maps/raster/mesh_cell.h"

namespace wexa {

class BufferedFile;
class ImageReader;
class MapImage;

// Stored in the maps file.
enum MapFlag : std::uint32_t {
  MapEnabled = 0x1,
  MapInternetTile = 0x8000,
};

enum MapLoadFlag : std::uint32_t {
  MapLoading = 0x2,
  MapLoadPending = 0x4,
  MapOutOfMemory = 0x8,
  MapLoaded = 0x40,
  MapLoadFailed = 0x80,    // reported, and left out of the ranking until configured again
  MapUnreadable = 0x100,   // to be removed, should the user agree
  MapTooBigTold = 0x200,   // the user knows that the memory allowed for maps cannot hold it
  MapRemoved = 0x2000,     // never changes again
  EvictTile = 0x8000,      // a removed tile that waits for the tile manager to delete it
  MapDrewPixels = 0x10000  // in the last render
};

enum MapLoadPromptFlag : std::uint32_t {
  RemoveQuestionAsked = 0x1,
  RemoveQuestionAccepted = 0x2,
  PlainLoadErrors = 0x4,  // a file that cannot be read gives an error box and not the question
};
inline AtomicFlags<MapLoadPromptFlag> MapLoadPromptFlags;

// The numbers are those of the pictures in the maps list.
enum class MapState {
  kNotLoaded = 0,
  kLoaded = 1,
  kDisabled = 2,
  kLoading = 3,
  kPending = 4,
  kOutOfMemory = 5,
  kRemoved = 10,
};

enum MapGroupImage {
  kGroupLoaded = 6,
  kGroupNotLoaded = 7,
  kGroupLoading = 8,
  kGroupDisabled = 9,
};

struct MapSettings {
  std::wstring Name;  // empty: the title of the image file
  std::wstring Path;
  MapCorners Corners;
  MapImageSize Size;        // unknown: it is read from the image's header
  std::int64_t Memory = 0;  // what the image took at its last load; 0: the estimate
  Flags<MapFlag> MapFlags;
};

// One calibrated map image: a scanned map or an internet tile.
//
// Any thread may load, unload, render and ask about it. Whoever changes the settings of a map that
// is in a collection holds the collection's lock.
class RasterMap : public ListItem {
 public:
  RasterMap();
  ~RasterMap() override;

  // A new path, new flags, or any change to an enabled map that is not loaded unloads the map and
  // lets it be tried again. Without a size the header is read at once: when that fails, the error
  // is reported and the state is kNotLoaded. A removed map stays as it is.
  void Configure(const MapSettings& settings);
  void SetMapFlags(Flags<MapFlag> flags);
  void SetEnabled(bool enabled);
  // Scales the corners about `centre`, then shifts them.
  void ApplyCorrection(LatLon centre, LatLon shift, double factor, bool enable);
  // Takes name, path and corners from an OziExplorer file, and disables the map. Enabling it then
  // configures it. The path is empty when the image was not found.
  OziResult ImportOziMap(std::wstring_view path, int utm_zone);
  void MarkRemoved();

  MapSettings Settings() const;
  std::wstring Path() const;
  MapImageSize Size() const;
  Calibration GetCalibration() const;
  MapState State() const;
  bool IsEnabled() const { return MapFlags.Has(MapEnabled); }
  bool IsInternetTile() const { return MapFlags.Has(MapInternetTile); }
  bool IsRemoved() const { return MapLoadFlags.Has(MapRemoved); }
  bool IsUsable() const { return IsEnabled() && !MapLoadFlags.Has(MapLoadFailed); }

  // The "GPSBmp4|" line.
  void WriteRecord(BufferedFile& file) const;

  // Loads an enabled map on a thread of its own, once no other map is loading. Does not wait.
  void StartLoading();
  // Stops a running load and frees the image. An enabled map is then pending.
  void Unload();
  // A change unloads the map, since colours are converted while loading.
  void SetColourMode(MapColourMode mode);
  bool HoldsImage() const;
  // Removes a map whose file cannot be read, if the user has agreed to that.
  void RemoveIfUnreadable();
  // There is no room for this map. It waits for some, and with `tell` says why, once.
  void ReportShortage(bool tell);

  static void SetLoadPromptFlags(MapLoadPromptFlag flag) { MapLoadPromptFlags.Set(flag); }
  static void ClearLoadPromptFlags(MapLoadPromptFlag flag) { MapLoadPromptFlags.Clear(flag); }

  // The resolution across, in pixels per half-turn, when the position lies on the image.
  std::optional<float> ResolutionAt(LatLon position) const;
  // The last answer stands until the position has moved by a pixel.
  MapDistance DistanceTo(LatLon position, float cos_latitude);
  // See Calibration::RateResolution. The rating also becomes the first sort key.
  float RateResolution(float view_scale);

  // Fills the cell's empty pixels that fall on this map, if it is loaded, and takes their number
  // off `empty_pixel_count`.
  void Render(const MeshCell& cell, const ScreenBuffer& screen, int& empty_pixel_count);

  // True when the state is not what it was at the last call.
  bool PollState();
  int GetImageIndex(std::uint32_t image_mode = 0) const override;
  void UpdateGroupImage(std::uint32_t image_mode, ItemGroup& group) const override;

  // Counts every load that has brought an image into memory, of any map, so that whoever shows
  // the maps can draw them anew as soon as one is there.
  static inline std::atomic<std::uint32_t> LoadsDone = 0;

  AtomicFlags<MapFlag> MapFlags;  // changed through SetMapFlags
  AtomicFlags<MapLoadFlag> MapLoadFlags;
  // 1 whenever the map is rendered. The tile manager counts it up.
  std::atomic<int> TileAge = 0;

 private:
  enum class LoadResult { kDone, kStopped, kCannotOpen, kUnsupported, kOutOfMemory, kDamaged };

  void SetCorners(const MapCorners& corners);
  void SetImageSize(MapImageSize size);  // with the mutex held
  void SetPathAndFlags(const std::wstring& path, Flags<MapFlag> flags);

  void StopLoading();
  void FreeImage();
  void ReadHeader();
  void MapLoaderThreadProc(const std::stop_token& stop);
  LoadResult OpenImage(ImageReader* reader);
  LoadResult ReadImage(const std::stop_token& stop);
  void ReportFailure(LoadResult result);
  static std::wstring_view FailureFormat(LoadResult result);

  // Guards the group below it. A render holds it, so the image cannot go away under one.
  mutable std::mutex mutex_;
  std::wstring path_;
  Calibration calibration_;
  MapImageSize size_;
  std::int64_t memory_ = 0;
  std::optional<LatLon> rated_position_;
  MapDistance distance_;
  std::unique_ptr<MapImage> image_;

  std::atomic<MapColourMode> colour_mode_ = MapColourMode::kNormal;
  std::optional<MapState> reported_state_;

  // Held while the loader is started or stopped. The loader itself never takes it.
  std::mutex loader_mutex_;
  std::jthread loader_;
};

// The settings hold what was read, also of a damaged line.
struct MapRead {
  LineRead read = LineRead::kNotMine;
  MapSettings settings;
};

// Reads a "GPSBmp4|" line, or the older "GPSBmp3|"; any other tag is not its.
MapRead ReadMapRecord(std::string_view line);

}  // namespace wexa
