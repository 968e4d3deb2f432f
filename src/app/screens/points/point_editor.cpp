#include "app/screens/points/point_editor.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/coordinate_fields.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/screens/points/point_alert.h"
#include "app/screens/points/point_comment.h"
#include "app/screens/points/point_style_fields.h"
#include "app/screens/points/points_modified.h"
#include "app/screens/points/voice_memo.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"
#include "resources/dialogs/point_editor.h"
#include "resources/menus/voice_memo_menu.h"

namespace wexa {
namespace {

using namespace point_editor;
namespace menu = voice_memo_menu;

constexpr std::size_t kTypedNameSize = 63;

class PointDialogProc final : public DialogScreen {
 public:
  PointDialogProc(const Point& point, Point* listed)
      : DialogScreen(menu::kBar),
        EditedPoint(listed),
        was_placed_(point.Flags.Has(PointPositionSet)) {
    ScratchPoint.CopyFrom(point);
  }

  bool Accept() { return RunDialog(kPortrait, kLandscape, *this) == kOk; }

  Point ScratchPoint;
  Point* EditedPoint;  // null for a new point, and once it has been removed

 private:
  void OnInit() override {
    // A group chosen lends its style.
    HearSteppedChoices();
    if (ScratchPoint.Number == 0) ScratchPoint.Number = view_.Points.TakeFreshNumber();
    Item(kTitle).SetText(
        Sprintf(was_placed_ ? L"Update the point (%d)" : L"Add a point (%d)", ScratchPoint.Number));
    Item(kName).SetText(ScratchPoint.Name);
    FillPointDialogLists(*this, ScratchPoint);
    ShowPointDisplayOptions(*this, ScratchPoint);
    position_.ShowPositionOrFix(ScratchPoint);
    Item(kUseManual).Enable(view_.ViewState.Has(ViewPanning) || view_.ViewState.Has(ViewReplay));
    Item(kRemove).Enable(EditedPoint != nullptr);
    if (StateFlags.Has(QuickVoicePoint)) PostCommand(menu::kRecorder);
  }

  bool OnEvent(const DialogEvent& event) override {
    if (event.kind == DialogEvent::kItemChosen && event.id == kGroup) BorrowGroupStyle();
    if (event.kind == DialogEvent::kMenuOpening) {
      for (const int item : {menu::kExport, menu::kDelete})
        EnableMenuItem(item, FileExists(Memo()));
    }
    return false;
  }

  void OnChange(int id) override {
    if (id == kIconBox) SelectIconLabel(*this);
  }

  void OnCommand(int id) override {
    switch (id) {
      case kUseGps: position_.ShowGpsPosition(); return;
      case kUseManual: return position_.ShowViewCentre();
      case kComment: return EditPointComment(ScratchPoint);
      case kAlertButton: return ChooseAlert();
      case kRemove: return Remove();
      case menu::kRecorder: return Record();
      case menu::kImport: return ImportVoiceMemo(Memo());
      case menu::kExport: return ExportVoiceMemo(Memo());
      case menu::kDelete:
        if (Confirm(L"Do you want to delete the voice memo")) DeleteVoiceMemo(Memo());
        return;
    }
  }

  void OnOk() override {
    if (!ReadPosition(FieldMessages::kShow)) return;
    ScratchPoint.SetName(CopyWide(Item(kName).Text(), kTypedNameSize));
    ReadPointDialog(*this, ScratchPoint);
    MarkPointsModified();
    EndOnMap();
  }

  void OnCancel() override {
    if (!EditedPoint && !was_placed_) DeleteVoiceMemo(Memo());
    End(kCancelled);
  }

  std::wstring Memo() const { return ScratchPoint.GetVoiceFileName(); }

  bool ReadPosition(FieldMessages messages) {
    const std::optional<LatLon> position = position_.Read(messages);
    if (position) ScratchPoint.SetLatLon(position->Latitude, position->Longitude);
    return position.has_value();
  }

  void BorrowGroupStyle() {
    const ComboBox groups = Combo(kGroup);
    const Point* model = view_.FirstPointOfGroupNamed(groups.ItemText(groups.Selection()));
    if (!model) return;
    ScratchPoint.CopyStyleFrom(*model);
    ShowPointDisplayOptions(*this, ScratchPoint);
  }

  void ChooseAlert() {
    ScratchPoint.Flags.Set(PointPositionSet, ReadPosition(FieldMessages::kNone));
    if (EditPointAlert(ScratchPoint)) ShowAlertButton(*this, ScratchPoint);
  }

  void Record() {
    OpenRecorder(Memo());
    if (StateFlags.Has(QuickVoicePoint)) OnOk();
  }

  void Remove() {
    if (!Confirm(L"Remove this point?")) return;
    MarkPointsModified();
    view_.DeletePoint(*std::exchange(EditedPoint, nullptr));
    EndOnMap(kCancelled);
  }

  MapView& view_ = *MainMapView;
  const bool was_placed_;
  CoordinateFields position_{*this};
  ColourBox colour_{*this, ColourUse::kPoint};
  IconBox icon_{*this};
};

// The points list next shows the point's group open.
void ExpandGroupOf(Point& point) {
  if (point.GroupName.empty()) return;
  auto& points = MainMapView->Points.PointsList;
  point.GroupIndex = points.FindOrCreateGroup(point.GroupName);
  points.Groups[point.GroupIndex]->MarkExpanded();
}

}  // namespace

Point* EditNewPoint(const Point& draft) {
  PointDialogProc editor(draft, nullptr);
  return editor.Accept() ? MainMapView->MergePoint(editor.ScratchPoint, MergeMode::kAlwaysAdd)
                         : nullptr;
}

bool EditListedPoint(Point& point) {
  StateFlags.Clear(QuickVoicePoint);
  PointDialogProc editor(point, &point);
  if (editor.Accept()) {
    MainMapView->UpdatePoint(point, editor.ScratchPoint);
    ExpandGroupOf(point);
  }
  return editor.EditedPoint != nullptr;
}

}  // namespace wexa
