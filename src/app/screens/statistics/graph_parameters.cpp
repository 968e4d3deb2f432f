/*
 * Lets the user pick the series of each graph and whether the axis is time or length. The dialog
 * is filled straight from the global GraphSelection, and OK writes it back there.
 */
#include "app/screens/statistics/graph_parameters.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/settings/graph_selection.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/graph_parameters.h"

namespace wexa {
namespace {

using namespace graph_parameters;

// By GraphSeries.
constexpr std::wstring_view kKindNames[] = {
    L"None",          L"Altitude", L"Average Altitude", L"Speed",
    L"Average Speed", L"Signal",   L"Average Signal",   L"Climb speed"};

// Both boxes show the one flag GraphsOverTime, in opposite senses.
constexpr FlagBox kAxisBoxes[] = {{kOfTime, GraphsOverTime},
                                  {kOfLength, GraphsOverTime, BoxSense::kCheckedWhenClear}};

class GraphParametersDialogProc final : public DialogScreen {
 private:
  void OnInit() override { FillGraphParametersDialog(); }

  void FillGraphParametersDialog() {
    for (int graph = 0; graph < kGraphSeriesShown; ++graph) {
      // The combo ids must run on from kMainList without a gap, one for each graph shown. The
      // selected row is the number of the GraphSeries, which is why the names must keep the order
      // of that enum.
      FillCombo(Combo(kMainList + graph), kKindNames,
                static_cast<int>(GraphSelection.Kinds[graph]));
    }
    ShowFlagBoxes(*this, kAxisBoxes, GraphSelection.Mode);
  }

  void OnOk() override {
    for (int graph = 0; graph < kGraphSeriesShown; ++graph) {
      const int kind = Combo(kMainList + graph).Selection();
      // A combo without a selection leaves the stored series as it was, since kNoItem names none.
      if (kind != ComboBox::kNoItem) GraphSelection.Kinds[graph] = GraphSeries{kind};
    }
    ReadFlagBoxes(*this, kAxisBoxes, GraphSelection.Mode);
    StateFlags.Set(ConfigModified);
    End(kOk);
  }
};

}  // namespace

void RunGraphParametersDialog() { RunDialog(kPortrait, GraphParametersDialogProc{}); }

}  // namespace wexa
