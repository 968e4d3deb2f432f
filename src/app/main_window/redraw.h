#pragma once

namespace wexa {

// Asks for the map to be painted; any thread that does not hold the view lock. Requests fold into
// one. While a dialog is open or the display is off nothing is painted, and zoom and rotation jump
// to their targets instead.
void RequestRedraw();

// For news that the alarms must judge: a fix, or its loss. The view's update runs soon, once for
// all the requests that come before it, whether the map is painted or not. Any thread that does not
// hold the view lock.
void RequestViewUpdate();

// For news that can wait until a drag has ended.
void RequestRedrawUnlessDragging();

// The rest belongs to the UI thread.

// One step of a drag by pen or key: moves the view as its mode says, and has it drawn fast.
void DragView(int dx, int dy);

void PaintMainWindow();

// The view's update, where alerts, the drift alarm and the navigation are judged. It repeats itself
// every 1.2 s after the last one, so that they go on without a fix, and its news asks for a paint.
void RefreshView();

}  // namespace wexa
