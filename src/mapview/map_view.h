#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/flags.h"
#include "core/units/coordinate_text.h"
#include "core/units/units.h"
#include "maps/map_collection.h"
#include "mapview/alerts/alert_state.h"
#include "mapview/controls/button_layout.h"
#include "mapview/controls/panel.h"
#include "mapview/fix/live_fix.h"
#include "mapview/paint/paint_state.h"
#include "mapview/points/point_state.h"
#include "mapview/route/route_state.h"
#include "mapview/statistics/statistics_table.h"
#include "mapview/tracks/track_state.h"
#include "mapview/transform/scale_bar.h"
#include "mapview/transform/view_transform.h"
#include "mapview/view_flags.h"
#include "mapview/view_metrics.h"

namespace wexa {

class BufferedFile;

enum class FitMode {
  kScale = 0,           // around the present centre; while navigating, to the target
  kScaleAndCentre = 1,  // while navigating, the scale for the whole route
  kWholeRoute = 2,      // the scale for the whole route, in manual zoom
};

enum class WithSound { kNo, kYes };
// kReuseEqual updates a listed point of the same name, group and position; kKeepEqual leaves it
// as it is.
enum class MergeMode { kAlwaysAdd, kReuseEqual, kKeepEqual };
enum class RoutePointRead { kAddedPoint = -1, kNoRoutePoint = 0, kExistingPoint = 1, kDamaged = 2 };

// What the reader of route points made of the line.
LineRead LineReadOf(RoutePointRead read);

// What ApplyGroupStyle copies.
enum GroupStyleFlag : std::uint32_t {
  kStyleGroup = 0x1,
  kStyleDisplayMode = 0x2,
  kStyleColour = 0x4,
  kStyleAlert = 0x8,
  kStyleLabel = 0x10,  // with the icon
  kStyleAlertWithOptions = 0x20,
};

struct PointHit {
  Point* point = nullptr;
  bool second_tap = false;
};

// The moving map: everything that it shows or evaluates. It needs no window.
//
// There are two locks, the view lock and the track lock. Neither is re-entrant, and the view lock
// is taken first. The update and the paint hold both. Unless its comment says otherwise, an
// operation belongs to the UI thread (the one that made the view) and takes no lock. "Takes" names
// the locks that the caller must not hold, "under" those that it must.
class MapView {
 public:
  using Guard = std::unique_lock<std::mutex>;

  // Sets ScreenDiagonal and ScreenFactor from the main window's client area.
  explicit MapView(const PixelRect& client);

  // Any thread.
  [[nodiscard]] Guard LockView() const { return Guard(ViewLock); }
  [[nodiscard]] Guard LockTracks() const { return Guard(TrackLock); }

  // ---- Options. Any thread may read them.

  // A field of several bits of DisplayFlags, as a number from 0.
  int GetDisplayField(DisplayFlag field) const;
  void SetDisplayField(DisplayFlag field, int value);
  CoordinateFormat GetCoordinateFormat() const;
  void SetCoordinateFormat(CoordinateFormat format);
  Units GetUnits() const;
  // The night map style at night, else normal.
  MapColourMode GetMapColourMode() const {
    return static_cast<MapColourMode>(
        DisplayFlags.Has(DisplayNight) ? GetDisplayField(DisplayNightMapStyle) : 0);
  }
  // The auto-zoom limit as a factor; negative when there is none.
  float GetMagnification() const;
  // The scale for which maps and tiles are chosen.
  float GetEffectiveScale() const;

  // `second` follows on lines of its own.
  void SetStatusMessage(std::wstring_view text, std::wstring_view second = {});

  // ---- The update

  // Takes the newest fix, lays the view out in `client`, fits and projects it, advances the
  // navigation and checks the alerts and the drift alarm. Leaves its news, or nothing, in
  // StatusMessage, for the banner. Each fix and the refresh timer run it: it is the one place
  // where alarms are judged. Takes both locks.
  void UpdateView(const PixelRect& client);
  // One step of scale and rotation, after a jump to their targets if asked. True while they are
  // still moving. Any thread, under the view lock.
  bool AnimateZoomAndRotation(bool jump);

  // ---- Drawing

