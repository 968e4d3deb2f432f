/*
 * Checks that thinning a track as a stream leaves exactly what thinning the same track whole in a
 * TrackLayer leaves. Seeded random tracks go both ways and the remains are compared as tuples. The
 * stream is read twice: the first pass makes a plan and returns no points, the second takes that
 * plan with the budget and returns what is kept.
 */
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "mapview/tracks/streamed_thinning.h"
#include "mapview/tracks/track_layer.h"

namespace wexa {
namespace {

struct Vertex {
  TrackSample sample;
  bool ends_segment;
};

// What thinning leaves of a point, to the last bit.
auto Kept(const TrackSample& sample) {
  // A sample without flags compares equal to one whose flags are empty.
  return std::tuple(sample.latitude, sample.longitude, sample.merged_fix_count,
                    sample.flags.value_or(Flags<TrackPointFlags>{}).Value());
}

std::vector<Vertex> RandomTrack(std::mt19937& dice, int count, unsigned gap_odds) {
  std::uniform_real_distribution<double> place(-0.5, 0.5);
  std::vector<Vertex> track;
  for (int i = 0; i < count; ++i) {
    // The gap comes after the point. Odds of 2 end a segment at about every other point; odds of 0
    // give no gaps and must not reach the remainder.
    track.push_back({{.longitude = place(dice), .latitude = place(dice)},
                     gap_odds > 0 && dice() % gap_odds == 0});
  }
  return track;
}

auto ThinnedWhole(const std::vector<Vertex>& track, int budget) {
  TrackLayer layer;
  for (const auto& [sample, ends_segment] : track) {
    layer.Append(0, [&](TrackPoint& point) {
      point.Set({.longitude = sample.longitude,
                 .latitude = sample.latitude,
                 .zone_offset = 0,
                 .flags = Flags<TrackPointFlags>{}});
      return true;
    });
    if (ends_segment) layer.MarkGapAtEnd();
  }
  layer.Thin(budget);
  std::vector<decltype(Kept({}))> kept;
  for (const TrackPoint& point : layer) kept.push_back(Kept(point.GetSample()));
  return kept;
}

auto ThinnedStream(const std::vector<Vertex>& track, int budget) {
  const auto read = [&](StreamedThinning& thinning) {
    for (const auto& [sample, ends_segment] : track) {
      thinning.Add(sample);
      if (ends_segment) thinning.EndSegment();
    }
    return thinning.Finish();
  };
  StreamedThinning plan;
  EXPECT_TRUE(read(plan).empty());
  // Both passes go through the same lambda, so the second sees the samples and segment ends in the
  // order the plan was made from.
  StreamedThinning thinning(plan, budget);
  std::vector<decltype(Kept({}))> kept;
  for (const TrackSample& sample : read(thinning)) kept.push_back(Kept(sample));
  return kept;
}

// Every sweep's end, short tracks and long, gaps everywhere or nowhere, segments of one point.
TEST(StreamedThinning, KeepsWhatThinningTheWholeTrackKeeps) {
  std::mt19937 dice(7);
  for (const unsigned gap_odds : {0u, 2u, 5u, 40u}) {
    for (int count = 1; count < 300; count += count < 40 ? 1 : 17) {
      for (const int budget : {1, 2, 3, 4, 5, 7, 10, 31, 64, 250}) {
        const std::vector<Vertex> track = RandomTrack(dice, count, gap_odds);
        ASSERT_EQ(ThinnedStream(track, budget), ThinnedWhole(track, budget))
            << count << " points, budget " << budget << ", gap odds " << gap_odds;
      }
    }
  }
}

TEST(StreamedThinning, KeepsWhatThinningTheWholeTrackKeepsOfALongTrack) {
  std::mt19937 dice(8);
  const std::vector<Vertex> track = RandomTrack(dice, 60000, 3000);
  for (const int budget : {1000, 7500}) {
    const auto kept = ThinnedStream(track, budget);
    // At odds of 3000, 60000 points hold about 20 gaps; the result may pass the budget by up to 60
    // points.
    EXPECT_LE(kept.size(), budget + 60);
    EXPECT_EQ(kept, ThinnedWhole(track, budget)) << budget;
  }
}

}  // namespace
}  // namespace wexa
