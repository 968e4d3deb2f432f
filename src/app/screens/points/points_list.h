#pragma once

namespace wexa {

class Point;

void RunPointsListDialog();

// The same screen as a chooser. A choice sets ReturnToMap; null after Cancel. The user may change
// and delete points meanwhile.
Point* ChoosePoint();

}  // namespace wexa
