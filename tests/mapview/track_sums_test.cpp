#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "mapview/tracks/track_layer.h"
#include "mapview/transform/coordinates.h"

namespace wexa {
namespace {

// Steps of a few metres, now and then none at all or a long one, with altitudes of a hilly walk.
void Walk(TrackLayer& layer, int points) {
  std::mt19937 dice(11);
  double north = 0;
  for (int i = 0; i < points; ++i) {
    const unsigned kind = dice() % 16;
    north += kind == 0 ? 0 : kind == 1 ? 400 : 1 + dice() % 7;
    layer.Append(0, [&](TrackPoint& point) {
      point.Set({.longitude = 0,
                 .latitude = north / 1000 / kKmPerHalfTurn,
                 .altitude = static_cast<float>(300 + 80 * std::sin(i / 50.0)) + 0.5f * (i % 3),
                 .zone_offset = 0,
                 .flags = Flags<TrackPointFlags>{}});
      return true;
    });
  }
  layer.UpdateSums(false);
}

using ColumnOf = std::function<int(float)>;

// The runs of the points of one column, found point by point.
std::vector<std::pair<int, std::int64_t>> ColumnsOneByOne(const TrackSums& sums, std::size_t from,
                                                          std::size_t to,
                                                          const ColumnOf& column_of) {
  std::vector<std::pair<int, std::int64_t>> runs;
  std::int64_t rounded = 0;
  std::int64_t count = 0;
  std::size_t ordinal = 0;
  int column = 0;
  sums.ForEachFrom(0, [&](const SummedEntry& entry) {
    const std::size_t i = ordinal++;
    if (i < from || i > to) return;
    const int own = column_of(sums.KmAt(i));
    if (count > 0 && own != column) {
      runs.emplace_back(column, rounded / count);
      rounded = count = 0;
    }
    column = own;
    rounded += ScreenRounding(entry.altitude);
    ++count;
  });
  if (count > 0) runs.emplace_back(column, rounded / count);
  return runs;
}

// Columns across the band, and columns that begin at the points given.
ColumnOf Across(const TrackSums& sums, int columns) {
  return [&sums, columns](float km) {
    return static_cast<int>(km / sums.Km() * static_cast<float>(columns - 1));
  };
}
ColumnOf StartingAt(const TrackSums& sums, const std::vector<std::size_t>& points) {
  std::vector<float> starts;
  for (const std::size_t point : points) starts.push_back(sums.KmAt(point));
  std::ranges::sort(starts);
  return [starts](float km) {
    return static_cast<int>(std::ranges::upper_bound(starts, km) - starts.begin());
  };
}

// Runs within a block, across the edges of blocks and over whole blocks; columns that begin at
// either side of an edge; sections that begin or end within a column, or hold one point.
TEST(TrackSums, EachColumnHoldsThePointsThatFallIntoIt) {
  TrackLayer layer;
  Walk(layer, 3000);
  const TrackSums& sums = layer.Sums();
  ASSERT_EQ(sums.Count(), 3000u);
  std::vector<std::size_t> every(3000);
  std::iota(every.begin(), every.end(), 0);
  std::vector<std::size_t> edges;
  for (std::size_t edge = 256; edge < 3000; edge += 256) {
    edges.insert(edges.end(), {edge - 1, edge, edge + 1});
  }
  const struct {
    std::size_t from, to;
    ColumnOf column_of;
  } cases[] = {
      {0, 2999, Across(sums, 480)},       {0, 2999, Across(sums, 7)},
      {0, 2999, Across(sums, 1)},         {100, 1900, Across(sums, 9)},
      {517, 2345, Across(sums, 480)},     {1234, 1234, Across(sums, 480)},
      {2999, 2999, Across(sums, 2)},      {0, 2999, StartingAt(sums, every)},
      {0, 2999, StartingAt(sums, edges)}, {1, 2998, StartingAt(sums, {1, 257, 258, 1024, 2047})},
      {256, 767, StartingAt(sums, {})},
  };
  for (const auto& [from, to, column_of] : cases) {
    std::vector<std::pair<int, std::int64_t>> runs;
    sums.ForEachColumn(from, to, column_of,
                       [&](int column, std::int64_t mean) { runs.emplace_back(column, mean); });
    EXPECT_EQ(runs, ColumnsOneByOne(sums, from, to, column_of))
        << "points " << from << " to " << to;
  }
}

// A graph walked frame after frame, as the track thins and grows, and now and then over other
// points or columns than the walk before: the ends that the earlier walks left change no run, and
// after a small change they spare most of the look-ups where runs of many points vary in length.
TEST(TrackSums, TheEndsOfAnEarlierWalkOnlyGuideTheNext) {
  TrackLayer layer;
  Walk(layer, 3000);
  const TrackSums& sums = layer.Sums();
  ColumnEnds ends;
  int looked_up = 0;
  const auto walk = [&](std::size_t from, std::size_t to, const ColumnOf& column_of,
                        ColumnEnds* with) {
    const auto counted = [&](float km) {
      ++looked_up;
      return column_of(km);
    };
    std::vector<std::pair<int, std::int64_t>> runs;
    if (with) {
      ASSERT_TRUE(with->Begin(1000));
    }
    sums.ForEachColumn(
        from, to, counted, [&](int column, std::int64_t mean) { runs.emplace_back(column, mean); },
        with);
    EXPECT_EQ(runs, ColumnsOneByOne(sums, from, to, column_of))
        << "points " << from << " to " << to;
  };
  enum Change { kThin, kAppend, kSection, kFewColumns, kEachPoint };
  const Change changes[] = {kThin,    kThin, kAppend, kThin,       kSection,   kThin,
                            kSection, kThin, kThin,   kFewColumns, kEachPoint, kThin};
  walk(0, sums.Count() - 1, Across(sums, 40), &ends);
  bool same_graph_before = true;
  for (const Change change : changes) {
    std::size_t from = 0;
    std::size_t to = sums.Count() - 1;
    ColumnOf column_of = Across(sums, 40);
    switch (change) {
      case kThin: layer.Thin(layer.Count() - 1); break;
      case kAppend: Walk(layer, 1); break;
      case kSection: from = 700, to = 2100; break;
      case kFewColumns: column_of = Across(sums, 7); break;
      case kEachPoint: column_of = StartingAt(sums, {5, 6, 7, 300, 301, 2000}); break;
    }
    layer.UpdateSums(false);
    to = std::min(to, sums.Count() - 1);
    looked_up = 0;
    walk(from, to, column_of, nullptr);
    const int alone = looked_up;
    looked_up = 0;
    walk(from, to, column_of, &ends);
    if (change == kThin && same_graph_before) {
      EXPECT_LT(looked_up, alone / 2) << "after a thinning";
    }
    same_graph_before = change == kThin || change == kAppend;
  }
}

}  // namespace
}  // namespace wexa
