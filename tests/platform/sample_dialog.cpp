/*
 * Runs the dialog that the UI tests work on and records what happens in it. The handler in Run
 * first stores an event and then acts on it: it fills the controls at the start, fills a tree
 * group as it opens, and on OK copies the controls' values into the record before it ends the
 * dialog. A command from "More" calls Run again from within the handler, so dialogs nest on one
 * record.
 */
#include "sample_dialog.h"

namespace wexa::sample {
namespace {

constexpr int kHarbours = -2;

void Fill(const Dialog& dialog) {
  dialog.SetMenuBar(&kMenuBar);
  dialog.Edit(kName).SetText(L"Old name");
  dialog.Edit(kNotes).SetText(L"");
  dialog.Edit(kShown).SetText(L"48.85 N");
  for (const auto* group : {L"Walks", L"anchorages", L"Peaks"}) dialog.Combo(kGroup).Add(group);
  for (const auto* units : {L"Metric", L"Anglo-Saxon", L"Marine"}) dialog.Combo(kUnits).Add(units);
  dialog.Combo(kUnits).Select(0);
  dialog.Check(kDay).SetChecked(true);
  dialog.Scroll(kScroll).SetMaximum(45000);
  const TreeView tree = dialog.Tree(kPlaces);
  // The "*" child marks a group that is not yet filled, and gives it something to open.
  tree.Insert(tree.Insert(TreeEntry::kNone, {L"Harbours", 0, kHarbours}), {L"*"});
  tree.Insert(TreeEntry::kNone, {L"Home", 0, 9});
}

// Fills a group as it opens, as the lists of points do.
void FillHarbours(const TreeView& tree, TreeEntry group) {
  // On a later opening the first child is "brest", so the group stays as it is.
  if (tree.Item(tree.FirstChild(group)).text != L"*") return;
  tree.DeleteChildren(group);
  tree.Insert(group, {L"Sauzon", 0, -7}, TreePlace::kSorted);
  tree.Insert(group, {L"brest", 0, 3}, TreePlace::kSorted);
  tree.Expand(group);
  tree.Select(group);
}

Values Read(const Dialog& dialog) {
  const TreeView tree = dialog.Tree(kPlaces);
  return {dialog.Edit(kName).Text(),         dialog.Edit(kCount).Text(),
          dialog.Combo(kGroup).Text(),       dialog.Combo(kUnits).Selection(),
          dialog.Check(kLogged).IsChecked(), dialog.Check(kDay).IsChecked(),
          dialog.Check(kNight).IsChecked(),  tree.Item(tree.Selection()).data,
          dialog.Edit(kNotes).Text(),        dialog.Scroll(kScroll).Position()};
}

void OnCommand(const Dialog& dialog, int id, Record& record) {
  if (id == kMore) Run(record);
  if (id == kCancel) dialog.End(0);
  if (id == kOkCommand) {
    record.accepted = Read(dialog);
    // The address outlives the dialog because the record belongs to the caller; OK in another
    // dialog on the same record overwrites these values.
    dialog.End(reinterpret_cast<DialogResult>(&record.accepted));
  }
}

}  // namespace

std::vector<int> Record::Ids(DialogEvent::Kind kind) const {
  std::vector<int> ids;
  for (const DialogEvent& event : events) {
    if (event.kind == kind) ids.push_back(event.id);
  }
  return ids;
}

void Run(Record& record) {
  const DialogResult result =
      RunModalDialog(kTemplate, [&](Dialog& dialog, const DialogEvent& event) {
        record.events.push_back(event);
        switch (event.kind) {
          case DialogEvent::kInit: Fill(dialog); break;
          case DialogEvent::kCommand: OnCommand(dialog, event.id, record); break;
          case DialogEvent::kTreeExpanding: FillHarbours(dialog.Tree(kPlaces), event.entry); break;
          case DialogEvent::kMenuOpening: dialog.EnableMenuItem(kCopy, false); break;
          case DialogEvent::kScroll:
            if (event.scroll == ScrollAction::kLineForward) {
              // Two steps from 0 give 45000, the maximum set in Fill.
              dialog.Scroll(kScroll).SetPosition(dialog.Scroll(kScroll).Position() + 22500);
            }
            break;
          default: break;
        }
        return false;
      });
  // Reached when the dialog has ended, so a nested dialog's result precedes that of the one below
  // it.
  record.results.push_back(result);
}

}  // namespace wexa::sample
