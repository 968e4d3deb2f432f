#include "platform/ui/file_dialog.h"

#include <QStringList>
#include <algorithm>

#include "platform/gfx/image_list.h"
#include "platform/system/file_system.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/device_dialogs.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using enum ControlKind;
using theme::Scaled;

enum { kList = 10, kUpButton, kFolderLabel, kNameLabel, kTypeLabel, kTypeList };
enum { kFolderImage, kFileImage };

// Laid out in Arrange.
constexpr ControlTemplate kControls[] = {
    {kTree, kList, L"", 0, 0, 0, 0},
    {kLabel, kNameLabel, L"Name:", 0, 0, 0, 0},
    {kEdit, kFileNameField, L"", 0, 0, 0, 0},
    {kLabel, kTypeLabel, L"Type:", 0, 0, 0, 0},
    {kDropList, kTypeList, L"", 0, 0, 0, 0},
    {kButton, kOkCommand, L"OK", 0, 0, 0, 0},
    {kButton, kDeviceCancelButton, L"Cancel", 0, 0, 0, 0},
    {kButton, kUpButton, L"Up", 0, 0, 0, 0},
    {kLabel, kFolderLabel, L"", 0, 0, 0, 0},
};

// `path` as seen from `folder`, in the form "\a\b", without "." and "..".
std::wstring Resolve(std::wstring_view folder, std::wstring_view path) {
  std::wstring whole = path.starts_with(L'\\') ? std::wstring() : std::wstring(folder) + L'\\';
  whole.append(path).push_back(L'\\');
  std::ranges::replace(whole, L'/', L'\\');
  std::wstring resolved;
  for (std::size_t start = 0; start < whole.size();) {
    const std::size_t end = whole.find(L'\\', start);
    const std::wstring name = whole.substr(start, end - start);
    if (name == L"..") {
      if (!resolved.empty()) resolved.erase(resolved.rfind(L'\\'));
    } else if (!name.empty() && name != L".") {
      resolved += L'\\' + name;
    }
    start = end + 1;
  }
  return resolved.empty() ? L"\\" : resolved;
}

std::wstring ParentOf(std::wstring_view path) { return Resolve(path, L".."); }

bool Matches(std::wstring_view name, std::wstring_view patterns) {
  return std::ranges::any_of(ToQt(patterns).split(';'), [&](QString pattern) {
    pattern = pattern.trimmed().remove('*');
    return pattern == "." || ToQt(name).endsWith(pattern, Qt::CaseInsensitive);
  });
}

ImageList FolderAndFileImages() {
  constexpr PixelSize kSize{64, 64};
  Bitmap folder(kSize);
  Canvas canvas(folder);
  canvas.Fill({4, 10, 30, 22}, {0xE0, 0x96, 0x00});
  canvas.Fill({4, 18, 60, 54}, {0xFF, 0xB3, 0x00});
  Bitmap file(kSize);
  canvas = Canvas(file);
  canvas.Fill({12, 4, 52, 60}, {0x7C, 0x8D, 0xA0});
  canvas.Fill({16, 8, 48, 56}, {0xF0, 0xF4, 0xF8});
  for (const int y : {20, 32, 44}) canvas.Fill({22, y - 2, 42, y + 2}, {0x7C, 0x8D, 0xA0});

  ImageList images(Scaled(16));
  images.Add(folder, kWhite);
  images.Add(file, kWhite);
  return images;
}

// Shows one folder at a time. A tap on a folder enters it, and so does OK with its name.
class FileDialog {
 public:
  FileDialog(const FileRequest& request, bool saving)
      : request_(request), saving_(saving), folder_(Resolve(L"", request.folder)) {
    while (folder_ != L"\\" && !FolderExists(folder_)) folder_ = ParentOf(folder_);
  }

  FileChoice Run() {
    if (!IsUiThread()) return {FileChoice::kCannotRun};
    RunModalDialog({0, saving_ ? L"Save As" : L"Open", 1, 1, kControls},
                   [this](Dialog& dialog, const DialogEvent& event) {
                     dialog_ = dialog;
                     return Handle(event);
                   });
    return {chosen_.empty() ? FileChoice::kCancelled : FileChoice::kChosen, chosen_};
  }

 private:
  bool Handle(const DialogEvent& event) {
    switch (event.kind) {
      case DialogEvent::kInit: Initialise(); return true;
      case DialogEvent::kSize: Arrange(); return true;
      case DialogEvent::kItemChosen: Enter(folder_); return true;
      case DialogEvent::kTreeTapped: EnterOrName(event.entry); return true;
      case DialogEvent::kTreeSelected: NameFile(event.entry); return true;
      case DialogEvent::kTreeKey: return OnListKey(event.key);
      case DialogEvent::kCommand: OnCommand(event.id); return true;
      default: return false;
    }
  }

