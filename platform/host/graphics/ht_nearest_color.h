// The nearest entry of a list of colours (a palette) to a colour, for hosts
// that turn true colours into palette indices.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/graphics/ht_palette.h"

#pragma GCC visibility push(default)

// Whether the host draws a colour as black on 1-bit output: its luminance
// is below the middle.
inline bool HT_Is_Dark(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 30 * red + 59 * green + 11 * blue < 128 * 100;
}

class HT_Nearest_Color {
 public:
  // `count` entries {red, green, blue}. The entry `avoid` (-1: none) is
  // chosen only when no other entry is as near.
  HT_Nearest_Color(const std::uint8_t (*entries)[3], int count, int avoid = -1);
  // The 256 entries of a palette.
  explicit HT_Nearest_Color(const HT_Palette& palette, int avoid = -1);

  // The nearest entry, exactly.
  int nearest(int red, int green, int blue) const;
  // The nearest entry to the colour with each component cut to 6 bits, kept
  // for the next colour of that cut: fast for the pixels of an image.
  int index(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

 private:
  std::vector<std::uint8_t> entries_;  // 3 bytes an entry
  int avoid_;
  std::vector<std::int16_t> cache_;  // -1: not looked up yet
};

#pragma GCC visibility pop
