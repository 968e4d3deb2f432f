#include "app/screens/framework/keyboard/keyboard_popup.h"

#include <algorithm>

#include "app/screens/framework/keyboard/keyboard.h"
#include "app/screens/framework/template_layout.h"
#include "core/globals/options.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

struct FieldPage {
  int id;
  KeyboardPage page;
};

// The fields that hold words. All others hold numbers, coordinates or durations.
constexpr FieldPage kFieldPages[] = {
    {1005, KeyboardPage::kCapitals},      // name of a point or a map
    {1113, KeyboardPage::kCapitals},      // group
    {1125, KeyboardPage::kCapitals},      // name of an alert
    {1127, KeyboardPage::kCapitals},      // country
    {1188, KeyboardPage::kCapitals},      // file name
    {1387, KeyboardPage::kCapitals},      // city
    {1388, KeyboardPage::kCapitals},      // street
    {1393, KeyboardPage::kSmallLetters},  // URL template
    {1396, KeyboardPage::kSmallLetters},  // country code
};

KeyboardPage PageForField(int id) {
  const auto* const found = std::ranges::find(kFieldPages, id, &FieldPage::id);
  return found == std::end(kFieldPages) ? KeyboardPage::kDigits : found->page;
}

void EditWithKeyboard(const Control& field) {
  // The focus may have moved on, or another dialog opened, since this was asked for.
  if (!field.HasFocus() || CurrentDialogWindow != field.Owner()) return;
  const std::optional<std::wstring> text = RunKeyboard(field.Text(), PageForField(field.Id()));
  if (!text || *text == field.Text()) return;
  field.SetText(*text);
  field.Owner().Send({.kind = DialogEvent::kTextChanged, .id = field.Id()});
}

}  // namespace

bool OpensKeyboard(const ControlTemplate& control) {
  if (!OptionFlags.Has(AlternativeKeyboard)) return false;
  if (control.kind == ControlKind::kComboBox) return true;
  return control.kind == ControlKind::kEdit && (control.style & (kReadOnly | kMultiLine)) == 0;
}

void ShowKeyboardForField(const DialogScreen& screen, int id) {
  const ControlTemplate* control = FindControl(screen.Template(), id);
  if (control == nullptr || !OpensKeyboard(*control)) return;
  screen.Post([field = screen.Item(id)] { EditWithKeyboard(field); });
}

}  // namespace wexa
