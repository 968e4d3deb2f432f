#pragma once

#include <string>
#include <string_view>

#include "platform/ui/window.h"

namespace wexa {

// A handle of a dialog's control, for the UI thread. On a control that the dialog lacks, or that is
// of another kind, operations do nothing and questions get empty answers.
class Control {
 public:
  constexpr Control() = default;
  constexpr Control(Window dialog, int id) : dialog_(dialog), id_(id) {}

  Window Owner() const { return dialog_; }
  int Id() const { return id_; }
  bool Exists() const;

  // The caption, or the content of a field, whose lines end in CR LF. A drop list gives its
  // selected item, and takes the text of one of its items.
  std::wstring Text() const;
  void SetText(std::wstring_view text) const;

  bool IsEnabled() const;
  void Enable(bool enabled) const;
  bool IsVisible() const;
  void Show(bool visible) const;
  bool HasFocus() const;
  void Focus() const;

  // In the dialog's client pixels. A hidden control keeps its place, and a control of size 0 still
  // takes the focus.
  PixelRect Rect() const;
  void Move(const PixelRect& rect) const;
  // The largest font to use: a caption wraps and shrinks until it fits.
  void SetFont(const Font& font) const;

 private:
  Window dialog_;
  int id_ = 0;
};

// A check box or a radio button. Checking a radio button clears the others of its group.
class CheckBox : public Control {
 public:
  using Control::Control;

  bool IsChecked() const;
  void SetChecked(bool checked) const;
};

// Positions between characters; a line break counts as one.
struct TextRange {
  int start = 0;
  int end = 0;

  bool IsEmpty() const { return start == end; }
  bool operator==(const TextRange&) const = default;
};

// All of these work on a read-only field too.
class EditField : public Control {
 public:
  using Control::Control;

  TextRange Selection() const;
  // An empty range places the caret. Positions are clamped to the text.
  void Select(TextRange range) const;
  void SelectAll() const;
  std::wstring SelectedText() const;
  // Leaves the caret after the new text.
  void ReplaceSelection(std::wstring_view text) const;
};

// A drop list or a combo box.
class ComboBox : public Control {
 public:
  using Control::Control;
  static constexpr int kNoItem = -1;

  void Clear() const;
  // Returns the item's index. The selection stays on the item it was on.
  int Add(std::wstring_view text) const;
  int Count() const;
  std::wstring ItemText(int index) const;
  // The first item of exactly this text, or kNoItem.
  int Find(std::wstring_view text) const;
  int Selection() const;
  // An index outside the list selects nothing.
  void Select(int index) const;
  // The list closes by itself when the focus leaves.
  void ShowList(bool shown) const;
};

// Runs from 0 to its maximum.
class ScrollBar : public Control {
 public:
  using Control::Control;

  int Maximum() const;
  void SetMaximum(int maximum) const;
  int Position() const;
  void SetPosition(int position) const;
};

}  // namespace wexa
