#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/dice.h"
#include "support/ui_driver.h"

namespace wexa {

struct MonkeyHabits {
  std::vector<std::wstring> texts;  // what it types
  std::vector<std::wstring> files;  // what it may also name in the open and save dialogs
  std::wstring taboo;               // a box that says this is only ever answered with Escape
  std::function<void()> linger;     // lets the time of a long press go by
};

// Works a running UI at random. It prefers the controls that it has used least, which takes it deep
// into the dialogs. It prints what it is about to do, so a crash shows what led to it.
class Monkey {
 public:
  Monkey(UiDriver& ui, Dice& dice, MonkeyHabits habits);
  ~Monkey();

  // One event: a tap, a drag, a long press, a key, a text typed or an entry picked.
  void Act();

  // By the ids of their templates.
  const std::set<int>& DialogsReached() const;

 private:
  class Mind;
  std::unique_ptr<Mind> mind_;
};

}  // namespace wexa
