/*
 * Checks the device's fillers for the records handed to the printer-output module: job, cartridge,
 * module list, page, printer control and page geometry. Each test sets device fields and fills a
 * record that was first smudged with 0xA5, so any field the filler skips shows up as a mismatch.
 * `fill_job_record` stores the chosen table row in `m_job_row`, and `fill_page_record` reads it
 * back, so the job record is filled first. The last test passes the filled records to a loaded
 * module session and decodes the PWG raster it writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/job_parameter_tables.h"
#include "platform/windows/win_text.h"
#include "tests/driver/device_fixture.h"
#include "tests/modules/printer_output_session.h"

namespace {

using testing_support::DeviceTest;

class ModuleRecordsTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // Without this the fixture could go on with a device the base setup failed to create.
    if (HasFatalFailure()) return;
    // Widths are taken as max − min + 1, so this area is 210 by 297 mm. At 360 dpi, 210 × 360 /
    // 25.4 = 2976.4 truncates to 2976.
    SetArea({0, 209, 0, 296});
    // Called after SetArea so that the device reads the new area; the later area test calls it
    // again for the same reason.
    Configure();
    device->m_dpi = 360;
    device->m_color_output = 1;
  }

  // The configured printable area in millimetres, and the media option.
  void SetArea(const HT_Printable_Area& area, int option = -1) {
    const auto media = host->get_plotter_configuration()->get_media_configuration();
    media->set_printable_area(area);
    // A negative option leaves the configured media options as they are.
    if (option >= 0) media->set_media_options(HT_Media_Options{option});
  }

  // Every byte of a record set to `fill`, to see what the fillers write.
  template <typename Record>
  static void Smudge(Record& record, unsigned char fill = 0xA5) {
    // Covers pointer fields too, so a pointer the filler leaves alone is non-null and fails the
    // nullptr checks.
    std::memset(static_cast<void*>(&record), fill, sizeof record);
  }
};

// Which job-parameter row, colour module and ink code the settings choose,
// and the job and page fields that follow from them.
struct SettingsCase {
  const char* name;
  int color8, cartridge, kind_mk, kind_pk, dpi, color_output, both_sides;
  int job_row, media_code, print_x, print_y, print_flags, print_mode, color, ink_set;
  const char* color_module;
  unsigned char ink_code;
  int page_color_mode, page_quality;
};

// Columns 6 to 9 of the chosen row become print x, print y, flags and mode. Column 2 becomes
// ink_set and column 3 becomes color. For example, row 6 is kind 3 (media 305, kFilm = 360, 360,
// 1, 2). Four colours always take the kind from the mk list. Eight colours take it from the pk
// list with cartridge 1 and from the mk list with cartridge 0. Printing both sides adds 4 to the
// flags (0 becomes 4, 3 becomes 7).
TEST_F(ModuleRecordsTest, SettingsChooseRowModuleAndCodes) {
  // clang-format off
  const SettingsCase cases[] = {
      // name: color8, cartridge, kind_mk, kind_pk, dpi, colour, both sides;
      //   row, media code, print x/y, flags, mode, colour, ink set; module, ink code; page
      {"four colours ignore the photo-black cartridge", 0, 1, 3, 9, 360, 1, 0,
       6, 305, 360, 360, 1, 2, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 1},
      {"eight colours, photo black, soft-matte photo at 720", 1, 1, 0, 12, 720, 1, 0,
       25, 309, 720, 720, 3, 2, 9, 9, "Q_VN40PA.DLL", 0x01, 0, 1},
      {"eight colours, matte black: the matte list's kind", 1, 0, 4, 12, 360, 1, 0,
       8, 318, 720, 360, 3, 2, 9, 9, "Q_VN41PA.DLL", 0x0B, 0, 1},
      {"fast office paper at 360", 0, 0, 2, 0, 360, 1, 0,
       4, 1, 360, 360, 0, 1, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 3},
      {"fast office paper at 360, both sides", 0, 0, 2, 0, 360, 1, 1,
       4, 1, 360, 360, 4, 1, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 3},
      {"fast office paper at 720", 0, 0, 2, 0, 720, 1, 0,
       5, 1, 720, 720, 3, 2, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 1},
      {"photo list's fast paper still means draft", 0, 0, 0, 2, 360, 1, 0,
       0, 1, 720, 360, 3, 2, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 3},
      {"any resolution but 360 takes the odd row", 0, 0, 1, 0, 100, 1, 0,
       3, 332, 720, 720, 3, 2, 1, 1, "Q_VN40RA.DLL", 0x0B, 0, 1},
      {"mono, eight colours: coated paper prints 720 across", 1, 1, 0, 4, 360, 0, 0,
       8, 318, 720, 720, 3, 2, 9, 0, "Q_VN40PA.DLL", 0x01, 0, 1},
      {"mono, four colours, both sides at 720", 0, 0, 7, 0, 720, 0, 1,
       15, 330, 720, 720, 7, 2, 1, 0, "Q_VN40RA.DLL", 0x0B, 0, 1},
      {"kinds outside their lists read as kind 0", 1, 1, 40, -3, 360, 1, 0,
       0, 1, 360, 360, 1, 2, 9, 9, "Q_VN40PA.DLL", 0x01, 0, 1},
      {"matte kind beyond its eight reads as kind 0", 1, 0, 9, 0, 720, 1, 0,
       1, 1, 720, 720, 3, 2, 9, 9, "Q_VN41PA.DLL", 0x0B, 0, 1},
  };
  // clang-format on
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    device->m_color8_mode = c.color8;
    device->m_cartridge_option = c.cartridge;
    device->m_paper_kind_mk = c.kind_mk;
    device->m_paper_kind_pk = c.kind_pk;
    device->m_dpi = c.dpi;
    device->m_color_output = c.color_output;
    device->m_both_side_process = c.both_sides;

    Job_Record job;
    Smudge(job);
    // Zero is the result for every settings case here.
    EXPECT_EQ(device->fill_job_record(&job), 0);
    // The row's parity picks the resolution: odd rows are the 720 dpi rows, whatever m_dpi held
    // (100 gives row 3).
    EXPECT_EQ(device->m_job_row, c.job_row);
    EXPECT_EQ(job.version, 6);
    EXPECT_EQ(job.fixed_04, 7);
    EXPECT_EQ(job.color, c.color);
    EXPECT_EQ(job.resolution_x, c.job_row % 2 ? 720 : 360);
    EXPECT_EQ(job.resolution_y, job.resolution_x);
    EXPECT_EQ(job.print_resolution_x, c.print_x);
    EXPECT_EQ(job.print_resolution_y, c.print_y);
    EXPECT_EQ(job.media_code, c.media_code);
    EXPECT_EQ(job.print_mode, c.print_mode);
    EXPECT_EQ(job.fixed_44, 1);
    EXPECT_EQ(job.print_flags, c.print_flags);
    EXPECT_EQ(job.fixed_5c, 0xFFFF);
    EXPECT_EQ(job.ink_set, c.ink_set);
    // Cleared, not left as they were.
    EXPECT_EQ(job.unused_02, 0);
    EXPECT_EQ(job.unused_5e, 0);
    EXPECT_EQ(
        job.reserved_50 | job.reserved_60 | job.reserved_70 | job.reserved_7c | job.reserved_80, 0);
    // The three record pointers stay null here; the caller links them afterwards, as the last test
    // does.
    EXPECT_EQ(job.borderless, nullptr);
    EXPECT_EQ(job.printer_control, nullptr);
    EXPECT_EQ(job.cartridge, nullptr);

    Cartridge_Record cartridge;
    Smudge(cartridge);
    // In these cases the ink code is 0x01 only when eight colours run with cartridge 1, and 0x0B
    // otherwise.
    device->fill_cartridge_record(&cartridge);
    EXPECT_EQ(cartridge.version, 1);
    ASSERT_NE(cartridge.ink_codes, nullptr);
    EXPECT_EQ(cartridge.ink_codes[0], c.ink_code);
    EXPECT_EQ(cartridge.ink_codes[1], 0);
    EXPECT_EQ(cartridge.fixed_08, 1);
    for (const std::int32_t reserved : cartridge.reserved_0c) EXPECT_EQ(reserved, 0);

    Module_Record modules;
    Smudge(modules);
    device->fill_module_list(&modules);
    ASSERT_NE(modules.color_modules, nullptr);
    // Only the last 12 characters are compared because the module folder is prefixed to the name.
    const std::string color_module = modules.color_modules[0];
    EXPECT_EQ(color_module.substr(color_module.size() - 12), c.color_module);

    Page_Record page;
    Smudge(page);
    device->fill_page_record(&page);
    EXPECT_EQ(page.version, 1);
    EXPECT_EQ(page.color_mode, c.page_color_mode);
    EXPECT_EQ(page.quality, c.page_quality);
  }
}

// The quality row picks the colour mode and the gamma row picks the gamma. Rows −1 and 5 give the
// row-0 values (0 and 150). Mono output gives colour mode 0 even for quality row 1, which gives 2
// in colour.
TEST_F(ModuleRecordsTest, PageColourModeAndGammaComeFromTheirLists) {
  struct Case {
    int color_output, quality_row, gamma_row;
    int color_mode, gamma;
  };
  for (const Case& c : {Case{1, 1, 0, 2, 150}, Case{1, 0, 1, 0, 180}, Case{0, 1, 2, 0, 220},
                        Case{1, 5, 3, 0, 150}, Case{1, -1, -1, 0, 150}}) {
    SCOPED_TRACE(testing::Message()
                 << c.color_output << " " << c.quality_row << " " << c.gamma_row);
    device->m_color_output = c.color_output;
    device->m_color_correct_mode = c.quality_row;
    device->m_gamma_mode = c.gamma_row;
    Job_Record job;
    // Sets m_job_row for the current colour output, which the page filler then reads.
    device->fill_job_record(&job);
    Page_Record page;
    Smudge(page);
    device->fill_page_record(&page);
    EXPECT_EQ(page.color_mode, c.color_mode);
    EXPECT_EQ(page.gamma, c.gamma);
    EXPECT_EQ(page.reserved_08, 0);
    for (const std::int32_t reserved : page.reserved_10) EXPECT_EQ(reserved, 0);
    for (const std::int32_t reserved : page.reserved_2c) EXPECT_EQ(reserved, 0);
  }
  // A row left from another table set reads the mono set's row 0.
  device->m_color_output = 0;
  device->m_job_row = 25;
  Page_Record page;
  device->fill_page_record(&page);
  EXPECT_EQ(page.color_mode, 0);
}

// The ink density sent is 1024 × (100 + d) / 100, truncated: d = −1 gives 101376 / 100 = 1013, d =
// −33 gives 686, and d = 2000000000 saturates at 2147483647. A negative feed offset travels as its
// 16-bit two's complement, so −70 becomes 65466 (0xFFBA). In range, the cut, platen and eject rows
// send their own index.
TEST_F(ModuleRecordsTest, PrinterControlCarriesTheAdjustments) {
  struct Case {
    int ink_density;
    std::int32_t density;
    int feed_offset;
    std::uint16_t feed;
    int vacuum;
    std::uint16_t suction;
    int cut_row, platen_row, eject_row;
    std::int32_t cut;
    std::uint16_t platen, eject;
  };
  const Case cases[] = {
      {-33, 686, -70, 0xFFBA, 0, 100, 3, 4, 3, 3, 4, 3},
      {-1, 1013, 70, 70, 1, 50, 0, 0, 0, 0, 0, 0},
      {1, 1034, 0, 0, 2, 30, 1, 1, 1, 1, 1, 1},
      {-50, 512, -1, 0xFFFF, 3, 10, 2, 2, 2, 2, 2, 2},
      {0, 1024, 1, 1, 4, 6, 2, 3, 2, 2, 3, 2},
      {50, 1536, 0, 0, 5, 0, 4, 5, 4, 0, 0, 0},  // outside the lists: row 0
      {2000000000, 2147483647, 0, 0, -1, 0, -1, -9, 99, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ink density " << c.ink_density);
    device->m_ink_density = c.ink_density;
    device->m_feed_offset = c.feed_offset;
    device->m_vacuum_index = c.vacuum;
    device->m_cut_adjust_mode = c.cut_row;
    device->m_platen_gap_mode = c.platen_row;
    device->m_eject_roller_mode = c.eject_row;
    // Both values are passed through unchanged, so they are fixed for every case.
    device->m_path_delay_time = 50;
    device->m_paper_thick = 15;
    Printer_Control_Record control;
    Smudge(control);
    device->fill_printer_control_record(&control);
    EXPECT_EQ(control.version, 2);
    EXPECT_EQ(control.fixed_04, 959);
    EXPECT_EQ(control.ink_density, c.density);
    EXPECT_EQ(control.feed_offset, c.feed);
    EXPECT_EQ(control.path_delay_time, 50);
    EXPECT_EQ(control.paper_thickness, 15);
    EXPECT_EQ(control.suction, c.suction);
    EXPECT_EQ(control.cut_method, c.cut);
    EXPECT_EQ(control.platen_gap, c.platen);
    EXPECT_EQ(control.eject_roller, c.eject);
    EXPECT_EQ(control.unused_18, 0);
    EXPECT_EQ(control.reserved_1e, 0);
  }
}

struct GeometryCase {
  const char* name;
  int source, media_index, dpi;
  HT_Printable_Area area;
  int option;
  std::int32_t paper_width, paper_height, printable_width, printable_height;
  std::int32_t top_offset, borderless_extra, size_code, media_kind;
  std::uint32_t flags;
};

// For borderless paper, the printable width is the paper width plus twice the extra: 2892 + 2 × 42
// = 2976 at 360 dpi. For roll paper, the paper size is the printable size plus twice the top
// offset: 5952 + 168 = 6120 at 720 dpi. The 11 mm height of the saturating case gives 311, and 311
// + 168 = 479. Media option 1 adds 0x20 to the flags for borderless and save roll, but not for
// manual feed.
TEST_F(ModuleRecordsTest, GeometryFromTheMediaRowOrTheUserArea) {
  // clang-format off
  const GeometryCase cases[] = {
      // name: source, media row, dpi, area, option;
      //   paper w/h, printable w/h, top offset, borderless extra, size code, media kind, flags
      {"user-defined borderless", 2, 10, 360, {0, 209, 0, 296}, 0,
       2892, 4209, 2976, 4209, 0, 42, 256, 256, 0x80000401},
      {"user-defined borderless, media option", 2, 10, 360, {0, 209, 0, 296}, 1,
       2892, 4209, 2976, 4209, 0, 42, 256, 256, 0x80000421},
      {"user-defined roll at 720", 0, 12, 720, {0, 209, 0, 296}, 0,
       6120, 8586, 5952, 8418, 84, 0, 256, 530, 0x80000000},
      {"user-defined save roll", 1, 8, 360, {0, 209, 0, 296}, 1,
       3060, 4209, 2976, 4209, 0, 0, 256, 256, 0x80000821},
      {"user-defined manual feed ignores the option", 3, 8, 720, {0, 209, 0, 296}, 1,
       6120, 8898, 5952, 8418, 84, 0, 256, 4, 0x80000010},
      {"A3 roll landscape at 720: doubled", 0, 4, 720, {}, 0,
       11906, 8418, 11738, 8250, 84, 0, 256, 530, 0x80000000},
      {"A4 tray at 360", 4, 1, 360, {}, 0,
       2976, 4209, 2892, 3969, 42, 0, 9, 7, 0x80000010},
      {"A2 borderless at 720", 2, 5, 720, {}, 0,
       11906, 16894, 12074, 16894, 0, 84, 256, 256, 0x80000401},
      {"media row beyond its table reads row 0", 1, 40, 360, {}, 0,
       3060, 3960, 2976, 3960, 0, 0, 1, 256, 0x80000801},
      {"paper source beyond the five reads roll paper", 9, -1, 360, {}, 0,
       3060, 3960, 2976, 3876, 42, 0, 1, 530, 0x80000000},
      {"an area too large for an int saturates", 0, 12, 720, {0, 3e10f, 0, 10}, 0,
       2147483647, 479, 2147483647, 311, 84, 0, 256, 530, 0x80000000},
  };
  // clang-format on
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    device->m_paper_source = c.source;
    device->m_media_index = c.media_index;
    device->m_dpi = c.dpi;
    Job_Record job;
    Smudge(job);
    // Any dpi other than 360 selects the high resolution. The sizes are given in millimetres
    // including both ends, hence the + 1.
    device->fill_page_geometry(c.dpi != 360, c.area.x_max - c.area.x_min + 1.0f,
                               c.area.y_max - c.area.y_min + 1.0f, c.option, &job);
    EXPECT_EQ(job.paper_width, c.paper_width);
    EXPECT_EQ(job.paper_height, c.paper_height);
    EXPECT_EQ(job.printable_width, c.printable_width);
    EXPECT_EQ(job.printable_height, c.printable_height);
    EXPECT_EQ(job.image_width, c.printable_width);
    EXPECT_EQ(job.image_height, c.printable_height);
    EXPECT_EQ(job.reserved_34, 0);
    EXPECT_EQ(job.top_offset, c.top_offset);
    EXPECT_EQ(job.borderless_extra, c.borderless_extra);
    EXPECT_EQ(job.size_code, c.size_code);
    EXPECT_EQ(job.media_kind, c.media_kind);
    EXPECT_EQ(job.geometry_flags, c.flags);
  }
}

TEST_F(ModuleRecordsTest, JobRecordReadsTheConfiguredAreaAndOption) {
  // 3 to 212 gives 210 mm, or 2976 at 360 dpi. 0.5 to 297.5 gives 298 mm, and 298 × 360 / 25.4 =
  // 4223.6 truncates to 4223.
  SetArea({3, 212, 0.5f, 297.5f}, 1);
  // Reconfigured so that the device reads the new area and option.
  Configure();
  device->m_dpi = 360;
  device->m_paper_source = 2;
  device->m_media_index = 10;
  Job_Record job;
  device->fill_job_record(&job);
  EXPECT_EQ(job.printable_width, 2976);   // 210 mm
  EXPECT_EQ(job.printable_height, 4223);  // 298 mm
  EXPECT_EQ(job.geometry_flags, 0x80000421u);
}

TEST_F(ModuleRecordsTest, OtherResolutionsLeaveTheSizeFieldsClear) {
  // Neither 360 nor 720, so the sizes and offsets are all written as zero while the size code and
  // flags are still set.
  device->m_dpi = 100;
  device->m_paper_source = 0;
  device->m_media_index = 3;
  Job_Record job;
  Smudge(job);
  device->fill_job_record(&job);
  EXPECT_EQ(job.paper_width | job.paper_height | job.printable_width | job.printable_height |
                job.image_width | job.image_height | job.reserved_34 | job.top_offset |
                job.borderless_extra,
            0);
  EXPECT_EQ(job.size_code, 8);
  EXPECT_EQ(job.geometry_flags, 0x80000000u);
}

TEST_F(ModuleRecordsTest, ModuleListNamesTheCompanionsInCodePage1252) {
  // The folder is global, so it is saved here and written back at the end for the other tests.
  const std::u16string saved(g_driver_module_folder);
  wcscpy_s(g_driver_module_folder, kDriverModuleFolderSize, u"D:\\Caf\u00E9\\bin\\drv\\");
  Module_Record modules;
  Smudge(modules);
  device->fill_module_list(&modules);
  // The é held in the UTF-16 folder becomes the single byte 0xE9 in code page 1252.
  EXPECT_STREQ(modules.first_companion, "D:\\Caf\xE9\\bin\\drv\\Q_VMKC7T.DLL");
  EXPECT_STREQ(modules.second_companion, "D:\\Caf\xE9\\bin\\drv\\Q_VRSBW2.DLL");
  ASSERT_NE(modules.color_modules, nullptr);
  EXPECT_STREQ(modules.color_modules[0], "D:\\Caf\xE9\\bin\\drv\\Q_VN40RA.DLL");
  EXPECT_EQ(modules.color_modules[1], nullptr);
  EXPECT_EQ(modules.color_module_count, 1);
  EXPECT_EQ(modules.output, &module_output_callback);
  EXPECT_EQ(modules.reserved_14, 0);
  // The next page's list replaces this one's.
  device->m_color8_mode = 1;
  // The same record is refilled and color_modules is replaced by the eight-colour choice.
  device->fill_module_list(&modules);
  EXPECT_STREQ(modules.color_modules[0], "D:\\Caf\xE9\\bin\\drv\\Q_VN41PA.DLL");
  wcscpy_s(g_driver_module_folder, kDriverModuleFolderSize, saved.c_str());
}

// The records as the page output hands them over, for every paper source,
// both resolutions, a media row and the user-defined one, in colour and in
// grey: the module takes them, and its page has the records' size.
TEST_F(ModuleRecordsTest, RecordsOfEveryPaperSourceReachTheModule) {
  const std::u16string saved(g_driver_module_folder);
  testing_support::UseModuleFolder(module_testing::DriverFolder());
  // m_plotter_io takes ownership; `output` is kept only to read the bytes it collects.
  auto* output = new testing_support::KeptOutput();
  device->m_plotter_io.reset(output);
  g_page_drawn_device = device.get();
  module_testing::ModuleSession module;
  ASSERT_TRUE(module.loaded());

  int combination = 0;
  for (int source = 0; source < 5; ++source) {
    for (const int dpi : {360, 720}) {
      for (const bool user_defined : {false, true}) {
        SCOPED_TRACE(testing::Message() << "source " << source << ", " << dpi << " dpi"
                                        << (user_defined ? ", user-defined" : ""));
        ++combination;
        device->m_paper_source = source;
        // The user-defined case is the last row of the source's media table; otherwise row 1 is
        // used.
        device->m_media_index = user_defined ? MediaTableOf(source).count - 1 : 1;
        device->m_dpi = dpi;
        // The counter runs from 1 to 20 and varies the remaining settings across combinations. The
        // modulo keeps the mk kind in 0–7 and the pk kind in 0–12.
        device->m_color_output = combination % 2;
        device->m_color8_mode = combination % 3 != 0;
        device->m_cartridge_option = combination % 4 < 2;
        device->m_paper_kind_mk = combination % 8;
        device->m_paper_kind_pk = combination % 13;
        const bool grey = combination % 5 == 0;

        Job_Record job;
        Printer_Control_Record control;
        Cartridge_Record cartridge;
        // Linked only for source 2, the borderless source in the geometry cases.
        Borderless_Record borderless{kBorderlessMode, 0, 0};
        Module_Record modules;
        Page_Record page;
        device->fill_job_record(&job);
        device->fill_printer_control_record(&control);
        device->fill_cartridge_record(&cartridge);
        // The job record only points at these records, so they must stay alive until init_job has
        // returned.
        job.printer_control = &control;
        job.cartridge = &cartridge;
        if (source == 2) job.borderless = &borderless;
        device->fill_module_list(&modules);
        // Set after the fillers so that only the colour field says grey; the decoded page should
        // then be CUPS_CSPACE_SW.
        if (grey) job.color = 0;

        // Cleared so that the decoded bytes hold only this combination's page.
        output->kept.clear();
        Module_Job_Handle handle = 0;
        // The module calls follow this order: init_job, init_page, terminate_page, destroy_job.
        // The page record is filled only after the job has started.
        ASSERT_EQ(module.init_job(&handle, &job, &modules), 0);
        device->fill_page_record(&page);
        EXPECT_EQ(module.init_page(handle, &page), 0);
        EXPECT_EQ(module.terminate_page(handle), 0);
        EXPECT_EQ(module.destroy_job(handle), 0);

        const auto pages = module_testing::DecodePwg(output->kept);
        ASSERT_EQ(pages.size(), 1u);
        // Confirms that the module's page has the printable size and resolution taken from the job
        // record.
        EXPECT_EQ(pages[0].header.cupsWidth, static_cast<unsigned>(job.printable_width));
        EXPECT_EQ(pages[0].header.cupsHeight, static_cast<unsigned>(job.printable_height));
        EXPECT_EQ(pages[0].header.HWResolution[0], static_cast<unsigned>(dpi));
        EXPECT_EQ(pages[0].header.cupsColorSpace, grey ? CUPS_CSPACE_SW : CUPS_CSPACE_SRGB);
      }
    }
  }
  // Clears the global device pointer and restores the folder, so later tests start without this
  // session's state.
  g_page_drawn_device = nullptr;
  wcscpy_s(g_driver_module_folder, kDriverModuleFolderSize, saved.c_str());
}

}  // namespace
