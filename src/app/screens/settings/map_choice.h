#pragma once

#include <string>

namespace wexa {

// The maps that the quick setup offers in turn: the active tile sources while internet maps are on,
// and otherwise the groups of maps. Nothing changes before Apply.
class QuickSetupMapChoice {
 public:
  // Starts at what is shown now.
  QuickSetupMapChoice();

  // Downloading has stopped for lack of a connection.
  bool OffersReconnection() const;
  std::wstring Caption() const;
  void Step();
  void Apply() const;

 private:
  void StepSource();
  void StepGroup();
  std::wstring GroupName() const;

  const bool of_sources_;
  const int QuickSetupStartChoice;
  int choice_ = QuickSetupStartChoice;  // a source, or what MapCollection::EnableOnlyGroup takes
};

}  // namespace wexa
