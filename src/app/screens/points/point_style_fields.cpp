#include "app/screens/points/point_style_fields.h"

#include <iterator>

#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/pickers/colour_picker.h"
#include "app/screens/framework/pickers/icon_picker.h"
#include "mapview/map_view.h"
#include "resources/dialogs/point_style.h"

namespace wexa {
namespace {

using namespace point_style;

constexpr std::wstring_view kNoAlert = L"None";

constexpr std::uint32_t BitsOf(PointDisplayMode mode) { return static_cast<std::uint32_t>(mode); }

constexpr FlagChoice kDisplayStates[] = {
    {L"Active", BitsOf(PointDisplayMode::kActive)},
    {L"Displayed", BitsOf(PointDisplayMode::kDisplayed)},
    {L"Secondary", BitsOf(PointDisplayMode::kSecondary)},
    {L"Deactivated", BitsOf(PointDisplayMode::kDeactivated)},
};

constexpr FlagChoice kLabelModes[] = {
    {L"Group/Name"},
    {L"Group", PointHideName},
    {L"Name", PointHideGroup},
    {L"Icon", PointHideGroup | PointHideName},
};
constexpr int kIconLabel = std::size(kLabelModes) - 1;

constexpr FlagBox kLabelBoxes[] = {{kCourseAndDistance, PointShowCourseDistance}};

}  // namespace

void FillPointDialogLists(const Dialog& dialog, const Point& point) {
  auto& points = MainMapView->Points.PointsList;
  points.AssignGroups(ItemTree::kMainArray);
  const ComboBox groups = dialog.Combo(kGroup);
  for (const ItemGroup* group : points.Groups) {
    if (group->ItemCount > 0) groups.Add(group->Name);
  }
  groups.SetText(point.GroupName);
}

void ShowPointDisplayOptions(const Dialog& dialog, const Point& point) {
  ShowFlagChoices(dialog.Combo(kDisplayList), kDisplayStates, BitsOf(point.GetDisplayMode()));
  ShowFlagChoices(dialog.Combo(kLabelList), kLabelModes, point.Flags.Value());
  ShowFlagBoxes(dialog, kLabelBoxes, point.Flags);
  ShowAlertButton(dialog, point);
  ChosenColour = point.ColourIndex;
  ChosenIcon = point.IconIndex;
  dialog.Invalidate();
}

void ReadPointDialog(const Dialog& dialog, Point& point) {
  point.SetGroup(dialog.Item(kGroup).Text());
  ReadFlagChoices(dialog.Combo(kDisplayList), kDisplayStates, point.Flags);
  ReadFlagChoices(dialog.Combo(kLabelList), kLabelModes, point.Flags);
  ReadFlagBoxes(dialog, kLabelBoxes, point.Flags);
  point.ColourIndex = ColourIndexOf(ChosenColour);
  point.IconIndex = ChosenIcon;
  point.SetIconName(ChosenIcon > 0 ? MainMapView->Points.Icons.PointIconTable[ChosenIcon].Name
                                   : L"");
}

void SelectIconLabel(const Dialog& dialog) { dialog.Combo(kLabelList).Select(kIconLabel); }

void ShowAlertButton(const Dialog& dialog, const Point& point) {
  dialog.Item(kAlertButton).SetText(point.AttachedAlert ? point.AttachedAlert->Name : kNoAlert);
}

void FillAlertCombo(const ComboBox& list, const Point& point) {
  list.Clear();
  list.Select(list.Add(kNoAlert));
  for (const Alert* alert : MainMapView->Alerts.AlertsList) {
    if (alert->GetKind() != AlertKind::kProximity) continue;
    const int index = list.Add(alert->Name);
    if (alert == point.AttachedAlert) list.Select(index);
  }
}

void ReadAlertCombo(const ComboBox& list, Point& point) {
  if (list.Selection() == ComboBox::kNoItem) return;
  // An alert may itself be called "None": the first item detaches whatever the names say.
  point.SetAlertName(list.Selection() == 0 ? std::wstring() : list.Text());
  MainMapView->ResolvePointAlert(point);
}

}  // namespace wexa
