// establish_configuration: the page geometry, the dot action, the renderer
// settings and the printer adjustments of the configured media and
// resolution.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "common/custom_item_names.h"
#include "driver/device/round_to_int.h"
#include "driver/drawing/rasterdraw.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::DeviceTest;

// 12345 seeds the result, so a call that writes nothing fails every case.
int Rounded(float value) {
  int result = 12345;
  round_to_int(&value, &result);
  return result;
}

// Halves round toward +infinity: -0.5 gives 0 and -2.5 gives -2. 0.49999997 must give 0, although
// adding 0.5 in float gives exactly 1.0. Values beyond the int range saturate, and NaN gives 0.
TEST(RoundToInt, RoundsHalvesUpExactly) {
  const float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    int rounded;
  } cases[] = {
      {0.0f, 0},
      {-0.0f, 0},
      {0.49999997f, 0},
      {-0.49999997f, 0},
      {0.5f, 1},
      {-0.5f, 0},
      {1.5f, 2},
      {-1.5f, -1},
      {2.5f, 3},
      {-2.5f, -2},
      {2.4999998f, 2},
      {-2.5000002f, -3},
      {8388607.5f, 8388608},
      {-8388607.5f, -8388607},
      {16777215.0f, 16777215},
      {1e-40f, 0},  // denormal
      {1e9f, 1000000000},
      {2147483520.0f, 2147483520},
      {-2147483648.0f, INT_MIN},
      // Beyond the defined range: saturated.
      {2147483648.0f, INT_MAX},
      {-1e10f, INT_MIN},
      {kInf, INT_MAX},
      {-kInf, INT_MIN},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rounded(c.value), c.rounded) << c.value;
  }
}

// The stride 4093 samples about a million bit patterns over both signs and all exponents.
// Non-finite values and magnitudes of 2^31 or more, where saturation applies, are skipped.
TEST(RoundToInt, EqualsFloorOfValuePlusAHalfForFloatsAcrossTheRange) {
  // floor(v + 0.5) in double is exact for every float below 2^31.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4093) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0f) continue;
    ASSERT_EQ(Rounded(value), static_cast<int>(std::floor(static_cast<double>(value) + 0.5)))
        << value;
  }
}

class PageConfigurationTest : public DeviceTest {
 protected:
  // Returns early when the base set-up failed fatally, so NextCase never touches a missing device.
  void SetUp() override {
    DeviceTest::SetUp();
    if (HasFatalFailure()) return;
    NextCase();
  }

  // A new host definition with a few adjustments, and a new device.
  void NextCase() {
    NewHostAndDevice();
    SetLong(u"GammaMode_360", 11);
    SetLong(u"GammaMode_720", 22);
    SetLong(u"PaperThick_720", 5);
  }

  // (Public for the arrangements of the case tables.)
 public:
  // The case tables' lambdas take the test by reference and reach the host through this.
  HT_Plotter_Definition& Host() { return *host; }

  // A media of `size_name` in the capabilities, with that size in dots or
  // millimetres unless `units` is -1.
  void AddMedia(const char16_t* name, const char16_t* size_name, int units) {
    const auto media = host->get_plotter_capabilities()->get_media_capabilities();
    if (units >= 0) {
      const HT_Media_Size size(size_name, 10, 10, units, {});
      media->get_media_sizes()->add(&size);
    }
    const HT_Media_Description description(name, u"P0", size_name);
    media->add_media(&description);
  }

  void AddResolution(const char16_t* name, float dpi, int color_system) {
    const HT_ResColorMem entry(name, HT_Resolution{dpi, dpi}, color_system, 4);
    host->get_plotter_capabilities()->get_res_color_mem_capabilities()->add(&entry);
  }

 protected:
  // Configures the device and establishes its configuration as the host does.
  void Establish() {
    Configure();
    EXPECT_EQ(device->establish_all(), 0);
  }

  HT_Action_Function DotAction() const { return device->action(HT_ACTION_DRAW_DCI_DOT).function; }
};