  void Initialise() {
    List().SetImages(FolderAndFileImages());
    const ComboBox types = dialog_.Combo(kTypeList);
    for (const FileFilter& filter : request_.filters) {
      types.Add(filter.description + L" (" + filter.pattern + L")");
    }
    if (request_.filters.empty()) types.Add(L"All files");
    types.Select(0);
    Name().SetText(request_.name.substr(request_.name.find_last_of(L"\\/") + 1));
    Enter(folder_);
    if (saving_) {
      Name().Focus();
      Name().SelectAll();
    }
  }

  void Arrange() const {
    const PixelRect area = dialog_.ClientRect().Grown(-Scaled(2));
    const int line = Scaled(22);
    const int field_left = area.left + Scaled(44);
    const int buttons_top = area.bottom - Scaled(34);
    const int type_top = buttons_top - line;
    const int name_top = type_top - line - Scaled(2);
    const int list_top = area.top + Scaled(26);
    const std::pair<int, PixelRect> places[] = {
        {kUpButton, {area.left, area.top, field_left - Scaled(4), list_top - Scaled(2)}},
        {kFolderLabel, {field_left, area.top, area.right, list_top - Scaled(2)}},
        {kList, {area.left, list_top, area.right, name_top - Scaled(3)}},
        {kNameLabel, {area.left, name_top, field_left, name_top + line}},
        {kFileNameField, {field_left, name_top, area.right, name_top + line}},
        {kTypeLabel, {area.left, type_top, field_left, buttons_top}},
        {kTypeList, {field_left, type_top, area.right, buttons_top}},
        {kOkCommand, {area.left, buttons_top, area.Centre().x, area.bottom}},
        {kDeviceCancelButton, {area.Centre().x, buttons_top, area.right, area.bottom}},
    };
    for (const auto& [id, place] : places) dialog_.Item(id).Move(place);
  }

  void Enter(std::wstring folder) {
    folder_ = std::move(folder);
    dialog_.Item(kFolderLabel).SetText(folder_);
    dialog_.Item(kUpButton).Enable(folder_ != L"\\");
    const std::wstring patterns =
        request_.filters.empty() ? L"*"
                                 : request_.filters[dialog_.Combo(kTypeList).Selection()].pattern;
    std::vector<FileInfo> entries = ListFolder(folder_);
    std::ranges::stable_sort(entries, std::greater(), &FileInfo::is_folder);
    List().Clear();
    for (const FileInfo& entry : entries) {
      if (!entry.is_folder && !Matches(entry.name, patterns)) continue;
      List().Insert(TreeEntry::kNone, {entry.name, entry.is_folder ? kFolderImage : kFileImage});
    }
  }

  bool IsFolder(TreeEntry entry) const {
    return List().Contains(entry) && List().Item(entry).image == kFolderImage;
  }

  void NameFile(TreeEntry entry) const {
    if (List().Contains(entry) && !IsFolder(entry)) Name().SetText(List().Item(entry).text);
  }

  void EnterOrName(TreeEntry entry) {
    IsFolder(entry) ? Enter(Resolve(folder_, List().Item(entry).text)) : NameFile(entry);
  }

  bool OnListKey(Key key) {
    if (key == Key::kLeft || key == Key::kBackspace) {
      Enter(ParentOf(folder_));
      return true;
    }
    if ((key != Key::kRight && key != Key::kEnter) || !IsFolder(List().Selection())) return false;
    EnterOrName(List().Selection());
    return true;
  }

  void OnCommand(int id) {
    if (id == kUpButton) Enter(ParentOf(folder_));
    if (id == kOkCommand) Accept();
    if (id == kDeviceCancelButton) dialog_.End(0);
  }

  void Accept() {
    if (Name().Text().empty()) return Name().Focus();
    const std::wstring path = Resolve(folder_, Name().Text());
    if (FolderExists(path)) {
      Name().SetText(L"");
      Enter(path);
    } else if (saving_ ? FolderExists(ParentOf(path)) : FileExists(path)) {
      chosen_ = path;
      dialog_.End(kOkCommand);
    } else {
      const std::wstring missing = saving_ ? ParentOf(path) : path;
      ShowMessageBox({missing + L"\nwas not found.", L"Error!", BoxIcon::kWarning});
    }
  }

  TreeView List() const { return dialog_.Tree(kList); }
  EditField Name() const { return dialog_.Edit(kFileNameField); }

  const FileRequest& request_;
  const bool saving_;
  Dialog dialog_;
  std::wstring folder_;
  std::wstring chosen_;
};

}  // namespace

FileChoice RunOpenFileDialog(const FileRequest& request) {
  return FileDialog(request, false).Run();
}

FileChoice RunSaveFileDialog(const FileRequest& request) { return FileDialog(request, true).Run(); }

}  // namespace wexa
