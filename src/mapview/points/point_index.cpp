/*
 * Files points under two hash tables, one keyed by number and one by a hash of name, group and
 * position cell. Add fills both, and FindEqual rebuilds the hash for the cells around the wanted
 * position. It then compares the real values, so points whose hashes collide are told apart. The
 * points belong to the caller, and one that changes without Renumber stays filed under its old
 * key.
 */
#include "mapview/points/point_index.h"

#include <cmath>
#include <functional>

namespace wexa {
namespace {

constexpr double kSamePlaceDegrees = 1e-7;

// Positions are filed by cells of about a metre. A search near a cell's edge looks into its
// neighbour too.
constexpr double kCellDegrees = 1e-5;

long long CellOf(double degrees) { return std::llround(degrees / kCellDegrees); }

std::size_t Mix(std::size_t hash, std::size_t value) { return (hash ^ value) * 0x100000001B3; }

std::size_t KeyOf(std::wstring_view name, std::wstring_view group, long long row,
                  long long column) {
  const std::hash<std::wstring_view> hash;
  return Mix(Mix(Mix(Mix(0, hash(name)), hash(group)), row), column);
}

}  // namespace

void PointIndex::Add(Point& point) {
  const std::size_t key =
      KeyOf(point.Name, point.GroupName, CellOf(point.Latitude), CellOf(point.Longitude));
  // Nothing is erased from this table, so its size before the insertion is the point's rank in
  // order of adding.
  by_place_.emplace(key, Entry{by_place_.size(), &point});
  // A number already filed keeps its first point, because emplace does not replace. Number 0 means
  // unnumbered.
  if (point.Number != 0) by_number_.emplace(point.Number, &point);
}

void PointIndex::Renumber(Point& point, int number) {
  // The entry may belong to another point with the same number, which must keep it.
  if (FindNumber(point.Number) == &point) by_number_.erase(point.Number);
  point.Number = number;
  by_number_.emplace(number, &point);
}

Point* PointIndex::FindNumber(int number) const {
  const auto found = by_number_.find(number);
  return found == by_number_.end() ? nullptr : found->second;
}

Point* PointIndex::FindEqual(std::wstring_view name, std::wstring_view group, double latitude,
                             double longitude) const {
  const auto is_equal = [&](const Point& point) {
    return point.Name == name && point.GroupName == group &&
           std::abs(point.Latitude - latitude) < kSamePlaceDegrees &&
           std::abs(point.Longitude - longitude) < kSamePlaceDegrees;
  };

  const Entry* first = nullptr;
  // The four corners reach both cells on an axis when a rounding edge is near. Latitude
  // 0.00001499999 is in cell 1, but with 1e-7 added it is in cell 2. Usually the corners share one
  // cell, and meeting an entry again changes nothing.
  for (const double north : {-kSamePlaceDegrees, kSamePlaceDegrees}) {
    for (const double east : {-kSamePlaceDegrees, kSamePlaceDegrees}) {
      const std::size_t key =
          KeyOf(name, group, CellOf(latitude + north), CellOf(longitude + east));
      for (auto [filed, end] = by_place_.equal_range(key); filed != end; ++filed) {
        const Entry& entry = filed->second;
        if ((!first || entry.order < first->order) && is_equal(*entry.point)) first = &entry;
      }
    }
  }
  return first ? first->point : nullptr;
}

}  // namespace wexa
