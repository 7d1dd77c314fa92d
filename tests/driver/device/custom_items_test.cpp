/*
 * Drives the raster device's reading of custom configuration items through DeviceTest. Most tests
 * set or clear items on the host definition, call Configure and check the fields the device
 * filled. They cover defaults when items are absent, image-engine values taken from the
 * capabilities, the back colour's alpha byte and the colour-change rows. They also cover values
 * read through their stored data kind and doubles that saturate to 0. The last tests check the
 * errors and allocation counts when the host definition is incomplete, given too early, or cannot
 * be copied.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <utility>

#include "common/custom_item_names.h"
#include "driver/device/raster.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::DeviceTest;

// All-zero triple: what an unread colour holds, and what white or black replacement colours
// become.
const RGB_Triple kBlack{0, 0, 0};

TEST_F(DeviceTest, ConfigurationWithoutItemsGivesEveryDefault) {
  ClearItems();
  // Custom capabilities are cleared too, so the image-engine values fall back to the BMP defaults
  // instead of the DRC file's.
  host->get_plotter_capabilities()->get_custom_capabilities()->clear();
  Configure();
  EXPECT_EQ(device->m_change_color, 0);
  EXPECT_EQ(device->m_draw_to_black, 0);
  // Black with the alpha byte set to 0xFF, as BackColourKeepsAnOpaqueAlphaByte requires of every
  // back colour.
  EXPECT_EQ(device->m_back_color, 0xFF000000u);
  EXPECT_EQ(device->m_ie_file_type.str(), u"BMP");
  EXPECT_EQ(device->m_ie_compression.str(), u"UNCOMPRESSED");
  EXPECT_EQ(device->m_ie_module_name.str(), u"iebmpwr.dll");
  // Each of these is a two-element array, one value per resolution item; only paper thickness
  // defaults to 1 rather than 0.
  for (const int* pair :
       {device->m_gamma_mode_res, device->m_both_side_process_res, device->m_vacuum_index_res,
        device->m_feed_offset_res, device->m_path_delay_time_res, device->m_cut_adjust_mode_res,
        device->m_ink_density_res, device->m_platen_gap_mode_res,
        device->m_eject_roller_mode_res}) {
    EXPECT_EQ(pair[0], 0);
    EXPECT_EQ(pair[1], 0);
  }
  EXPECT_EQ(device->m_paper_thick_res[0], 1);
  EXPECT_EQ(device->m_paper_thick_res[1], 1);
  EXPECT_EQ(device->m_cartridge_option + device->m_color8_mode + device->m_device_id +
                device->m_paper_kind_mk + device->m_paper_kind_pk + device->m_color_correct_mode,
            0);
}

// A second module-name capability leaves the module name as the DRC file gave it. A file-type
// capability added the same way replaces the file type.
TEST_F(DeviceTest, ImageEngineValuesComeFromTheCapabilities) {
  Configure();  // the DRC file lists all three
  EXPECT_EQ(device->m_ie_file_type.str(), u"BMP");
  EXPECT_EQ(device->m_ie_module_name.str(), u"ietiffwr80.dll");
  const auto caps = host->get_plotter_capabilities()->get_custom_capabilities();
  const HT_Custom_Capability_Value any(u"anything at all");
  const HT_Custom_Capability module(kItemIeModuleName, &any);
  caps->add(&module);
  const HT_Custom_Capability tiff(kItemIeFileType, &any);
  caps->add(&tiff);
  Configure();
  EXPECT_EQ(device->m_ie_module_name.str(), u"ietiffwr80.dll");
  EXPECT_EQ(device->m_ie_file_type.str(), u"anything at all");
}

// The low 24 bits pass through and the top byte becomes 0xFF: 0x0000FF gives 0xFF0000FF.
TEST_F(DeviceTest, BackColourKeepsAnOpaqueAlphaByte) {
  for (const auto& [value, expected] :
       {std::pair{0xFFFFFFL, 0xFFFFFFFFu}, std::pair{0x0000FFL, 0xFF0000FFu}}) {
    SetLong(kItemBackColor, value);
    Configure();
    EXPECT_EQ(device->m_back_color, expected);
  }
}

// One arrangement of the colour-change items, with the change, draw-to-black and per-row convert
// flags it should produce.
struct ColorChangeCase {
  const char* name;
  bool change_color, draw_to_black;
  // Per row: switch present/on, compare colour present, swap colour present.
  int row_switch[3];  // -1 absent, 0 off, 1 on
  bool compare_present[3];
  bool swap_present[3];
  // Expected.
  int change, black;
  int rows[3];
};

TEST_F(DeviceTest, ColourChangeRulesFollowTheirItems) {
  // From these rows, a row converts only when its switch is on and both its compare and swap
  // colours are present. The change flag ends at 0 unless some row converts or draw-to-black is
  // on. Draw-to-black counts only with change colour on, and then clears every row.
  const ColorChangeCase cases[] = {
      {"change off",
       false,
       true,
       {1, 1, 1},
       {true, true, true},
       {true, true, true},
       0,
       0,
       {0, 0, 0}},
      {"draw to black",
       true,
       true,
       {1, 1, 1},
       {true, true, true},
       {true, true, true},
       1,
       1,
       {0, 0, 0}},
      {"every row off or absent",
       true,
       false,
       {0, -1, 0},
       {true, true, true},
       {true, true, true},
       0,
       0,
       {0, 0, 0}},
      {"row 2 without its compare colour",
       true,
       false,
       {-1, 1, -1},
       {true, false, true},
       {true, true, true},
       0,
       0,
       {0, 0, 0}},
      {"rows 1 and 3",
       true,
       false,
       {1, 0, 1},
       {true, true, true},
       {true, true, true},
       1,
       0,
       {1, 0, 1}},
      {"row 3 without its swap colour",
       true,
       false,
       {1, -1, 1},
       {true, true, true},
       {true, true, false},
       1,
       0,
       {1, 0, 0}},
  };
  for (const ColorChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so the previous case's items do not leak into this one.
    ClearItems();
    SetBoolean(kItemChangeColor, c.change_color);
    SetBoolean(kItemDrawToBlack, c.draw_to_black);
    for (int row = 0; row < 3; ++row) {
      // A negative switch value leaves the item out entirely, which differs from setting it off.
      if (c.row_switch[row] >= 0) SetBoolean(kItemConvertColor[row], c.row_switch[row]);
      if (c.compare_present[row]) SetLong(kItemCompareColor[row], 0x102030 + row);
      if (c.swap_present[row]) SetLong(kItemSwapColor[row], 0x405060 + row);
    }
    Configure();
    EXPECT_EQ(device->m_change_color, c.change);
    EXPECT_EQ(device->m_draw_to_black, c.black);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(device->m_convert_color[row], c.rows[row]) << row;
  }
}

// Row 1 has its switch on but no compare colour, so it does not convert; its swap colour is still
// read.
TEST_F(DeviceTest, ColourItemsAreReadOnlyWhereTheirRowIsRead) {
  ClearItems();
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[1], 1);
  SetLong(kItemSwapColor[1], 0x0000FF);     // read although the compare colour is absent
  SetLong(kItemCompareColor[0], 0x010203);  // row 1 has no switch: not read
  Configure();
  EXPECT_EQ(device->m_convert_color[1], 0);
  // The item's lowest byte is red: 0x0000FF gives red 255, and 0x112233 gives {0x33, 0x22, 0x11}
  // below.
  EXPECT_EQ(device->m_swap_rgb[1], (RGB_Triple{255, 0, 0}));
  EXPECT_EQ(device->m_compare_rgb[0], kBlack);

  // White and black as replacement colours are both held as black.
  for (const long swap : {0xFFFFFFL, 0x000000L}) {
    SetBoolean(kItemConvertColor[0], 1);
    SetLong(kItemCompareColor[0], 0x112233);
    SetLong(kItemSwapColor[0], swap);
    Configure();
    EXPECT_EQ(device->m_compare_rgb[0], (RGB_Triple{0x33, 0x22, 0x11}));
    EXPECT_EQ(device->m_swap_rgb[0], kBlack);
    EXPECT_EQ(device->m_convert_color[0], 1);
  }
}

// A Long of 1 read as a Boolean is on. A Boolean counts only by its low byte, so 0x100 is off and
// 0x101 is on. A Boolean read as a Long gives 1.
TEST_F(DeviceTest, ItemsAreReadThroughTheKindOfTheirData) {
  ClearItems();
  SetLong(kItemChangeColor, 1);             // a Long where a Boolean is expected
  SetBoolean(kItemConvertColor[0], 0x100);  // a Boolean whose low byte is 0: off
  SetLong(kItemCompareColor[0], 1);
  SetLong(kItemSwapColor[0], 2);
  SetBoolean(kItemConvertColor[1], 0x101);
  SetLong(kItemCompareColor[1], 1);
  SetLong(kItemSwapColor[1], 2);
  SetBoolean(kItemGammaMode[0], 1);  // a Boolean where a Long is expected reads 0 or 1
  Configure();
  EXPECT_EQ(device->m_change_color, 1);
  EXPECT_EQ(device->m_convert_color[0], 0);
  EXPECT_EQ(device->m_convert_color[1], 1);
  EXPECT_EQ(device->m_gamma_mode_res[0], 1);
}

// The whole part is kept by truncation toward zero, so -5.9 reads as -5. Anything whose whole part
// lies outside the 32-bit int range, as well as infinities and NaN, reads as 0.
TEST_F(DeviceTest, ADoubleReadsAsItsWholePartOrAs0OutsideThirtyTwoBits) {
  const std::pair<double, int> cases[] = {
      {5.9, 5},
      {-5.9, -5},
      {2147483647.9, 2147483647},
      {-2147483648.9, -2147483647 - 1},
      {2147483648.0, 0},
      {-2147483649.0, 0},
      {3e9, 0},
      {-3e9, 0},
      {1e300, 0},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    const HT_Double_Custom_Data data(value);
    const HT_Custom_Config_Item item(kItemDeviceId, &data);
    host->get_plotter_configuration()->get_custom_configuration()->add(&item);
    Configure();
    EXPECT_EQ(device->m_device_id, expected);
  }
}

// Absent items keep the values an earlier Configure set, instead of returning to defaults. After
// the second ClearItems, only gamma element 1 changes while element 0 and the cartridge option
// keep 2 and 1.
TEST_F(DeviceTest, SettingsAndAdjustmentsKeepTheirValueWhenTheirItemIsAbsent) {
  ClearItems();
  SetLong(kItemPaperThick[1], 7);
  SetLong(kItemGammaMode[0], 2);
  SetLong(kItemCartridgeOption, 1);
  SetLong(kItemInkDensity[0], -50);
  Configure();
  EXPECT_EQ(device->m_paper_thick_res[0], 1);
  EXPECT_EQ(device->m_paper_thick_res[1], 7);
  EXPECT_EQ(device->m_gamma_mode_res[0], 2);
  EXPECT_EQ(device->m_ink_density_res[0], -50);
  EXPECT_EQ(device->m_cartridge_option, 1);

  ClearItems();
  SetLong(kItemGammaMode[1], 1);
  Configure();
  EXPECT_EQ(device->m_gamma_mode_res[0], 2);
  EXPECT_EQ(device->m_gamma_mode_res[1], 1);
  EXPECT_EQ(device->m_cartridge_option, 1);
}

// Each pass removes one of the three parts. The refusal must throw 101, and the live-allocation
// count after the device is destroyed must equal the count before.
TEST_F(DeviceTest, HostDefinitionWithoutItsPartsIsRefusedWithoutLeaking) {
  for (const int missing : {0, 1, 2}) {
    SCOPED_TRACE(missing);
    const HT_Smart_Pointer<HT_Plotter_Definition> partial(
        factory.HD_Create_Plotter_Definition(handler));
    if (missing == 0) partial->set_meta_capabilities(nullptr);
    if (missing == 1) partial->set_plotter_capabilities(nullptr);
    if (missing == 2) partial->set_plotter_configuration(nullptr);
    // Counted after partial is built, so only the device's own allocations are measured.
    const long before = HT_Live_Allocations();
    {
      // Scoped so the device is destroyed, and its memory freed, before the count at the end.
      const std::unique_ptr<RASTER_Driver> fresh(
          static_cast<RASTER_Driver*>(HD_Create_Plotter_Device()));
      fresh->set_error_handler(handler);
      try {
        fresh->set_plotter_definition(partial.get());
        ADD_FAILURE() << "accepted";
      } catch (const HT_Error& error) {
        EXPECT_EQ(error.message_id(), 101);
        EXPECT_EQ(error.where().str(), u"RASTER_Driver::set_error_handler");
        EXPECT_EQ(error.what().str(), u"raster");
      }
      // It keeps the private definition it built before the refusal.
      EXPECT_NE(fresh->private_definition(), nullptr);
    }
    EXPECT_EQ(HT_Live_Allocations(), before);
  }
}

TEST_F(DeviceTest, DefinitionBeforeErrorHandlerIsAnErrorNotACrash) {
  try {
    device->set_plotter_definition(host.get());
    FAIL() << "accepted";
  } catch (const HT_Error& error) {
    EXPECT_EQ(error.message_id(), 101);
    EXPECT_EQ(error.where().str(), u"RASTER_Driver::set_plotter_definition");
  }
}

// With an allocation made to fail, the throw leaves the device with no private definition. The
// same holds for a failure without the plug-in's module.
TEST_F(DeviceTest, FailingPrivateDefinitionLeavesTheDeviceWithoutOne) {
  device->set_error_handler(handler);
  HT_Fail_Allocation(1);
  EXPECT_THROW(device->set_plotter_definition(host.get()), HT_Error);
  HT_Fail_Allocation(0);
  EXPECT_EQ(device->private_definition(), nullptr);

  Stop();  // no DRC can be found without the plug-in's module
  EXPECT_ANY_THROW(device->set_plotter_definition(host.get()));
  EXPECT_EQ(device->private_definition(), nullptr);
}

}  // namespace
