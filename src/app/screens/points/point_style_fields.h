#pragma once

#include "core/data/point.h"
#include "platform/ui/dialog.h"

namespace wexa {

// The fields of point_style.h, and the two picker boxes.

// Offers every group that has a point, and shows the point's own.
void FillPointDialogLists(const Dialog& dialog, const Point& point);

// Display state, label, alert button, ChosenColour and ChosenIcon.
void ShowPointDisplayOptions(const Dialog& dialog, const Point& point);

// Stores the group and what ShowPointDisplayOptions shows, but for the alert.
void ReadPointDialog(const Dialog& dialog, Point& point);

// For when an icon was picked.
void SelectIconLabel(const Dialog& dialog);

// The button's caption: the name of the point's alert, or "None".
void ShowAlertButton(const Dialog& dialog, const Point& point);

// "None" and the proximity alerts, with the point's own selected.
void FillAlertCombo(const ComboBox& list, const Point& point);
void ReadAlertCombo(const ComboBox& list, Point& point);

}  // namespace wexa
