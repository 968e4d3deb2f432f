#pragma once

#include <string_view>

namespace wexa {

// seriallog.txt in the program folder: with LogPort, everything that the receiver sent.

// Empties it, and with LogPort begins it with the port's settings.
void RestartSerialLog();

void AppendToSerialLog(std::string_view chunk);

}  // namespace wexa
