/*
 * Holds one fixed text for each key action, indexed by the action's number, and packs a marker
 * into its first character. ActionName and IsConditional both read the same entry through TextOf:
 * one drops the marker, the other tests it.
 */
#include "app/keys/action_names.h"

#include <iterator>

namespace wexa {
namespace {

// By action number. The first character is '?' for a conditional action.
constexpr std::wstring_view kTexts[] = {
    L" Do nothing",
    L" Display favourites nr 1",
    L" Display favourites nr 2",
    L" Main menu",
    L" Quick setup",
    L" Advanced setup",
    L" Tools",
    L" List points",
    L" List of maps",
    L" Route",
    L" Track",
    L" Dashboard 1",
    L" Dashboard 2",
    L" Dashboard for navigation",
    L"?Dashboard for navigation (Navigation)",
    L" Screen of Satellite",
    L" Add immediat point",
    L" Add point",
    L" Add voice point",
    L"?Add a point (Free movement)",
    L" Activate/Deactivate the track",
    L" Auto/Manual Zoom",
    L" Change the color of the trace",
    L" Activate/Deactivate the GPS",
    L" Activate/Deactivate the turning view",
    L"?Zoom + (Manual zoom)",
    L"?Zoom - (Manual zoom)",
    L"?Turn view on right (Manual pos.)",
    L"?Turn view on left (Manual pos.)",
    L"?Turn for 'North on up' (Manual pos.)",
    L" Display points names",
    L"?Next point (On the track)",
    L"?Previous point (On the track)",
    L"?Next point (of the route)",
    L"?Previous point (of the route)",
    L"?Shift to right (Manual pos.)",
    L"?Shift to left (Manual pos.)",
    L"?Shift to up (Manual pos.)",
    L"?Shift to down (Manual pos.)",
    L" Turn display off",
    L" Delete the track",
    L" Activate/Deactivate Internet Maps",
};
// This checks the count only, not the order. An action inserted in the middle of the enumeration
// needs its text at the same position, or the later actions show their neighbours' names.
static_assert(std::size(kTexts) == kKeyActionCount);

std::wstring_view TextOf(KeyAction action) { return kTexts[static_cast<int>(action)]; }

}  // namespace

// "?Zoom + (Manual zoom)" is returned as "Zoom + (Manual zoom)". The view points into a string
// literal, so it stays valid for the whole run.
std::wstring_view ActionName(KeyAction action) { return TextOf(action).substr(1); }

bool IsConditional(KeyAction action) { return TextOf(action).starts_with(L'?'); }

}  // namespace wexa
