#pragma once

#include "resources/dialogs/form.h"

namespace wexa::graph_parameters {

enum : int {
  kMainList = 1212,  // the four follow the order of GraphChoices::Kinds
  kBlueList = 1213,
  kGreenList = 1214,
  kVioletList = 1215,
  kOfTime = 1220,
  kOfLength = 1221,
};

inline constexpr auto kControls = form::Controls({
    form::Label(L"Main:", {3, 3, 50, 12}),
    form::DropList(kMainList, {54, 3, 79, 12}),
    form::Label(L"Back (bleue)", {3, 17, 50, 12}),
    form::DropList(kBlueList, {54, 17, 79, 12}),
    form::Label(L"Back (green)", {3, 31, 50, 12}),
    form::DropList(kGreenList, {54, 31, 79, 12}),
    form::Label(L"Back (violet)", {3, 45, 50, 12}),
    form::DropList(kVioletList, {54, 45, 79, 12}),
    form::Group(L"As a function", {3, 59, 130, 24}),
    form::Radio(kOfTime, L"Of time", {7, 68, 59, 12}, kStartsGroup),
    form::Radio(kOfLength, L"Of length", {70, 68, 59, 12}),
    form::BackButton({3, 86, 64, 17}),
    form::CancelButton({69, 86, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{189, L"Parameters", 136, 106, kControls};

}  // namespace wexa::graph_parameters
