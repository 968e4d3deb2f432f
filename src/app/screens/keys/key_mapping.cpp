/*
 * Edits a working copy of the key table, one key at a time, with a list for each slot of the key's
 * chain. Choosing a key refills the lists, choosing an action writes it to the copy, and
 * UpdateControls brings the lists into line with the copy. Only OK puts the copy in force, with
 * the changes to all keys at once.
 */
#include "app/screens/keys/key_mapping.h"

#include <vector>

#include "app/keys/action_names.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/key_mapping.h"

namespace wexa {
namespace {

using namespace key_mapping;

// In the order of ActionKey.
constexpr std::wstring_view kKeyNames[kActionKeyCount] = {
    L"Button OK",           L"Button Up",        L"Button Down",
    L"Button Left",         L"Button Right",     L"Favourite menu nr 1",
    L"favourite menu nr 2", L"Gauge of battery", L"Gauge of reception",
};

bool IsFavouritesMenu(ActionKey key) {
  return key == ActionKey::kFavourites1 || key == ActionKey::kFavourites2;
}

// A favourites menu cannot open a favourites menu.
std::vector<KeyAction> ActionsOfferedFor(ActionKey key) {
  std::vector<KeyAction> actions;
  for (int number = 0; number < kKeyActionCount; ++number) {
    const auto action = static_cast<KeyAction>(number);
    const bool opens_menu = action == KeyAction::kFavourites1 || action == KeyAction::kFavourites2;
    // Leaving actions out shifts the items after them, so an item's number is not always the
    // action's number. OnChange therefore translates through offered_, and UpdateControls searches
    // by name.
    if (!opens_menu || !IsFavouritesMenu(key)) actions.push_back(action);
  }
  return actions;
}

class KeyMappingDialogProc final : public DialogScreen {
  void OnInit() override {
    // A key chosen shows its actions, and an action chosen is kept.
    HearSteppedChoices();
    FillCombo(Combo(kKeyList), kKeyNames, static_cast<int>(key_));
    FillKeyActionLists();
  }

  void OnChange(int id) override {
    const int chosen = Combo(id).Selection();
    // Must come first, as the number is used below as a key or as an index into offered_.
    if (chosen == ComboBox::kNoItem) return;
    if (id == kKeyList) {
      key_ = static_cast<ActionKey>(chosen);
      return FillKeyActionLists();
    }
    for (int slot = 0; slot < kChainLength; ++slot) {
      if (id == kSlotLists[slot]) WorkingKeyTable[key_][slot] = offered_[chosen];
    }
  }

  // A slot is of use only while every action before it may pass its turn on.
  void UpdateControls() override {
    bool reachable = true;
    for (int slot = 0; slot < kChainLength; ++slot) {
      // A reference into the working copy: clearing a slot here changes what OK will store, not
      // just what the list shows.
      KeyAction& action = WorkingKeyTable[key_][slot];
      if (!reachable) action = KeyAction::kDoNothing;
      const ComboBox list = Combo(kSlotLists[slot]);
      list.Select(list.Find(ActionName(action)));
      list.Enable(reachable);
      // Once false it stays false, as each later slot is set to kDoNothing. On an ordinary key, an
      // unconditional action in slot 0 clears and disables every slot after it. In a favourites
      // menu each slot is a button of its own, so all stay open.
      reachable = IsFavouritesMenu(key_) || IsConditional(action);
    }
  }

  void OnOk() override {
    KeyActionTable = WorkingKeyTable;
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  void FillKeyActionLists() {
    offered_ = ActionsOfferedFor(key_);
    std::vector<std::wstring_view> names;
    for (const KeyAction action : offered_) names.push_back(ActionName(action));
    // The lists start without a selection; UpdateControls picks the items from the working copy.
    for (const int list : kSlotLists) FillCombo(Combo(list), names, ComboBox::kNoItem);
  }

  KeyActionChains WorkingKeyTable = KeyActionTable;
  ActionKey key_ = ActionKey::kOk;
  std::vector<KeyAction> offered_;  // the items of the slot lists
};

}  // namespace

void RunKeyMappingDialog() { RunDialog(kPortrait, KeyMappingDialogProc{}); }

}  // namespace wexa
