/*
 * Checks how configuring the raster device sets up its 256-entry palette, the global g_color_table
 * mirror and the image-drawing actions for each colour system. System 0 fills the eight-bit
 * palette and installs the index-8 action. System 1 leaves palette and table alone and installs
 * the RGB32 action. System 2 writes only entry 0 and the grey ramp and installs the bitonal
 * action. Any other system, or no selection, throws a severe error and installs no image action.
 */
#include <gmock/gmock.h>

#include "common/custom_item_names.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::DeviceTest;

// Palette entries are expected at full alpha, 255.
HT_RGBA Opaque(unsigned char r, unsigned char g, unsigned char b) {
  return HT_RGBA::FromRGB(r, g, b, 255);
}

class DevicePaletteTest : public DeviceTest {
 protected:
  // Marks the palette and the colour table, to see what the set-up changes.
  void Mark() {
    for (int i = 0; i < 256; ++i) {
      // Alpha 4 is not what the set-up writes, so an entry still equal to this was left untouched.
      device->m_palette.set_entry(i, HT_RGBA::FromRGB(1, 2, 3, 4));
      // -1 is outside every channel value 0..255, so any write to the table shows.
      g_color_table[i][0] = g_color_table[i][1] = g_color_table[i][2] = -1;
    }
  }

  // An action counts as installed when its enabled flag is nonzero.
  bool ImageActionInstalled(int index) const { return device->action(index).enabled != 0; }
};

// Entry 0 is the back colour. Entries 1..216 form a cube in steps of 51 with blue fastest: index 1
// + 36r + 6g + b gives (51r, 51g, 51b), so 37 is red 51 and 216 is white. The ramp points fit 7 ×
// (index − 217), capped at 255.
TEST_F(DevicePaletteTest, EightBitPaletteHoldsBackColourCubeAndGreyRamp) {
  Configure();
  EXPECT_EQ(device->m_color_system, 0);
  const HT_Palette& palette = device->m_palette;
  EXPECT_EQ(palette.get_entry(0), Opaque(0, 0, 0));
  EXPECT_EQ(palette.get_entry(1), Opaque(0, 0, 0));
  EXPECT_EQ(palette.get_entry(2), Opaque(0, 0, 51));  // blue varies fastest
  EXPECT_EQ(palette.get_entry(7), Opaque(0, 51, 0));
  EXPECT_EQ(palette.get_entry(37), Opaque(51, 0, 0));
  EXPECT_EQ(palette.get_entry(216), Opaque(255, 255, 255));
  const std::pair<int, int> ramp[] = {{217, 0}, {218, 7}, {253, 252}, {254, 255}, {255, 255}};
  for (const auto& [index, level] : ramp) {
    const auto l = static_cast<unsigned char>(level);
    EXPECT_EQ(palette.get_entry(index), Opaque(l, l, l)) << index;
  }
  for (int i = 0; i < 256; ++i) {
    const HT_RGBA color = palette.get_entry(i);
    EXPECT_EQ(g_color_table[i][0], color.r);
    EXPECT_EQ(g_color_table[i][1], color.g);
    EXPECT_EQ(g_color_table[i][2], color.b);
  }
  // The renderer options carry the same palette.
  EXPECT_EQ(device->current_renderer_options().palette().get_entry(216), Opaque(255, 255, 255));
  EXPECT_EQ(device->configured_renderer_options().color_system(), 0);
  EXPECT_EQ(device->action(HT_ACTION_DRAW_INDEX8_IMAGE).function,
            AsAction(raster_plotter_draw_index8_image));

  // The item's low byte is red, so 0x0000FF turns entry 0 red.
  SetLong(kItemBackColor, 0x0000FF);
  Configure();
  EXPECT_EQ(device->m_palette.get_entry(0), Opaque(255, 0, 0));
  EXPECT_EQ(g_color_table[0][0], 255);
  EXPECT_EQ(g_color_table[0][2], 0);
}

