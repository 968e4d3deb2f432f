/*
 * Writes received data to a text log, opening and closing the file around each write so that it is
 * not held open between chunks.
 */
#include "app/receiver/serial_log.h"

#include "app/services.h"
#include "app/settings/folders.h"
#include "core/text/format.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

File OpenSerialLog(File::Mode mode) { return File(ProgramFile(L"seriallog.txt"), mode); }

}  // namespace

void RestartSerialLog() {
  // Truncating does not depend on LogPort, which only AppendToSerialLog tests, so old contents go
  // even with logging off.
  OpenSerialLog(File::Mode::kTruncate).Close();
  AppendToSerialLog(Sprintf("$SERIALCONFIG,%d,%d,%d*\n", ReceiverPort.PortNumber.load(),
                            ReceiverPort.ReadRateIndex.load(),
                            ReceiverPort.CommandRateIndex.load()));
}

void AppendToSerialLog(std::string_view chunk) {
  if (!ReceiverPort.GpsPortFlags.Has(LogPort)) return;
  File log = OpenSerialLog(File::Mode::kAppend);
  log.Write(chunk);
  log.Close();
}

}  // namespace wexa
