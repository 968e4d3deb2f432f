#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"

namespace wexa {

std::wstring ClipboardText() {
  return IsUiThread() ? QGuiApplication::clipboard()->text().toStdWString() : std::wstring();
}

void SetClipboardText(std::wstring_view text) {
  if (IsUiThread()) QGuiApplication::clipboard()->setText(ToQt(text));
}

}  // namespace wexa
