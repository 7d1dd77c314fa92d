// A colour cube: levels of red, green and blue whose every combination a
// palette can hold from a first index on.
#pragma once

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_palette.h"

#pragma GCC visibility push(default)

class HT_Color_Cube {
 public:
  // `gamma` shapes the levels (1.0 spaces them evenly); `flags` is kept for
  // the host's renderer.
  HT_Color_Cube(const HT_Int_RGB& levels, float gamma, int flags);

  void set_levels(const HT_Int_RGB& levels);
  void set_first_index(int index) { first_index_ = index; }
  // Checks that every primary has 2 to 256 levels and the gamma is positive;
  // a cube that is not valid cannot be installed.
  bool validate();

  const HT_Int_RGB& levels() const { return levels_; }
  int first_index() const { return first_index_; }
  int size() const { return levels_.r * levels_.g * levels_.b; }
  bool is_valid() const { return valid_; }
  float gamma() const { return gamma_; }
  int flags() const { return flags_; }

  // The colour of cube entry (r, g, b): blue varies fastest, red slowest, so
  // entry (r, g, b) is palette index first + (r * G + g) * B + b.
  HT_RGBA color(int r, int g, int b) const;

 private:
  unsigned char level(int step, int levels) const;

  HT_Int_RGB levels_;
  float gamma_;
  int flags_;
  int first_index_ = 0;
  bool valid_ = false;
};

#pragma GCC visibility pop
