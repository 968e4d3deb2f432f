#pragma once

#include <string>

namespace wexa {

// Starting and stopping the thread that reads the receiver. UI thread only.

enum class GpsRetry { kOneAttempt, kThreeAttempts };

// Empties the serial log, (re)opens the port and starts the thread. False after it has shown
// "Unable to read GPS!".
bool StartGps(GpsRetry retry = GpsRetry::kOneAttempt);

// Ends the thread, if one runs, and closes the port: a screen may then use the port itself.
void StopGpsThread();

// Starts or stops the thread as the "GPS deactivated" setting says. False when a start failed.
// A thread that is waiting for its receiver to come back is left to wait.
bool SyncGpsThread();

// For the thread's ReopenGpsMessage. When the port does not open the user is told, but the thread
// runs on: the alerts still sound, and a receiver that comes back is found.
void ReopenGps();

// "Unable to read GPS!", for a receiver that the thread waits for: told once, until the receiver
// reads again, which takes the box down if it is still up. Any thread.
void TellReceiverUnreadable();
void TellReceiverReadsAgain();

// The sound of the no-fix alert, without folder and extension. Empty: no alert. Any thread.
std::wstring NoFixSound();
void SetNoFixSound(std::wstring name);

}  // namespace wexa