// In millimetres, the printable width is the area's width × dpi / 25.4, rounded: 204 mm at 360 dpi
// is 2891.34, giving 2891. A dots area counts both ends, so 0..1000 gives 1001. The window width
// is the printable width + 9 in every case. A lower-case size name falls back to the default size,
// in millimetres.
TEST_F(PageConfigurationTest, GeometryFollowsTheMediaAndTheResolution) {
  const auto dots_media = [](PageConfigurationTest& t) {
    t.AddMedia(u"Dots", u"Dots_Size", HT_MEDIA_UNITS_DOTS);
  };
  const auto resolution = [](const char16_t* name, float dpi) {
    return [=](PageConfigurationTest& t) { t.AddResolution(name, dpi, HT_COLOR_SYSTEM_INDEX8); };
  };
  // Only the exact name of a size counts; else the default size (here one in
  // millimetres) decides.
  const auto case_media = [](PageConfigurationTest& t) {
    t.AddMedia(u"Exact", u"Dots_Size", HT_MEDIA_UNITS_DOTS);
    t.AddMedia(u"Case", u"dots_size", -1);
  };
  const auto tall = [](PageConfigurationTest& t) {
    const HT_ResColorMem entry(u"Tall", HT_Resolution{360, 720}, HT_COLOR_SYSTEM_INDEX8, 4);
    t.Host().get_plotter_capabilities()->get_res_color_mem_capabilities()->add(&entry);
  };
  const struct {
    const char* name;
    std::function<void(PageConfigurationTest&)> arrange;
    const char16_t* media;
    const char16_t* resolution;
    HT_Printable_Area area;
    bool in_mm;
    int dpi;
    float area_right;
    int printable_width;
    int width;
    int height;
    bool over400_dot;
    int gamma;
    int paper_thickness;
  } cases[] = {
      // clang-format off
      {"A4 at 360", nullptr, u"A4_Roll_Paper_Portrait", u"360 dpi, 256 Colors", {0, 210, 0, 297},
       true, 360, 2976.378f, 2976, 2985, 4209, false, 11, 1},
      {"A4 at 720", nullptr, u"A4_Roll_Paper_Portrait", u"720 dpi, True Color", {0, 210, 0, 297},
       true, 720, 5952.756f, 5953, 5962, 8419, true, 22, 5},
      {"3..207 mm", nullptr, u"A4_Roll_Paper_Portrait", u"360 dpi, Monochrome", {3, 207, 3, 294},
       true, 360, 2933.8584f, 2891, 2900, 4124, false, 11, 1},
      {"dots", dots_media, u"Dots", u"360 dpi, 256 Colors", {0, 1000, 0, 500},
       false, 100, 1000.0f, 1001, 1010, 501, false, 22, 5},
      {"360.9 dpi", resolution(u"Odd", 360.9f), u"A4_Roll_Paper_Portrait", u"Odd", {0, 210, 0, 297},
       true, 360, 2983.819f, 2984, 2993, 4220, false, 11, 1},
      {"600 dpi", resolution(u"Six", 600), u"A4_Roll_Paper_Portrait", u"Six", {0, 25.4f, 0, 25.4f},
       true, 600, 600.0f, 600, 609, 600, true, 22, 5},
      {"400 dpi", resolution(u"Four", 400), u"A4_Roll_Paper_Portrait", u"Four", {0, 25.4f, 0, 25.4f},
       true, 400, 400.0f, 400, 409, 400, false, 22, 5},
      {"size name in other case", case_media, u"Case", u"360 dpi, 256 Colors", {0, 25.4f, 0, 25.4f},
       true, 360, 360.0f, 360, 369, 360, false, 11, 1},
      {"360 x 720 dpi", tall, u"A4_Roll_Paper_Portrait", u"Tall", {0, 25.4f, 0, 25.4f},
       true, 360, 360.0f, 360, 369, 720, false, 11, 1},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    // Runs after NextCase, so additions land on the fresh host.
    if (c.arrange) c.arrange(*this);
    Select(c.resolution);
    SetMedia(c.media, u"P0", c.area);
    Establish();
    EXPECT_EQ(device->m_media_in_mm, c.in_mm);
    // m_dpi is whole, while area_right uses the exact 360.9: 210 × 360.9 / 25.4 ≈ 2983.82.
    EXPECT_EQ(device->m_dpi, c.dpi);
    EXPECT_FLOAT_EQ(device->m_area_right, c.area_right);
    EXPECT_EQ(device->m_printable_width, c.printable_width);
    EXPECT_EQ(device->m_width, c.width);
    // Height uses the vertical resolution: 25.4 mm at 720 dpi is 720 dots in the 360 x 720 case.
    EXPECT_EQ(device->m_height, c.height);
    EXPECT_EQ(device->m_origin_x, 0);
    EXPECT_EQ(device->m_origin_y, 0);
    // The over-400 dot action is chosen above 400 dpi: 600 and 720 dpi get it, 400 dpi does not.
    EXPECT_EQ(DotAction(), c.over400_dot ? AsAction(raster_plotter_draw_over400dpi_dci_dot)
                                         : AsAction(raster_plotter_draw_dci_dot));
    EXPECT_EQ(device->action(HT_ACTION_DRAW_DCI_DOT).enabled, 1);
    EXPECT_EQ(device->m_gamma_mode, c.gamma);
    EXPECT_EQ(device->m_paper_thick, c.paper_thickness);
    const HT_Renderer_Options& renderer = device->configured_renderer_options();
    // The pattern scale is half the whole dpi.
    EXPECT_EQ(renderer.pattern_scale(), static_cast<float>(c.dpi) * 0.5f);
    EXPECT_EQ(renderer.window_size(), (HT_Int_XY{c.width, c.height}));
    EXPECT_EQ(renderer.color_system(), device->m_color_system);
    EXPECT_FALSE(device->plotter_options().fat_dots_as_squares);
  }
}

