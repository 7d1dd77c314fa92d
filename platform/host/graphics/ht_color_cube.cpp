/*
 * Holds a cube's level counts and gamma, checks them on validate, and maps each cube entry to a
 * gamma-shaped colour; new levels clear validity.
 */
#include "platform/host/graphics/ht_color_cube.h"

#include <cmath>

HT_Color_Cube::HT_Color_Cube(const HT_Int_RGB& levels, float gamma, int flags)
    : levels_(levels), gamma_(gamma), flags_(flags) {}

void HT_Color_Cube::set_levels(const HT_Int_RGB& levels) {
  levels_ = levels;
  valid_ = false;
}

bool HT_Color_Cube::validate() {
  const auto fits = [](int n) { return n >= 2 && n <= HT_Palette::kEntries; };
  valid_ = fits(levels_.r) && fits(levels_.g) && fits(levels_.b) &&
           size() <= HT_Palette::kEntries && gamma_ > 0;
  return valid_;
}

unsigned char HT_Color_Cube::level(int step, int levels) const {
  const double fraction = static_cast<double>(step) / (levels - 1);
  // With gamma 1 and 3 levels, step 1 gives lround(127.5) = 128; the ends map to 0 and 255.
  return static_cast<unsigned char>(std::lround(255.0 * std::pow(fraction, 1.0 / gamma_)));
}

HT_RGBA HT_Color_Cube::color(int r, int g, int b) const {
  return HT_RGBA::FromRGB(level(r, levels_.r), level(g, levels_.g), level(b, levels_.b), 255);
}
