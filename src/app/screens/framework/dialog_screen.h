#pragma once

#include <vector>

#include "platform/ui/dialog.h"
#include "resources/dialogs/form.h"

namespace wexa {

// The result of a dialog that was left without doing anything.
inline constexpr int kCancelled = 0;

class ScreenPart;

// The behaviour of a dialog, and its state for one run. A screen derives from this, overrides the
// hooks it needs and is handed to RunDialog. While it runs it is also the handle of its dialog.
//
// Every screen gets the layout and fonts of its template, the on-screen keyboard for its fields,
// and the keypad's ways through its lists and trees.
class DialogScreen : public Dialog {
 public:
  // What a Smartphone shows for a screen without a menu bar of its own.
  enum SoftKeys { kBlankSoftKeys, kNoSoftKeys, kPreviousNextKeys };

  explicit DialogScreen(SoftKeys soft_keys = kBlankSoftKeys);
  // With a menu bar on every device.
  explicit DialogScreen(const MenuBarTemplate& menu) : menu_(&menu) {}
  virtual ~DialogScreen() = default;
  DialogScreen(const DialogScreen&) = delete;
  DialogScreen& operator=(const DialogScreen&) = delete;

  // Shows the dialog until it ends. For RunDialog, which keeps the record of the current dialog.
  DialogResult Run(const DialogTemplate& layout);

  const DialogTemplate& Template() const { return *layout_; }

  // Whether "Previous" and "Next" on a list reach OnChange, as a choice from the list itself does.
  bool HearsSteppedChoices() const { return hears_stepped_choices_; }

  // Where the template's boxes lie, in client pixels. Set anew before each OnSize.
  PixelRect IconBoxRect;
  PixelRect ColourBoxRect;

 protected:
  // Fills the controls.
  virtual void OnInit() {}
  // Arranges what the template does not place. Follows OnInit and every change of size.
  virtual void OnSize() {}
  // The picture is kept: what was drawn before is still there.
  virtual void OnPaint(Canvas& /*canvas*/) {}
  // Enables and captions what depends on other state. Follows OnInit, every command and change.
  virtual void UpdateControls() {}

  // The button kOk, the title bar's "ok", and Enter in a field.
  virtual void OnOk() { End(kOk); }
  // The button captioned "Cancel", whatever its id.
  virtual void OnCancel() { End(kCancelled); }
  // Any other button, check box, radio button or menu item.
  virtual void OnCommand(int /*id*/) {}
  // The user typed in a field, chose from a list, or picked a colour or an icon for a box.
  virtual void OnChange(int /*id*/) {}
  // "Previous" (-1) or "Next" (1), when no list or tree has the focus.
  virtual void OnStep(int /*step*/) {}
  virtual void OnTap(PixelPoint /*point*/) {}
  // See StartRefresh.
  virtual void OnRefresh() {}
  // Sees every event after kInit first, and keeps it from the other hooks by returning true. For
  // trees, scroll bars, menus that open, and further timers.
  virtual bool OnEvent(const DialogEvent& /*event*/) { return false; }

  // Calls OnRefresh with that pause between calls, until the dialog ends.
  void StartRefresh(int period_ms);
  // For a screen that shows or keeps something for whatever its lists choose. A stepped list
  // otherwise only changes its selection.
  void HearSteppedChoices() { hears_stepped_choices_ = true; }
  // Enter on an entry of the tree that holds no others presses the button, while it can be
  // pressed, and the focus stays in the tree. On a group, Enter opens or closes it.
  void ActOnEntriesWith(int tree_id, int button_id) { entry_action_ = {tree_id, button_id}; }

  // No hook is called after this.
  void End(DialogResult result);
  // Ends the dialog, and with it every menu that led here.
  void EndOnMap(DialogResult result = kOk);
  // The same when a screen that this one ran has asked for the map.
  void EndIfReturningToMap(DialogResult result = kOk);

 private:
  friend class ScreenPart;

  bool Handle(const DialogEvent& event);
  bool ActOnEntry(const DialogEvent& event);
  void Initialise();
  void Dispatch(const DialogEvent& event);
  void DispatchCommand(int id);
  void Paint();
  void Refresh();

  const MenuBarTemplate* menu_;
  const DialogTemplate* layout_ = nullptr;
  std::vector<ScreenPart*> parts_;
  bool stretch_ = false;
  bool ended_ = false;
  bool hears_stepped_choices_ = false;
  int refresh_period_ms_ = 0;
  struct EntryAction {
    int tree_id = 0;
    int button_id = 0;
  } entry_action_;
};

// A member of a screen that works some of its controls: a field with its "-" and "+", a box that
// opens a picker.
class ScreenPart {
 public:
  ScreenPart(const ScreenPart&) = delete;
  ScreenPart& operator=(const ScreenPart&) = delete;

 protected:
  explicit ScreenPart(DialogScreen& screen) : screen_(screen) { screen.parts_.push_back(this); }
  ~ScreenPart() = default;

  // Each comes before the screen's own hook for the event.
  virtual void OnCommand(int /*id*/) {}
  virtual void OnTap(PixelPoint /*point*/) {}
  virtual void OnPaint(Canvas& /*canvas*/) {}

  DialogScreen& Owner() const { return screen_; }
  // Calls the screen's OnChange.
  void ReportChange(int id) const;

 private:
  friend class DialogScreen;

  DialogScreen& screen_;
};

// Runs the screen modally and returns what it ended with. While the drift alarm is armed the quick
// menu opens instead, and the result is kCancelled.
DialogResult RunDialog(const DialogTemplate& portrait, DialogScreen& screen);
DialogResult RunDialog(const DialogTemplate& portrait, const DialogTemplate& landscape,
                       DialogScreen& screen);

// For a screen that has nothing to be read from it afterwards.
inline DialogResult RunDialog(const DialogTemplate& portrait, DialogScreen&& screen) {
  return RunDialog(portrait, screen);
}
inline DialogResult RunDialog(const DialogTemplate& portrait, const DialogTemplate& landscape,
                              DialogScreen&& screen) {
  return RunDialog(portrait, landscape, screen);
}

}  // namespace wexa