  // Draws the whole screen with `banner_text` over the map; `client` starts at 0, 0. It takes the
  // newest fix and places the view for it, and moves zoom and rotation a step on, but judges
  // nothing. The fast frames of a drag leave the maps out. Takes both locks.
  void Paint(Canvas& canvas, const PixelRect& client, std::wstring_view banner_text,
             bool render_maps);
  // Draws the graph of the live track in `area`. False when there is no track, or it has no length
  // along the chosen axis. Without a canvas it only notes the track's present length, from which
  // the zoom grows. Takes the track lock.
  bool DrawTrackGraph(Canvas* canvas, const PixelRect& area, const GraphChoice& choice,
                      GraphPosition& position);

  // Any thread. The icons on the main window follow without a paint.
  void SetNetActivity(Activity activity);
  void DrawActivityIcons();
  // Any thread. See MapCollection::Lock.
  void LockMaps(bool take) { Maps.Lock(take); }

  // ---- Buttons, panel and drags

  ButtonLayout LayoutButtons(const PixelRect& client) const;
  // Works whether or not the button is shown. kZoomToFit sets ViewFitPressed, which the caller
  // clears 200 ms later; a press meanwhile also centres the view. Takes both locks.
  void PressButton(OnScreenButton button);
  // Nothing outside the panel, or while it is hidden.
  std::optional<PanelZone> PanelZoneAt(const PixelRect& client, PixelPoint point) const;
  // Shows the panel's next content, and returns the hint that tells of the one after it. Empty
  // when nothing changed.
  std::wstring_view CyclePanelMode();
  // Whether a moving pen pans, replays or zooms.
  bool IsDraggable() const;
  // One step of a drag; true when the view may have changed. While replaying, a `dy` of NoValue
  // goes to the next point for a `dx` of 1, and else to the previous. Takes the track lock.
  bool OnDrag(const PixelRect& client, int dx, int dy);

  // ---- Centre and zoom

  // Moves the centre, within the globe. It stays there only while the view is panning.
  void SetCentre(HalfTurnPosition centre);
  void SetTurningView(bool on);
  void SetAutoZoom();
  void SetManualZoom();
  void SetProportionalZoom();
  bool IsManualZoom() const {
    return ModeFlags.Has(ModeFollowGps) && !ModeFlags.Has(ModeSpeedZoom);
  }
  // Of the manual zoom, which stops following the map's resolution.
  void ZoomBy(float factor);
  // Detaches the view from the GPS point, which ends replay and navigation.
  void StartManualPan();
  // Takes both locks.
  void ZoomToFit(FitMode mode);

  // ---- Fixes. Any thread; Live has the values.

  void ApplyFix(const GpsFix& fix) { Live.Apply(fix); }
  // Records the fix while ModeRecording is set. Takes the track lock.
  void AddLiveFix(const GpsFix& fix);
  // Appends the fix whatever the mode, as the replay of the journal must: without smoothing, it is
  // followed by RecomputeTrackAverages. Takes the track lock.
  void AddFix(const GpsFix& fix, bool smooth);
  // UI thread: brings Fix and the GPS point up to the newest fix.
  void TakeLiveFix();
  // The GPS point once TakeLiveFix has run.
  Point& GpsPoint();

  // ---- Tracks. These take the track lock, and any thread may call them.

  // Takes the view lock too. Clearing the live track hides the selection and ends a replay.
  void ClearTrackLayer(int layer);
  // Appends a point with the source's position, style and flags alone.
  void AppendTrackPoint(const TrackPoint& source, int layer);
  // Appends a point set to the sample, gap flags and all. False when memory ran out, which is
  // reported.
  bool AppendTrackSample(const TrackSample& sample, int layer);
  // Copies of the layer's points, in order.
  std::vector<TrackSample> TrackSamples(int layer) const;
  // The next point of the layer starts a new segment.
  void MarkTrackGap(int layer);
  void ThinTrack(int layer);
  // Renumbers the live track, refreshes its cumulative values and returns its length in km.
  float UpdateTrackSums();
  void RecomputeTrackAverages();
  // Copies of the values of live-track points. A radius of 0 or less means no limit.
  std::optional<TrackSample> LastTrackPoint() const;
  std::optional<TrackSample> NearestTrackPoint(HalfTurnPosition position, float radius_km) const;

