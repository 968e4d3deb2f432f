#pragma once

#include <functional>

namespace wexa {

// Serves input and posted work until QuitMessageLoop. Needs a Screen.
void RunMessageLoop();
// UI thread. Takes effect once the dialogs that are open have closed.
void QuitMessageLoop();

// Any thread. Tasks run in order on the UI thread, also inside the loop of a dialog or box. False,
// and the task is dropped, when there is no screen.
bool PostToUi(std::function<void()> task);
// Runs the task at once on the UI thread, and posts it from any other.
void RunOnUi(std::function<void()> task);
bool IsUiThread();

// Asks the program to end, as closing the host's window does. Open dialogs and boxes are left as if
// by Escape, and the main window gets kClose from the outermost loop, when no other event of its is
// being handled. Any thread, and safe in a signal handler.
//
// The system asks by a signal, when it shuts down: nobody may be there to answer, so every box from
// then on gets its safe answer at once, and its text goes to stderr.
enum class CloseRequest { kByUser, kBySystem };
void RequestClose(CloseRequest request = CloseRequest::kByUser);
bool IsClosingForSystem();

}  // namespace wexa
