// Colours and palettes of the host's graphics.
#pragma once

#include "platform/host/graphics/ht_counted.h"

#pragma GCC visibility push(default)

class HT_Color_Cube;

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

// 256 colour entries. Copies share their entries until one of them writes;
// the copy made then comes from the host's allocator.
class HT_Palette : public HT_Counted {
 public:
  static constexpr int kEntries = 256;

  HT_Palette();
  HT_Palette(const HT_Palette& other);
  HT_Palette& operator=(const HT_Palette& other);
  ~HT_Palette() override;

  // Entries outside 0..255 read as transparent black and are not written.
  HT_RGBA get_entry(int index) const;
  // False, changing nothing, when the index is outside the palette or the
  // palette's own copy of shared entries cannot be made.
  bool set_entry(int index, const HT_RGBA& color);
  // Writes every colour of a validated cube from its first index on; false,
  // changing nothing, when the cube is not valid or does not fit, or the
  // palette's own copy of shared entries cannot be made.
  bool install(const HT_Color_Cube& cube);
  // True when this palette shares its entries with a copy.
  bool is_shared() const;

 private:
  struct Entries;
  // Gives this palette entries of its own to write to.
  bool own_entries();
  void let_go();

  Entries* entries_ = nullptr;
};

#pragma GCC visibility pop
