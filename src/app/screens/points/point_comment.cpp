#include "app/screens/points/point_comment.h"

#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/settings/folders.h"
#include "app/storage/data_file.h"
#include "app/storage/path_buffer.h"
#include "core/files/buffered_file.h"
#include "core/files/paths.h"
#include "core/records/text_fields.h"
#include "core/text/strings.h"
#include "platform/ui/clipboard.h"
#include "resources/dialogs/point_comment.h"
#include "resources/menus/comment_menu.h"

namespace wexa {
namespace {

using namespace point_comment;
using namespace comment_menu;

constexpr FileType kTextFile{L"Text file", L"*.txt"};

std::optional<std::wstring> ReadComment(std::wstring_view path) {
  BufferedFile file;
  if (!file.Open(path, BufferedFile::kRead)) return std::nullopt;
  std::wstring text;
  for (std::wstring line; text.size() < kLongTextSize && file.ReadLongLineWide(line);) text += line;
  return NormaliseLineEnds(text, kLongTextSize);
}

class PointCommentDialogProc final : public DialogScreen {
 public:
  explicit PointCommentDialogProc(Point& point) : DialogScreen(kBar), point_(point) {}

 private:
  void OnInit() override { Field().SetText(point_.Comment); }

  void OnSize() override {
    ArrangeDialogControls(*this, {.main = kText, .rows = {{{kOk}, {kCancel}}}});
  }

  bool OnEvent(const DialogEvent& event) override {
    if (event.kind != DialogEvent::kMenuOpening) return false;
    for (const int item : {kCopy, kCut}) EnableMenuItem(item, !Field().Selection().IsEmpty());
    EnableMenuItem(kPaste, !ClipboardText().empty());
    EnableMenuItem(kSelectAll, !Field().Text().empty());
    return true;
  }

  void OnCommand(int id) override {
    switch (id) {
      case kLoad: return Load();
      case kSave: return Save();
      case kOkItem: return OnOk();
      case kCancelItem: return OnCancel();
      case kCopy: return SetClipboardText(Field().SelectedText());
      case kCut: SetClipboardText(Field().SelectedText()); return Field().ReplaceSelection({});
      case kPaste: return Field().ReplaceSelection(ClipboardText());
      case kSelectAll: return Field().SelectAll();
    }
  }

  void OnOk() override {
    point_.SetComment(Field().Text());
    EndOnMap();
  }

  EditField Field() const { return Edit(kText); }

  void Load() const {
    if (!ChooseOpenFile(kTextFile, CmtPath)) return;
    CmtPath = StripFileName(PathBuffer);
    if (const std::optional<std::wstring> text = ReadComment(PathBuffer)) Field().SetText(*text);
  }

  void Save() const {
    PathBuffer.clear();
    if (!ChooseSaveFile(kTextFile, CmtPath, L".txt")) return;
    const auto write = [this](BufferedFile& file) {
      file.WriteWideText(NormaliseLineEnds(Field().Text(), kLongTextSize));
    };
    if (const WriteResult result = WriteDataFile(PathBuffer, BufferedFile::kWriteText, write);
        result != WriteResult::kWritten) {
      ShowError(SaveFailureText(result, L"Unable to save the comment!"));
    }
  }

  Point& point_;
};

}  // namespace

void EditPointComment(Point& point) { RunDialog(kPortrait, PointCommentDialogProc(point)); }

}  // namespace wexa
