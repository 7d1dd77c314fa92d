/*
 * Keeps a palette's 256 colours in one block from the host's allocator, with the block's own
 * reference count. Copies share the block, and a writer first takes a private copy through
 * own_entries. A null block, left when allocation fails, reads as all-zero colours.
 */
#include "platform/host/graphics/ht_palette.h"

#include "platform/host/graphics/ht_color_cube.h"

struct HT_Palette::Entries {
  int references;
  HT_RGBA colors[kEntries];
};

HT_Palette::HT_Palette() {
  entries_ = static_cast<Entries*>(HT_Allocate(sizeof(Entries)));
  if (entries_ != nullptr) *entries_ = Entries{1, {}};
}

HT_Palette::HT_Palette(const HT_Palette& other) : HT_Counted(), entries_(other.entries_) {
  if (entries_ != nullptr) ++entries_->references;
}

HT_Palette& HT_Palette::operator=(const HT_Palette& other) {
  // Raising the other count before letting go keeps a self-assignment from freeing the block it is
  // about to keep.
  if (other.entries_ != nullptr) ++other.entries_->references;
  let_go();
  entries_ = other.entries_;
  return *this;
}

HT_Palette::~HT_Palette() {
  let_go();
}

void HT_Palette::let_go() {
  if (entries_ != nullptr && --entries_->references == 0) HT_Free(entries_);
  entries_ = nullptr;
}

bool HT_Palette::is_shared() const {
  return entries_ != nullptr && entries_->references > 1;
}

bool HT_Palette::own_entries() {
  if (entries_ != nullptr && entries_->references == 1) return true;
  auto* own = static_cast<Entries*>(HT_Allocate(sizeof(Entries)));
  if (own == nullptr) return false;
  *own = entries_ != nullptr ? *entries_ : Entries{};
  own->references = 1;
  let_go();
  entries_ = own;
  return true;
}

HT_RGBA HT_Palette::get_entry(int index) const {
  if (index < 0 || index >= kEntries || entries_ == nullptr) return {};
  return entries_->colors[index];
}

bool HT_Palette::set_entry(int index, const HT_RGBA& color) {
  if (index < 0 || index >= kEntries || !own_entries()) return false;
  entries_->colors[index] = color;
  return true;
}

bool HT_Palette::install(const HT_Color_Cube& cube) {
  if (!cube.is_valid() || cube.first_index() < 0 || cube.first_index() + cube.size() > kEntries ||
      !own_entries()) {
    return false;
  }
  const HT_Int_RGB& levels = cube.levels();
  int index = cube.first_index();
  for (int r = 0; r < levels.r; ++r) {
    for (int g = 0; g < levels.g; ++g) {
      // Blue varies fastest: levels {2, 2, 2} from index 10 put color(1, 0, 1) at 10 + (1*2 + 0)*2
      // + 1 = 15.
      for (int b = 0; b < levels.b; ++b) entries_->colors[index++] = cube.color(r, g, b);
    }
  }
  return true;
}