  // Under the track lock.
  TrackLayer& LiveTrack() { return Tracks.Layers[kLiveLayer]; }
  const TrackLayer& LiveTrack() const { return Tracks.Layers[kLiveLayer]; }
  // The live track between the two cursors, when both are shown and on different points.
  std::optional<TrackSection> SelectedSection() const;
  // The course of the last point while recording, else that of Fix.
  int StabilisedCourse() const;

  // ---- Cursors and editing. These take the track lock.

  // On the replay cursor, or else at the centre: on a track point within 10 m if there is one.
  void SetSelectionCursor();
  // Start a replay at the nearest point, unless the live track is empty.
  void SetReplayCursorAtCentre();
  void SetReplayCursorAtNumber(int number);
  // These three do nothing without a SelectedSection. Cutting leaves a gap between the cursors.
  void CropTrackToSelection();
  void CutSelection();
  void SetSelectionStyle(ColourWord style);
  void SetTrackStyle(int layer, ColourWord style);

  // ---- Points

  // Lists a copy of the point, or updates or keeps one of the same name, group and position. The
  // listed point has a number of its own, and is route-only only if it was made so. Null for a
  // point without a position. Takes the view lock.
  Point* MergePoint(const Point& point, MergeMode mode);
  // Stores the editor's copy into the listed point.
  void UpdatePoint(Point& listed, const Point& edited);
  // With its route entries and its voice memo.
  void DeletePoint(Point& point);
  void DeleteGroupPoints(int group_index);
  void ApplyGroupStyle(int group_index, const Point& style, Flags<GroupStyleFlag> mask);
  Point* FirstPointOfGroup(int group_index) const;
  Point* FirstPointOfGroupNamed(std::wstring_view name) const;
  // Never the GPS point or a deactivated one. A radius of 0 or less means no limit.
  Point* NearestPoint(HalfTurnPosition position, float radius_km) const;
  // Fills SortedPointsList. False when the distances are from a GPS point that never had a fix.
  bool SortPointsByDistance();
  void ShufflePoints();
  // The visible point nearest to a tap, if any is near. It is drawn on top from then on.
  PointHit HitTestPoint(PixelPoint tap);
  void LoadPointIcons() { Points.Icons.Load(ProgramFolder, Metrics.IconSize); }
  void ResolvePointIcon(Point& point) const { Points.Icons.Resolve(point); }

  // ---- Route

  // The new entry's index, or -1 for null or a point without a position.
  int AddToRoute(Point* point);
  // A route-only point that loses its last entry is deleted, or with ModeDeleteImportedPoints
  // clear becomes an ordinary point.
  void RemoveRouteEntry(int index);
  void ClearRoute();
  // These keep the target.
  void MoveRouteEntryUp(int index);
  void MoveRouteEntryDown(int index);
  void ReverseRoute();
  // An index that names no entry stops the navigation.
  void NavigateTo(int index);
  // True when still navigating.
  bool NextRoutePoint(WithSound sound);
  bool PreviousRoutePoint(WithSound sound);
  void StopNavigation(WithSound sound);
  void PlayArrivalSound() const;

  // ---- Alerts

  // Updates the alert of that name in place, or adds one.
  void AddOrUpdateAlert(const Alert& alert);
  void DeleteAlert(int index);
  // Sets the point's AttachedAlert from its AlertName, which is cleared when it names no alert.
  void ResolvePointAlert(Point& point) const;
  // Watches the drift alarm's anchor from now on: the selection cursor marks it, and the view
  // follows the GPS point.
  void ArmDriftAlarm();

  // ---- Statistics

  // Of the live track's Section(). Takes the track lock.
  void ComputeStatistics();
  // Of any section of it; an empty one gives the memory and internet items alone. Under the track
  // lock, or while the GPS thread is kept away from the track.
  void ComputeStatistics(TrackSection section);

  // ---- Records

