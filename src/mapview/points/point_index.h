#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "core/data/point.h"

namespace wexa {

// Finds points by number, and by name, group and position, without walking the list: an import
// asks both for each of its points. It describes the points as they were when they were added.
class PointIndex {
 public:
  void Add(Point& point);
  void Renumber(Point& point, int number);

  // Of several points that fit, the first added.
  Point* FindNumber(int number) const;
  Point* FindEqual(std::wstring_view name, std::wstring_view group, double latitude,
                   double longitude) const;

 private:
  struct Entry {
    std::size_t order;
    Point* point;
  };

  std::unordered_map<int, Point*> by_number_;
  std::unordered_multimap<std::size_t, Entry> by_place_;
};

}  // namespace wexa