// Each adjustment has a 360 dpi item and a 720 dpi item; the selected resolution decides which one
// becomes effective.
TEST_F(PageConfigurationTest, EveryAdjustmentTakesTheItemOfTheResolution) {
  const struct {
    const WCHAR* const* items;  // the 360 and the 720 dpi item
    int RASTER_Driver::*effective;
  } adjustments[] = {
      {kItemGammaMode, &RASTER_Driver::m_gamma_mode},
      {kItemBothSideProcess, &RASTER_Driver::m_both_side_process},
      {kItemVacuumIndex, &RASTER_Driver::m_vacuum_index},
      {kItemFeedOffset, &RASTER_Driver::m_feed_offset},
      {kItemPathDelayTime, &RASTER_Driver::m_path_delay_time},
      {kItemPaperThick, &RASTER_Driver::m_paper_thick},
      {kItemCutAdjustMode, &RASTER_Driver::m_cut_adjust_mode},
      {kItemInkDensity, &RASTER_Driver::m_ink_density},
      {kItemPlatenGapMode, &RASTER_Driver::m_platen_gap_mode},
      {kItemEjectRollerMode, &RASTER_Driver::m_eject_roller_mode},
  };
  for (const auto& [resolution, element] :
       {std::pair{u"360 dpi, 256 Colors", 0}, std::pair{u"720 dpi, 256 Colors", 1}}) {
    SCOPED_TRACE(element);
    NewHostAndDevice();
    // Twenty distinct values: 100 + i at 360 dpi, 200 + i at 720 dpi.
    for (int i = 0; i < 10; ++i) {
      SetLong(adjustments[i].items[0], 100 + i);
      SetLong(adjustments[i].items[1], 200 + i);
    }
    Select(resolution);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", {0, 1, 0, 1});
    Establish();
    for (int i = 0; i < 10; ++i) {
      // At 720 dpi (element 1), adjustment 3 must be 203.
      EXPECT_EQ(device.get()->*adjustments[i].effective, 100 * (element + 1) + i) << i;
    }
  }
}

// The checked rows fit this rule: one-bit output gets layout 1 with no back colour or 0, and 3
// with a nonzero one such as 0x000100. Other colour systems set no bitonal layout.
TEST_F(PageConfigurationTest, OneBitOutputTellsTheRendererItsBitonalFormatByBackColour) {
  const struct {
    const char16_t* resolution;
    long back_color;  // -1: no item
    int format;       // 0: none set
  } cases[] = {
      {u"360 dpi, Monochrome", -1, 1},       {u"360 dpi, Monochrome", 0, 1},
      {u"720 dpi, Monochrome", 0xFFFFFF, 3}, {u"360 dpi, Monochrome", 0x000100, 3},
      {u"360 dpi, 256 Colors", 0xFFFFFF, 0}, {u"360 dpi, True Color", 0xFFFFFF, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back_color);
    NextCase();
    if (c.back_color >= 0) SetLong(u"RASTER_RGB_Back_Color", c.back_color);
    Select(c.resolution);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", {3, 207, 3, 294});
    Establish();
    EXPECT_EQ(device->configured_renderer_options().bitonal_format().layout, c.format);
  }
}

