/*
 * Finds the palette entry nearest a colour by squared RGB distance, searching a flat copy of the
 * entries that either constructor takes. index() keeps each answer in a table keyed by the colour
 * cut to 6 bits a component; the table is allocated on its first call.
 */
#include "platform/host/graphics/ht_nearest_color.h"

#include <climits>

HT_Nearest_Color::HT_Nearest_Color(const std::uint8_t (*entries)[3], int count, int avoid)
    : avoid_(avoid) {
  // A null list leaves no entries, and nearest() then answers 0.
  for (int i = 0; entries != nullptr && i < count; ++i) {
    entries_.insert(entries_.end(), entries[i], entries[i] + 3);
  }
}

HT_Nearest_Color::HT_Nearest_Color(const HT_Palette& palette, int avoid) : avoid_(avoid) {
  entries_.reserve(3 * HT_Palette::kEntries);
  for (int i = 0; i < HT_Palette::kEntries; ++i) {
    const HT_RGBA color = palette.get_entry(i);
    entries_.insert(entries_.end(), {color.r, color.g, color.b});
  }
}

int HT_Nearest_Color::nearest(int red, int green, int blue) const {
  int best = 0;
  long best_distance = LONG_MAX;
  const int count = static_cast<int>(entries_.size() / 3);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = 3 * static_cast<std::size_t>(i);
    const long dr = entries_[at] - red;
    const long dg = entries_[at + 1] - green;
    const long db = entries_[at + 2] - blue;
    const long distance = dr * dr + dg * dg + db * db;
    // The avoided entry wins only by being nearer than every other.
    const bool better =
        distance < best_distance || (distance == best_distance && best == avoid_ && i != avoid_);
    // Among equal distances the earlier entry is kept unless it is the avoided one: entries 0 and
    // 1 both at distance 4 with avoid 0 give 1.
    if (better) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

int HT_Nearest_Color::index(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // 2^18 cells, one for each 6-bit cut of the three components: 512 KB of 16-bit answers.
  if (cache_.empty()) cache_.assign(std::size_t{1} << 18, -1);
  const std::size_t key = static_cast<std::size_t>(red >> 2) << 12 |
                          static_cast<std::size_t>(green >> 2) << 6 | (blue >> 2);
  if (cache_[key] < 0) {
    // One colour of the cut, reaching 0 and 255, stands for it.
    const auto representative = [](std::uint8_t v) { return (v & 0xFC) | (v >> 6); };
    // The representative copies a component's top two bits into its low two: 0 stays 0, 128
    // becomes 130 and 255 stays 255.
    cache_[key] = static_cast<std::int16_t>(
        nearest(representative(red), representative(green), representative(blue)));
  }
  return cache_[key];
}
