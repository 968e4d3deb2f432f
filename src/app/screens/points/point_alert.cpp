/*
 * Edits the alert of one point: its sound or kind, and the speed and course that may limit it. The
 * course lives in a text field and in a dial drawn by hand, kept together by course_: typing turns
 * the dial, while the step buttons and the track also rewrite the text. The point itself changes
 * only on OK.
 */
#include "app/screens/points/point_alert.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/points/point_style_fields.h"
#include "core/geo/half_turn.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "mapview/map_view.h"
#include "mapview/paint/symbols.h"
#include "platform/gfx/canvas.h"
#include "resources/dialogs/point_alert.h"

namespace wexa {
namespace {

using namespace point_alert;

constexpr int kCourseStep = 5;
// 0.1 km, so a track passing more than 100 m from the point is not used.
constexpr float kTrackSearchKm = 0.1f;

constexpr FlagBox kConditionBoxes[] = {
    {kIfSpeed, PointAlertIfSpeed},
    {kIfCourse, PointAlertIfCourse},
};

class PointAlertDialogProc final : public DialogScreen {
 public:
  // Keeps a reference, so the point must outlive the dialog.
  explicit PointAlertDialogProc(Point& point) : DialogScreen(kNoSoftKeys), point_(point) {}

 private:
  void OnInit() override {
    FillAlertCombo(Combo(kAlertList), point_);
    ShowFlagBoxes(*this, kConditionBoxes, point_.Flags);
    speed_.ShowSpeedField(point_.AlertSpeed);
    ShowCourse(point_.AlertCourse);
  }

  void OnPaint(Canvas& canvas) override { DrawCourseDial(canvas); }

  void UpdateControls() override {
    // Entry 0 of the list is no alert, and then the conditions are disabled, whatever their boxes
    // say.
    const bool has_alert = Combo(kAlertList).Selection() > 0;
    const bool course_on = has_alert && Check(kIfCourse).IsChecked();
    EnableControls(*this, {kIfSpeed, kIfCourse}, has_alert);
    speed_.Enable(has_alert && Check(kIfSpeed).IsChecked());
    EnableControls(*this, {kCourse, kCourseLess, kCourseMore}, course_on);
    // The track is searched around the point, so the point needs a position.
    Item(kFromTrack).Enable(course_on && point_.Flags.Has(PointPositionSet));
  }

  void OnChange(int id) override {
    // Only the dial follows while typing; rewriting the text here would disturb the input. Typing
    // 370 turns the dial to 10 and leaves 370 in the field.
    if (id == kCourse) TurnDial(TypedCourse());
  }

  void OnCommand(int id) override {
    if (id == kCourseLess) ShowCourse(TypedCourse() - kCourseStep);
    if (id == kCourseMore) ShowCourse(TypedCourse() + kCourseStep);
    if (id == kFromTrack) TakeCourseFromTrack();
  }

  void OnOk() override {
    ReadAlertCombo(Combo(kAlertList), point_);
    ReadFlagBoxes(*this, kConditionBoxes, point_.Flags);
    point_.AlertCourse = TypedCourse();
    point_.AlertSpeed = speed_.Read();
    EndOnMap();
  }

  int TypedCourse() const {
    // Text that is no number, such as an emptied field, falls back on the last course. The result
    // is brought into range, so stepping up from 358 gives 363 and shows 3.
    return NormaliseDegrees(ScanInt(Item(kCourse).Text()).value_or(course_));
  }

  void TurnDial(int course) {
    course_ = NormaliseDegrees(course);
    Invalidate();
  }

  void ShowCourse(int course) {
    // Has to come first: it sets course_ to the course in range, which the next line prints.
    TurnDial(course);
    Item(kCourse).SetText(Sprintf(L"%d", course_));
  }

  void TakeCourseFromTrack() {
    const auto passage = MainMapView->NearestTrackPoint(PositionOf(point_), kTrackSearchKm);
    // Without a passage nearby the course stays as it was.
    if (!passage) return ShowInfo(L"Unable to find the corresponding point on the track!");
    ShowCourse(passage->course);
  }

  void DrawCourseDial(Canvas& canvas) const {
    // The dial is a square twice as wide as the icon box, from the same top left corner. With a
    // box of 32 pixels the side is 64 and the radius 30, which leaves 2 pixels of white around the
    // rose.
    const int side = 2 * IconBoxRect.Width();
    const PixelRect dial = PixelRect::At({IconBoxRect.left, IconBoxRect.top}, {side, side});
    canvas.Fill(dial, kWhite);
    DrawCompassRose(canvas, dial.Centre(), side / 2 - 2, course_, {kBlack});
  }

  Point& point_;
  // The last course that could be read, in range; it feeds the dial and stands in for unreadable
  // text.
  int course_ = 0;
  UnitField speed_{*this, {kSpeed, kSpeedLess, kSpeedMore, kSpeedUnit}};
};

}  // namespace

bool EditPointAlert(Point& point) {
  return RunDialog(kPortrait, PointAlertDialogProc(point)) == kOk;
}

}  // namespace wexa
