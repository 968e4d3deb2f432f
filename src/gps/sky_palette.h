/*
 * Supplies the colours for the sky picture as a constexpr value, so one can be chosen at compile
 * time as well as at run time. Night mode swaps paper and ink, and the fix state changes the
 * marker alone.
 */
#pragma once

#include <array>

#include "platform/gfx/colour.h"

namespace wexa {

struct SkyPalette {
  Colour paper;
  Colour ink;
  Colour light_grey;
  Colour mid_grey;  // also the satellites that are not used
  Colour used_satellite;
  Colour marker;
  Colour north;
  Colour south;
  std::array<Colour, 3> bearings;

  static constexpr SkyPalette Choose(bool night, bool fix_valid) {
    // Chosen for white paper: without a valid fix the marker is paler, 96 instead of 64. Night
    // mode inverts this same value.
    const Colour marker = fix_valid ? Colour{64, 64, 64} : Colour{96, 96, 96};
    if (night) {
      return {.paper = kBlack,
              .ink = kWhite,
              .light_grey = {79, 79, 79},
              .mid_grey = {143, 143, 143},
              .used_satellite = {0, 0, 192},
              .marker = marker.Inverted(),
              .north = {192, 0, 0},
              .south = {0, 192, 0},
              .bearings = {{{0, 0, 208}, {72, 72, 208}, {144, 144, 208}}}};
    }
    return {.paper = kWhite,
            .ink = kBlack,
            .light_grey = {176, 176, 176},
            .mid_grey = {112, 112, 112},
            .used_satellite = {0, 0, 224},
            .marker = marker,
            .north = {255, 0, 0},
            .south = {0, 255, 0},
            .bearings = {{{0, 0, 255}, {96, 96, 255}, {192, 192, 255}}}};
  }

  // Zero and negative strengths both count as not used.
  constexpr Colour Satellite(int snr) const { return snr > 0 ? used_satellite : mid_grey; }
};

}  // namespace wexa