  void WriteStateRecords(BufferedFile& file) const;
  void WriteMapRecords(BufferedFile& file) const;
  void WritePoints(BufferedFile& file) const;
  void WriteRoute(BufferedFile& file) const;
  // What the view made of a line of the configuration or the maps file. Both of these take the
  // view lock. The group is given to a route point whose record names none.
  LineRead ReadStateRecord(std::string_view line);
  RoutePointRead ReadRoutePoint(std::string_view line, std::wstring_view group);
  // These take the track lock, on any thread. The readers say whether they appended a point (the
  // text one: kTaken); a style replaces the record's.
  void WriteTrackLayer(BufferedFile& file, int layer) const;
  LineRead ReadTrackPoint(std::string_view line, int layer, std::optional<ColourWord> style = {});
  bool ReadBinaryTrackPoint(std::span<const std::uint8_t> bytes, int layer,
                            std::optional<ColourWord> style = {});

  // ---- State. Each struct says who may touch it.

  const ViewMetrics Metrics;
  AtomicFlags<ModeFlag> ModeFlags;
  AtomicFlags<DisplayFlag> DisplayFlags;
  AtomicFlags<ViewStateFlag> ViewState;

  std::wstring ProgramFolder;  // set once, right after construction
  // Called by the map thread once a map has been loaded, to have it drawn. Set before that starts.
  std::function<void()> MapsLoaded;
  std::wstring StatusMessage;  // of the last operation or update
  int UtmZone = 31;            // offered for calibration files; negative in the south

  ViewTransform Transform;
  ScaleBar ScaleBarPoint;
  LiveFix Live;
  LiveFixValues Fix;  // the UI thread's copy, so that a whole paint sees one fix
  TrackState Tracks;
  AlertState Alerts;
  PointState Points;
  RouteState Navigation;
  StatisticsTable Statistics;
  MapCollection Maps;
  PaintState Painting{Metrics.Factor};

 private:
  // Steps of the update, of the paint and of ZoomToFit, under both locks. Placing the view takes
  // the newest fix and fits and projects the view for the map area, judging nothing; it returns
  // the milliseconds that fitting and projecting took, which count as the points' work. Only the
  // paint moves the animation on.
  int PlaceView(const PixelRect& map_area, bool animate);
  void FollowCursors();
  void FollowCourse();
  void FitView();
  void BuildTrackDisplayLists();
  void ProjectVisibleObjects(float radius);
  void ProjectRoute();
  void ProjectTrackDisplayLists();
  bool FitCentre();
  bool CentreOnTracksAndPoints();
  bool UpdateScale();
  void FitOnRequest(FitMode mode);
  float ZoomLimit() const;
  float MagnifiedMapResolution() const;
  // The box of the live track's display nodes in absolute rotated coordinates.
  FitExtent RotateTrackDisplayLists();
  void RotatePointsAndRoute();
  FitExtent RotatedExtentOfTracksAndPoints();
  ViewExtent ViewExtentOfTracksAndPoints() const;
  ViewExtent ViewExtentOfRoute(bool all_route_points) const;
  void UpdateScaleBar();
  void RefreshNearPoints();
  void CollectVisiblePoints(const PixelRect& map_area);
  void UpdateRouteProgress();
  void CheckProximityAlerts();
  void CheckArrival();
  void CheckAlerts();
  void CheckDriftAlarm();
  float SelectionCursorDistance() const;

  void StartReplayAt(TrackPoint* point);
  Point* FindOrAddPoint(const Point& like, MergeMode mode, bool& is_new);
  void DeletePoints(const std::function<bool(const Point&)>& doomed);
  Point* TakeOutOfRoute(int index);
  void ReleaseFromRoute(std::vector<Point*> points);
  LineRead ReadStatus(std::string_view fields);
  LineRead ReadNavigationStatus(std::string_view fields);

  mutable std::mutex ViewLock;
  mutable std::mutex TrackLock;
  const std::thread::id ui_thread_ = std::this_thread::get_id();
  // Another thread cleared the track that was being replayed: the next update starts panning.
  std::atomic<bool> replay_interrupted_ = false;
  int reserved_word_ = 1;  // of the state record, written back as it was read
};

// The main window's view; null before it is made and after it is destroyed.
inline MapView* MainMapView = nullptr;

}  // namespace wexa
