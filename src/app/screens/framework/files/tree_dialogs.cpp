/*
 * Runs two dialogs over the same folder tree: one picks an existing file or folder, the other
 * names a file to save. The base class attaches the tree, passes events to it and keeps the
 * result, while the derived classes decide what a selection does and when OK may close the dialog.
 * The result stays empty until Accept stores a path, so a dialog that ends in another way gives
 * nothing.
 */
#include "app/screens/framework/files/tree_dialogs.h"

#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/files/folder_tree.h"
#include "core/device/adaptation.h"
#include "core/files/paths.h"
#include "resources/dialogs/file_select.h"

namespace wexa {
namespace {

using namespace file_select;

// What the two dialogs share: the tree above OK and Cancel.
class TreeScreen : public DialogScreen {
 public:
  TreeScreen(std::wstring_view start, std::span<const std::wstring_view> patterns,
             SoftKeys soft_keys = kBlankSoftKeys)
      : DialogScreen(soft_keys), folders_(patterns), start_(start) {}

  std::optional<std::wstring> Choose(const DialogTemplate& layout) {
    RunDialog(layout, *this);
    return chosen_;
  }

 protected:
  void OnInit() override {
    Tree(kTree).SetFont(ButtonFont);
    folders_.Attach(Tree(kTree), start_);
  }

  // The name field serves as the title where the template has one and 0 is passed otherwise, so
  // that one arrangement does for both dialogs.
  void OnSize() override {
    ArrangeDialogControls(*this, {.title = Item(kNameField).Exists() ? kNameField : 0,
                                  .main = kTree,
                                  .rows = {{{kOk}, {kCancelButton}}}});
  }

  // The tree handles the event before OnSelected does. The answer is false even when both have
  // acted on it.
  bool OnEvent(const DialogEvent& event) override {
    folders_.OnNotify(event);
    if (event.kind == DialogEvent::kTreeSelected) OnSelected();
    return false;
  }

  virtual void OnSelected() = 0;

  // The path is stored before the dialog ends, because Choose reads it as soon as RunDialog
  // returns.
  void Accept(std::wstring path) {
    chosen_ = std::move(path);
    End(kOk);
  }

  FolderTree folders_;

 private:
  // An own copy, because the tree is attached in OnInit, after the constructor has returned.
  std::wstring start_;
  std::optional<std::wstring> chosen_;
};

class FileSelectDialogProc final : public TreeScreen {
 public:
  using TreeScreen::TreeScreen;

 private:
  // With patterns a folder is just a step on the way to a file, so OK needs a file. Without them
  // nothing holds it back.
  bool CanAccept() const { return folders_.InFolderMode() || folders_.IsFileSelected(); }

  void OnSelected() override { Item(kOk).Enable(CanAccept()); }

  // The title bar's "ok" is never disabled.
  void OnOk() override {
    if (CanAccept()) Accept(folders_.SelectedPath());
  }
};

class SaveFileDialogProc final : public TreeScreen {
 public:
  SaveFileDialogProc(std::wstring_view folder, std::wstring_view proposed_name,
                     std::span<const std::wstring_view> patterns)
      : TreeScreen(folder, patterns, kNoSoftKeys), proposed_name_(proposed_name) {}

 private:
  // The proposed name goes in before the tree is attached. If attaching selects a file, the file's
  // name then replaces the proposal rather than being overwritten by it.
  void OnInit() override {
    Item(kNameField).SetText(proposed_name_);
    TreeScreen::OnInit();
  }

  // The keypad passes over files on its way to a folder, which must not cost the name.
  void OnSelected() override {
    if (folders_.IsFileSelected() && !IsSmartphone()) Item(kNameField).SetText(SelectedName());
  }

  void OnChange(int id) override {
    if (id == kNameField) OnNameChanged();
  }

  // A name that is typed is meant rather than the selected file.
  void OnNameChanged() const {
    if (!folders_.IsFileSelected()) return;
    const TreeView tree = Tree(kTree);
    // When a selected file has just put its own name into the field, the two are equal and the
    // selection stays. With a.txt selected in \Docs\, typing ab.txt moves the selection to \Docs\,
    // and OK then gives \Docs\ab.txt.
    if (Item(kNameField).Text() != SelectedName()) tree.Select(tree.Parent(tree.Selection()));
  }

  void OnOk() override {
    if (folders_.IsFileSelected()) return Accept(folders_.SelectedPath());
    const std::wstring name = WithoutSlashes(Item(kNameField).Text());
    // Without a name the dialog stays open and the caret goes where one is needed.
    if (name.empty()) return Item(kNameField).Focus();
    Accept(folders_.SelectedPath() + name);
  }

  std::wstring SelectedName() const { return Tree(kTree).Item(Tree(kTree).Selection()).text; }

  std::wstring proposed_name_;
};

}  // namespace

std::optional<std::wstring> RunFileSelectDialog(std::wstring_view start,
                                                std::span<const std::wstring_view> patterns) {
  return FileSelectDialogProc(start, patterns).Choose(kOpen);
}

std::optional<std::wstring> RunSaveTreeDialog(std::wstring_view folder,
                                              std::wstring_view proposed_name,
                                              std::span<const std::wstring_view> patterns) {
  return SaveFileDialogProc(folder, proposed_name, patterns).Choose(kSave);
}

}  // namespace wexa