TEST_F(DevicePaletteTest, RgbOutputLeavesPaletteAndColourTableAlone) {
  // Configure is done by hand here so Mark can run between setting the error handler and setting
  // the definition.
  Select(u"360 dpi, True Color");
  device->set_error_handler(handler);
  Mark();
  device->set_plotter_definition(host.get());
  EXPECT_EQ(device->m_color_system, 1);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(device->m_palette.get_entry(i), HT_RGBA::FromRGB(1, 2, 3, 4)) << i;
    EXPECT_EQ(g_color_table[i][0], -1) << i;
  }
  EXPECT_TRUE(ImageActionInstalled(HT_ACTION_DRAW_RGB32_IMAGE));
  EXPECT_FALSE(ImageActionInstalled(HT_ACTION_DRAW_INDEX8_IMAGE));
}

// Cube entries 1..216 keep the mark, entry 0 and 217..255 are written, and the colour table is not
// touched at all.
TEST_F(DevicePaletteTest, OneBitOutputWritesOnlyBackColourAndGreyRamp) {
  Select(u"720 dpi, Monochrome");
  SetLong(kItemBackColor, 0xFFFFFF);
  device->set_error_handler(handler);
  Mark();
  device->set_plotter_definition(host.get());
  EXPECT_EQ(device->m_color_system, 2);
  for (int i = 0; i < 256; ++i) {
    const bool written = i == 0 || i >= 217;
    EXPECT_EQ(device->m_palette.get_entry(i) == HT_RGBA::FromRGB(1, 2, 3, 4), !written) << i;
    EXPECT_EQ(g_color_table[i][0], -1) << i;
  }
  EXPECT_EQ(device->m_palette.get_entry(0), Opaque(255, 255, 255));
  EXPECT_TRUE(ImageActionInstalled(HT_ACTION_DRAW_BITONAL_IMAGE));
}

// A colour system of 3 and a missing selection (index -1) must fail alike, before any image action
// is installed.
TEST_F(DevicePaletteTest, UnknownOrMissingColourSystemIsSevereAndInstallsNothing) {
  const auto entries = host->get_plotter_capabilities()->get_res_color_mem_capabilities();
  const HT_ResColorMem odd(u"odd", HT_Resolution{360, 360}, 3, 256);
  entries->add(&odd);
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    const auto selection = host->get_plotter_configuration()->get_res_color_mem_configuration();
    if (selected) {
      Select(u"odd");
    } else {
      selection->select(-1, nullptr);
    }
    device->set_error_handler(handler);
    try {
      device->set_plotter_definition(host.get());
      ADD_FAILURE() << "accepted";
    } catch (const HT_Severe_Error& error) {
      EXPECT_EQ(error.message_id(), 102);
      EXPECT_EQ(error.where().str(), u"RASTER_Driver::spd_initialize_palette");
      EXPECT_EQ(error.what().str(), u"Invalid color system or palette depth");
    }
    for (const int action :
         {HT_ACTION_DRAW_RGB32_IMAGE, HT_ACTION_DRAW_INDEX8_IMAGE, HT_ACTION_DRAW_BITONAL_IMAGE}) {
      EXPECT_FALSE(ImageActionInstalled(action)) << action;
    }
  }
}

// The test takes its palette from the first Configure, then forces allocations to fail before
// setting up the palette again.
TEST_F(DevicePaletteTest, PaletteThatCannotTakeTheCubeIsSevere) {
  Configure();
  // The palette shares its entries with the renderer options now: its own
  // copy for the new entries cannot be made.
  ASSERT_TRUE(device->m_palette.is_shared());
  HT_Fail_Allocation(1, 2);
  try {
    device->spd_initialize_palette();
    ADD_FAILURE() << "installed";
  } catch (const HT_Severe_Error& error) {
    EXPECT_EQ(error.message_id(), 102);
    EXPECT_EQ(error.what().str(), u"Graphics palette install failure");
  }
  HT_Fail_Allocation(0);
}

}  // namespace
