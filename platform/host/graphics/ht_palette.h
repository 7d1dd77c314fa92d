// Colours and palettes of the host's graphics.
#pragma once

#include <array>
#include <memory>

#include "platform/host/graphics/ht_counted.h"

#pragma GCC visibility push(default)

// A 32-bit colour as the host keeps it in memory: blue, green, red, alpha.
struct HT_RGBA {
  unsigned char b = 0;
  unsigned char g = 0;
  unsigned char r = 0;
  unsigned char a = 0;

  static HT_RGBA FromRGB(unsigned char red, unsigned char green, unsigned char blue,
                         unsigned char alpha = 255) {
    return HT_RGBA{blue, green, red, alpha};
  }
  friend bool operator==(const HT_RGBA&, const HT_RGBA&) = default;
};

// 256 colour entries. Copies share their entries until one of them writes.
class HT_Palette : public HT_Counted {
 public:
  static constexpr int kEntries = 256;

  HT_Palette();
  HT_Palette(const HT_Palette& other);
  HT_Palette& operator=(const HT_Palette& other);
  ~HT_Palette() override;

  // Entries outside 0..255 read as transparent black and are not written.
  HT_RGBA get_entry(int index) const;
  void set_entry(int index, const HT_RGBA& color);
  // True when this palette shares its entries with a copy.
  bool is_shared() const { return entries_.use_count() > 1; }

 private:
  std::shared_ptr<std::array<HT_RGBA, kEntries>> entries_;
};

#pragma GCC visibility pop
