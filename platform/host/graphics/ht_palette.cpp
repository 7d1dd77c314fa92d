#include "platform/host/graphics/ht_palette.h"

HT_Palette::HT_Palette() : entries_(std::make_shared<std::array<HT_RGBA, kEntries>>()) {}

HT_Palette::HT_Palette(const HT_Palette& other) : HT_Counted(), entries_(other.entries_) {}

HT_Palette& HT_Palette::operator=(const HT_Palette& other) {
  entries_ = other.entries_;
  return *this;
}

HT_Palette::~HT_Palette() = default;

HT_RGBA HT_Palette::get_entry(int index) const {
  if (index < 0 || index >= kEntries) return {};
  return (*entries_)[static_cast<std::size_t>(index)];
}

void HT_Palette::set_entry(int index, const HT_RGBA& color) {
  if (index < 0 || index >= kEntries) return;
  if (is_shared()) entries_ = std::make_shared<std::array<HT_RGBA, kEntries>>(*entries_);
  (*entries_)[static_cast<std::size_t>(index)] = color;
}
