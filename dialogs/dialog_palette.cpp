/*
 * Builds a 256-entry logical palette at most once per process. It starts from the display's system
 * palette entries and overwrites the middle with a colour cube and a grey ramp taken from a host
 * palette. The CPalette is created only when none exists yet.
 */
#include "dialogs/dialog_palette.h"

#include <vector>

#include "platform/host/graphics/ht_color_cube.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"
#include "platform/mfc/mfc_gdi.h"

CPalette* g_dialog_palette = nullptr;

namespace {

constexpr int kPaletteSize = 256;
constexpr int kCubeFirstIndex = 10;
constexpr int kGreyRampEnd = 236;  // the ramp fills what the cube leaves up to here

}  // namespace

void BuildDialogPalette() {
  std::vector<unsigned char> block(sizeof(LOGPALETTE) + (kPaletteSize - 1) * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = kPaletteSize;
  PALETTEENTRY* entries = logical->palPalEntry;

  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  const UINT system_entries = GetSystemPaletteEntries(screen.m_hDC, 0, kPaletteSize, entries);
  screen.DeleteDC();
  // GetSystemPaletteEntries gives 0 on a display without a palette, so any count short of 256
  // leaves g_dialog_palette as it was.
  if (system_entries != kPaletteSize) return;  // a display without a palette

  HT_Color_Cube cube(HT_Int_RGB{}, 1.0f, 0);
  cube.set_levels(HT_Int_RGB{6, 6, 6});
  cube.validate();
  cube.set_first_index(kCubeFirstIndex);
  const HT_Smart_Pointer<HT_Palette> host(new HT_Palette());
  if (!host) return;
  host->install(cube);
  // With 216 cube entries from index 10, the ramp has 236 - 216 = 20 levels at 226 to 245. Level i
  // is i * 255 / 19: 0, 13, 26, up to 255.
  const int ramp = kGreyRampEnd - cube.size();
  const int ramp_start = kCubeFirstIndex + cube.size();
  for (int i = 0; i < ramp; ++i) {
    const auto level = static_cast<unsigned char>(i * 255 / (ramp - 1));
    host->set_entry(ramp_start + i, HT_RGBA::FromRGB(level, level, level, 255));
  }
  for (int i = kCubeFirstIndex; i < ramp_start + ramp; ++i) {
    const HT_RGBA color = host->get_entry(i);
    entries[i] = PALETTEENTRY{color.r, color.g, color.b, PC_NOCOLLAPSE};
  }

  if (g_dialog_palette != nullptr) return;
  auto* palette = new CPalette();
  palette->CreatePalette(logical);
  g_dialog_palette = palette;
}
