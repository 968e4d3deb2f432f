#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

// A dialog with every kind of control, which notes what it is told.
namespace wexa::sample {

enum Id {
  kQuit = 2,
  kCancel = 7,
  kName = 100,
  kCount,
  kGroup,
  kUnits,
  kLogged,
  kDay,
  kNight,
  kPlaces,
  kScroll,
  kNotes,
  kShown,
  kUnseen,
  kMore,
  kNameLabel,
  kColours,
  kEditMenu = 200,
  kCopy,
  kPaste,
  kNext,
};

using enum ControlKind;

inline constexpr ControlTemplate kControls[] = {
    {kButton, kOkCommand, L"OK", 0, 132, 30, 18},
    {kButton, kCancel, L"Cancel", 30, 132, 34, 18},
    {kButton, kQuit, L"Quit", 64, 132, 26, 18},
    {kButton, kMore, L"More options & tools", 90, 132, 46, 18},
    {kLabel, kNameLabel, L"Name:", 2, 2, 24, 12},
    {kEdit, kName, L"", 28, 2, 70, 12},
    {kEdit, kCount, L"", 102, 2, 32, 12, kDigitsOnly},
    {kComboBox, kGroup, L"", 2, 17, 64, 70, kSorted},
    {kDropList, kUnits, L"", 70, 17, 64, 70},
    {kCheckBox, kLogged, L"Log port", 2, 40, 44, 11},
    {kGroupBox, kColours, L"Colours", 50, 31, 84, 24},
    {kRadioButton, kDay, L"Day", 54, 41, 34, 11, kStartsGroup},
    {kRadioButton, kNight, L"Night", 92, 41, 38, 11},
    {kTree, kPlaces, L"", 2, 58, 76, 58},
    {kEdit, kNotes, L"", 80, 58, 54, 42, kMultiLine},
    {kEdit, kShown, L"", 80, 103, 54, 13, kReadOnly},
    {kScrollBar, kScroll, L"", 2, 119, 132, 11},
    {kButton, kUnseen, L"P", 0, 0, 0, 0},
};

inline constexpr DialogTemplate kTemplate{50, L"Sample", 136, 150, kControls};
inline constexpr MenuItem kEditItems[] = {{kCopy, L"Copy"}, kMenuSeparator, {kPaste, L"Paste"}};
inline constexpr MenuBarTemplate kMenuBar{{kEditMenu, L"Edit", kEditItems}, {kNext, L"Next"}};

// What the dialog held when OK was pressed.
struct Values {
  std::wstring name;
  std::wstring count;
  std::wstring group;
  int units = 0;
  bool logged = false;
  bool day = false;
  bool night = false;
  int entry_data = 0;
  std::wstring notes;
  int position = 0;

  bool operator==(const Values&) const = default;
};

// "More" opens another one on top. Both share the record.
struct Record {
  std::vector<DialogEvent> events;
  Values accepted;
  std::vector<DialogResult> results;

  // The ids of the events of one kind.
  std::vector<int> Ids(DialogEvent::Kind kind) const;
};

// OK ends it with the address of `record.accepted`, Cancel with 0.
void Run(Record& record);

}  // namespace wexa::sample
