#pragma once

#include <string>

#include "core/data/point.h"
#include "core/lists/grouped_item_list.h"

namespace wexa {

// How far off one entry of the route is. A point that the route visits twice holds the values of
// only one of its entries.
struct EntryProgress {
  float Distance = 0;  // km along the route
  float TimeToGo = 0;  // days; 0 when unknown
};

// Set by each update while navigating; NoValue otherwise.
struct RouteProgress {
  int NextLegCourse = NoValue;          // from the target to the entry after it
  int LastLegCourse = NoValue;          // of the leg that ends the route
  float TargetApproachSpeed = NoValue;  // km/h
  float NextApproachSpeed = NoValue;
  float LastApproachSpeed = NoValue;
  EntryProgress Next;
  EntryProgress Last;
};

// The route and the navigation along it. UI thread only. Entries are added, moved and removed
// through MapView, which keeps the target in step.
struct RouteState {
  static constexpr int kNoTarget = -1;

  RouteState();

  GroupedItemList<Point, Ownership::kBorrowed> Route;  // points of PointsList, maybe repeated
  Point* RouteTarget = nullptr;                        // null when not navigating
  int RouteTargetIndex = kNoTarget;
  RouteProgress Progress;

  std::wstring ArrivalSound = L"Navigation";  // empty: none
  float ArrivalRadius = 0.05f;                // km

  bool IsNavigating() const { return RouteTarget != nullptr; }
  // Exchanges an entry with its neighbour before or after it.
  void MoveEntry(int from, int to);
};

}  // namespace wexa