// Every case must throw error 101 from establish_configuration and leave m_width at 77. The
// millimetre flag ends false when the media lookup failed or the media is in dots. In the dots
// cases, -2e9..2e9 gives over 4e9 pixels, and 2e8 mm × 360 / 25.4 ≈ 2.8e9 dots exceeds 2^31.
TEST_F(PageConfigurationTest, WhatCannotGiveAPageIsAnError) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float kInf = std::numeric_limits<float>::infinity();
  const auto no_size = [](PageConfigurationTest& t) {
    t.AddMedia(u"Other", u"Unlisted", -1);
    t.Host().get_plotter_capabilities()->get_media_capabilities()->get_media_sizes()->set_default(
        u"Nothing");
  };
  const auto dots_media = [](PageConfigurationTest& t) {
    t.AddMedia(u"Dots", u"Dots_Size", HT_MEDIA_UNITS_DOTS);
  };
  const auto resolution = [](float dpi) {
    return [=](PageConfigurationTest& t) { t.AddResolution(u"Odd", dpi, HT_COLOR_SYSTEM_INDEX8); };
  };
  const struct {
    const char* name;
    std::function<void(PageConfigurationTest&)> arrange;
    const char16_t* media;
    HT_Printable_Area area;
    bool in_mm_after;
    bool unselect = false;  // the device's definition selects no resolution
    const char16_t* resolution = u"360 dpi, 256 Colors";
  } cases[] = {
      // clang-format off
      {"no media of that name", nullptr, u"A5", {0, 10, 0, 10}, false},
      {"no size and no default size", no_size, u"Other", {0, 10, 0, 10}, false},
      {"no resolution selected", nullptr, u"A4_Roll_Paper_Portrait", {0, 10, 0, 10}, true, true},
      // Mends: areas that give no page raster.
      {"not a number", nullptr, u"A4_Roll_Paper_Portrait", {0, kNaN, 0, 10}, true},
      {"infinite", nullptr, u"A4_Roll_Paper_Portrait", {-kInf, 10, 0, 10}, true},
      {"reversed", nullptr, u"A4_Roll_Paper_Portrait", {0, 10, 10, 0}, true},
      {"beyond 2^31 dots", nullptr, u"A4_Roll_Paper_Portrait", {0, 2e8f, 0, 10}, true},
      {"wider than 2^31 pixels", dots_media, u"Dots", {-2e9f, 2e9f, 0, 10}, false},
      {"more bytes than memory can address", dots_media, u"Dots", {0, 2e9f, 0, 2e9f}, false, false,
       u"360 dpi, True Color"},
      // Mend: resolutions that are not positive.
      {"-360 dpi", resolution(-360), u"A4_Roll_Paper_Portrait", {0, 0, 0, 0}, true, false, u"Odd"},
      {"0 dpi", resolution(0), u"A4_Roll_Paper_Portrait", {0, 10, 0, 10}, true, false, u"Odd"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    if (c.arrange) c.arrange(*this);
    Select(c.resolution);
    SetMedia(c.media, u"P0", c.area);
    Configure();
    // The resolution selection is removed from the device's private copy after Configure, so only
    // establish_configuration sees no selection.
    if (c.unselect) {
      const HT_ResColorMem_Configuration none;
      device->private_definition()->get_plotter_configuration()->set_res_color_mem_configuration(
          &none);
    }
    // 77 is a sentinel: a refused configuration must not write the width.
    device->m_width = 77;
    try {
      device->establish_configuration();
      ADD_FAILURE() << "established";
    } catch (const HT_Error& error) {
      EXPECT_EQ(error.message_id(), 101);
      EXPECT_EQ(error.where().str(), u"RASTER_Driver::establish_configuration");
      EXPECT_EQ(error.what().str(), u"raster");
      EXPECT_EQ(error.revision().str(), u"$Workfile: raster $ $Revision: 37 $");
    }
    EXPECT_EQ(device->m_media_in_mm, c.in_mm_after);
    EXPECT_EQ(device->m_width, 77);
  }
}

// A fresh device that was given no definition must throw rather than establish.
TEST_F(DeviceTest, EstablishingWithoutAPlotterDefinitionIsAnError) {
  EXPECT_THROW(device->establish_configuration(), HT_Error);
}

}  // namespace
