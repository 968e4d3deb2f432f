#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/screen.h"

namespace wexa {

// Names a control of the dialog in front: by its id, or by its caption (blanks and line breaks
// count alike, and not at all at the ends).
struct Target {
  Target(int control_id) : id(control_id) {}
  Target(const wchar_t* text) : caption(text) {}
  Target(std::wstring_view text) : caption(text) {}
  Target(const std::wstring& text) : caption(text) {}
  template <typename Id>
  requires std::is_enum_v<Id> Target(Id control_id) : id(static_cast<int>(control_id)) {}

  std::optional<int> id;
  std::wstring caption;
};

struct ControlInfo {
  int id;
  ControlKind kind;
  std::wstring text;
  PixelRect rect;  // in the dialog's client pixels
  bool enabled;
  bool checked;
  bool focused;
};

// The texts of the entries from the top level down: {L"Group", L"Point"}.
using TreePath = std::vector<std::wstring>;

// Works a running UI offscreen as a person does, from the test's thread. Every action returns once
// the UI is idle again, be that inside a dialog that the action opened. What a person could not do
// (a missing, hidden or disabled control) fails the test with a description of the screen.
class UiDriver {
 public:
  // A screen with a blank main window; open a dialog with Start.
  explicit UiDriver(const ScreenOptions& options = {});
  // Runs `program` on the UI thread. It makes its own Screen and runs the message loop.
  explicit UiDriver(std::function<void()> program);
  // Closes the program if it still runs.
  ~UiDriver();

  // Code on the UI thread. Start may open dialogs, and returns while they are open.
  void Start(std::function<void()> task);
  // Waits for the function to return, and hands on its result.
  template <typename Function>
  auto Call(Function function) {
    using Result = std::invoke_result_t<Function>;
    if constexpr (std::is_void_v<Result>) {
      CallOnUi(function);
    } else {
      std::optional<Result> result;
      CallOnUi([&] { result.emplace(function()); });
      return result ? std::move(*result) : Result{};
    }
  }

  // Controls, by pen.
  void Press(const Target& target);
  void Tick(const Target& box, bool checked = true);
  // Replaces the text of an edit or combo box by typing.
  void Type(const Target& field, std::wstring_view text);
  void Choose(const Target& combo, std::wstring_view item);
  // Selects the entry, opening its parents on the way.
  void PickTreeEntry(const Target& tree, const TreePath& path);
  // Opens the entry when it is closed, and closes it when it is open.
  void ToggleTreeEntry(const Target& tree, const TreePath& path);
  void DragScrollBar(const Target& bar, int position);
  void PressTitleOk();
  // Presses the soft key of that caption and, when given, picks `item` from its menu.
  void PressSoftKey(std::wstring_view caption, std::wstring_view item = {});
  // Answers the open or save dialog with a device path.
  void ChooseFile(std::wstring_view path);

  // The pen, in client pixels of the window in front.
  void PenDown(PixelPoint point);
  void PenMove(PixelPoint point);
  void PenUp(PixelPoint point);
  void Tap(PixelPoint point);
  void Drag(PixelPoint from, PixelPoint to, int steps = 8);

  // Keys, to whatever has the focus.
  void PressKey(Key key);
  void TypeKeys(std::wstring_view text);

  // The host: turning or resizing the screen, and closing the window.
  void ResizeScreen(PixelSize size);
  // Returns once the program has ended.
  void Close();

  // What is in front: the main window, a dialog or a box.
  Window Front();
  Window Main();
  std::wstring Title();
  // The id of its template; 0 for the main window, boxes and the device's own dialogs.
  int DialogId();
  // The number of open dialogs and boxes.
  int Depth();
  // Empty when no message box is in front. Answer one with Press(L"Yes").
  std::wstring BoxText();

  std::wstring Text(const Target& target);
  bool IsVisible(const Target& target);
  bool IsEnabled(const Target& target);
  bool IsChecked(const Target& box);
  int FocusedId();
  // Whether a drop-down list or a soft key's menu lies over the screen.
  bool IsListOpen();
  std::vector<std::wstring> Items(const Target& combo);
  // The entries that can be seen without opening any, indented by two blanks a level.
  std::vector<std::wstring> TreeLines(const Target& tree);
  std::wstring TreeSelection(const Target& tree);
  // Where the chosen entry stands among the TreeLines; -1 for none, or one that is closed in.
  int TreeSelectionLine(const Target& tree);
  // The visible controls, in focus order.
  std::vector<ControlInfo> Controls();
  // Left and right; none without a bar.
  std::vector<std::wstring> SoftKeys();
  // Opens the soft key's menu, reads the items that can be picked, and closes it.
  std::vector<std::wstring> EnabledMenuItems(std::wstring_view soft_key);
  // One line for each control that leaves its dialog, overlaps another or clips its caption.
  std::vector<std::string> LayoutFaults();
  // Why the user cannot see where the focus is in the dialog in front: no control has it, the one
  // that has it is hidden or out of sight, or it is a tree whose chosen entry is. Empty when it
  // can be seen, and on the main window.
  std::string UnseenFocus();
  // The title and the controls, for a failure message.
  std::string Describe();

  // The whole screen, with its bars.
  Bitmap Screenshot();
  // Writes a PNG file at a path of the host.
  void SaveScreenshot(const std::string& host_path);

  // For what other threads and timers bring about. Each fails the test after a generous deadline.
  // The condition runs on the test's thread.
  bool WaitUntil(const std::function<bool()>& condition);
  bool WaitForTitle(std::wstring_view title);
  // Returns the box's text.
  std::wstring WaitForBox();
  bool WaitForExit();
  void WaitForIdle();
  bool IsRunning() const;

 private:
  void CallOnUi(const std::function<void()>& function);

  struct Run;
  std::shared_ptr<Run> run_;
};

}  // namespace wexa
