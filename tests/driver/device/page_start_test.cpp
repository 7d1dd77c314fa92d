// begin_picture: the page's raster, grey decision, colour table, module
// check, paper and copies, and the colour-change indices.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/custom_item_names.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "platform/host/imaging/img_test_hooks.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/windows/utf.h"
#include "tests/driver/device_fixture.h"
#include "tests/support/memory_limited_run.h"

namespace {

using testing_support::DeviceTest;
using testing_support::UseModuleFolder;

// Every colour the tests put in the palette is fully opaque, which is why the grey test expects
// alpha 255 in the raster's palette entry.
HT_RGBA Opaque(unsigned char r, unsigned char g, unsigned char b) {
  return HT_RGBA::FromRGB(r, g, b, 255);
}

// Reads the process-wide colour table that begin_picture fills; each failure message carries the
// index, so a wrong row is named when several entries are checked.
void ExpectEntry(int index, int red, int green, int blue) {
  EXPECT_EQ(g_color_table[index][0], red) << index;
  EXPECT_EQ(g_color_table[index][1], green) << index;
  EXPECT_EQ(g_color_table[index][2], blue) << index;
}

// Tests share the host and device that DeviceTest builds; Prepare and Begin are split so a test
// can change the palette, globals, module folder or media between establishing the device and
// beginning the picture.
class PageStartTest : public DeviceTest {
 protected:
  // Configures and establishes the device for a small page without starting
  // it, so that a test can change the palette first.
  void Prepare(const char16_t* entry) {
    Select(entry);
    // Paper source P3 is read back as m_paper_source 3 by the first test, and the 1 x 1 mm
    // printable area keeps the page raster small.
    SetMedia(u"A4_Roll_Paper_Portrait", u"P3", {0, 1, 0, 1});
    Configure();
    // An ASSERT failure here returns from Prepare only; the calling test goes on and reports its
    // own checks as well.
    ASSERT_EQ(device->establish_all(), 0);
  }

  void Begin() {
    // The name "drawing" is what the first test reads back as the plotter output's document name.
    HT_Document_Info info{u"drawing", 1};
    device->begin_picture(&info);
  }

  // Begins a page expecting HT_Severe_Error 102 with `what`.
  void ExpectPageStartFailure(const std::u16string& what) {
    // A normal return is recorded with ADD_FAILURE so the test goes on; an exception of another
    // type leaves the try and fails the test. Every failure checked here carries message 102,
    // begin_picture as its place and the driver's revision string, so only the text differs.
    try {
      Begin();
      ADD_FAILURE() << "the page started";
    } catch (const HT_Severe_Error& error) {
      EXPECT_EQ(error.message_id(), 102);
      EXPECT_EQ(error.where().str(), u"RASTER_Driver::begin_picture");
      EXPECT_EQ(error.what().str(), what);
      EXPECT_EQ(error.revision().str(), u"$Workfile: raster $ $Revision: 37 $");
    }
  }
};

// Each entry gets a new host and device with three copies configured. After one begin_picture, the
// raster depth, colour model and colour output follow the entry. The serial, markers, paper,
// media, copies and document name come out the same for all three.
TEST_F(PageStartTest, StartsAPageOfEachColourSystem) {
  const struct {
    const char16_t* entry;
    int bits;
    int model[3];
    int color_output;
  } cases[] = {
      {u"360 dpi, 256 Colors", 8, {1, 1, 3}, 1},
      {u"720 dpi, True Color", 32, {3, 3, 3}, 1},
      {u"360 dpi, Monochrome", 1, {0, 0, 3}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::u16string(c.entry).size());
    NewHostAndDevice();
    host->get_plotter_configuration()->get_media_configuration()->set_copies(3);
    Prepare(c.entry);
    // Both start opposite to their page-start values, so the checks below show that begin_picture
    // clears the output-failed latch and the page-drawn marker.
    device->m_output_failed = true;
    g_page_drawn_device = device.get();
    Begin();
    ASSERT_TRUE(device->m_raster.image_context());
    // The raster is one pixel larger than m_width and m_height in each direction: a device 12 wide
    // and 12 high gets a 13 x 13 raster.
    EXPECT_EQ(device->m_raster.size(), (Img::Size{device->m_width + 1, device->m_height + 1}));
    EXPECT_EQ(device->m_raster.image()->bitsPerPixel(), c.bits);
    EXPECT_EQ(device->m_model_params[0], c.model[0]);
    EXPECT_EQ(device->m_model_params[1], c.model[1]);
    EXPECT_EQ(device->m_model_params[2], c.model[2]);
    EXPECT_EQ(device->m_image_serial, 2);
    EXPECT_EQ(g_page_drawn_device, nullptr);
    EXPECT_FALSE(device->m_output_failed);
    EXPECT_EQ(device->m_paper_source, 3);
    EXPECT_EQ(device->m_media_index, 0);
    EXPECT_EQ(device->m_color_output, c.color_output);
    EXPECT_EQ(device->m_copies, 3);
    EXPECT_EQ(device->m_plotter_io->document_name().str(), u"drawing");
    EXPECT_EQ(device->m_abort_object, nullptr);  // the host gave no shoebox
    // With the printer module in place no message box is shown.
    EXPECT_TRUE(user.boxes.empty());
  }
}

// Two pages on one device: the first takes the abort object through the shoebox's CAD part; the
// second, given a shoebox with no CAD part, resets m_abort_object to null rather than keeping the
// earlier pointer.
TEST_F(PageStartTest, AbortObjectComesFromTheShoebox) {
  HT_Plot_Abort abort;
  HT_CAD_Shoebox cad;
  cad.set_abort(&abort);
  HT_Shoebox shoebox;
  shoebox.attach(&cad);
  host->set_shoebox(&shoebox);
  Prepare(u"360 dpi, 256 Colors");
  Begin();
  EXPECT_EQ(device->m_abort_object, &abort);
  // A shoebox without its CAD part gives no abort object.
  const HT_Shoebox empty;
  host->set_shoebox(&empty);
  Prepare(u"360 dpi, 256 Colors");
  Begin();
  EXPECT_EQ(device->m_abort_object, nullptr);
}

// Only Grayscale sets g_grey_output. 256 Grays sets g_grey_palette and fills the colour table with
// greys, and 256 Colors copies the palette colours. True Color, Grayscale and Monochrome leave the
// table untouched.
TEST_F(PageStartTest, GreyOutputIsDecidedByTheColourValueOfTheEntry) {
  const struct {
    const char16_t* entry;
    int grey_output;
    int grey_palette;
    bool table_touched;
  } cases[] = {
      {u"360 dpi, Grayscale", 1, 0, false},  {u"360 dpi, True Color", 0, 0, false},
      {u"360 dpi, 256 Grays", 0, 1, true},   {u"360 dpi, 256 Colors", 0, 0, true},
      {u"360 dpi, Monochrome", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::u16string(c.entry).size());
    NewHostAndDevice();
    Prepare(c.entry);
    // Written after Prepare, so begin_picture is the step that reads them; entry 41 is already
    // grey and must come through unchanged in the grey case.
    device->m_palette.set_entry(40, Opaque(200, 100, 50));
    device->m_palette.set_entry(41, Opaque(10, 10, 10));
    // The globals start at 7 and every table channel at -1, so a value begin_picture does not
    // write shows up as left over instead of passing by chance.
    g_grey_output = g_grey_palette = 7;
    for (auto& entry : g_color_table) entry[0] = entry[1] = entry[2] = -1;
    Begin();
    EXPECT_EQ(g_grey_output, c.grey_output);
    EXPECT_EQ(g_grey_palette, c.grey_palette);
    if (!c.table_touched) {
      ExpectEntry(40, -1, -1, -1);
    } else if (c.grey_palette != 0) {
      // In the grey table the colour 200,100,50 becomes one level, 124, in all three channels,
      // while the grey 10,10,10 keeps its level.
      ExpectEntry(40, 124, 124, 124);
      ExpectEntry(41, 10, 10, 10);
    } else {
      ExpectEntry(40, 200, 100, 50);
    }
    // The page raster's palette is the device palette, never the grey table.
    if (device->m_color_system == 0) {
      // Only devices with m_color_system 0 are checked; there the raster entry keeps 200,100,50 at
      // full alpha even when the colour table at 40 holds its grey.
      const Img::PaletteEntry& entry = device->m_raster.image()->dataModel().palette()[40];
      EXPECT_EQ(entry, (Img::PaletteEntry{200, 100, 50, 255}));
    }
  }
}

// Each case turns colour change on, sets draw-to-black and three compare/swap rows, then checks
// the indices begin_picture derives. A compare row that is off, or whose colour no palette entry
// holds, gives compare index -1; red is palette entry 181.
TEST_F(PageStartTest, ColourChangeIndicesFollowTheSubstitutionRows) {
  constexpr long kRed = 0x0000FF;     // 0x00BBGGRR
  constexpr long kOrange = 0x0080FF;  // not in the palette
  constexpr long kGreen = 0x00FF00;
  const struct {
    const char* name;
    const char16_t* entry;
    bool draw_to_black;
    long compare[3];  // -1: row off
    long swap[3];
    bool no_black;  // the palette holds no black
    int black_index;
    int compare_index[3];
    int swap_index[3];
  } cases[] = {
      {"draw to black",
       u"360 dpi, 256 Colors",
       true,
       {-1, -1, -1},
       {0, 0, 0},
       false,
       0,
       {-1, -1, -1},
       {-1, -1, -1}},
      {"draw to black without black",
       u"360 dpi, 256 Colors",
       true,
       {-1, -1, -1},
       {0, 0, 0},
       true,
       1,
       {-1, -1, -1},
       {-1, -1, -1}},
      // Grey: the colour table's black, which the palette lacks.
      {"draw to black in grey",
       u"360 dpi, 256 Grays",
       true,
       {-1, -1, -1},
       {0, 0, 0},
       true,
       0,
       {-1, -1, -1},
       {-1, -1, -1}},
      {"same compare colour twice",
       u"360 dpi, 256 Colors",
       false,
       {kRed, kRed, -1},
       {kGreen, kGreen, 0},
       false,
       0,
       {181, 181, -1},
       {31, 31, -1}},
      {"compare colour not in the palette",
       u"360 dpi, 256 Colors",
       false,
       {kOrange, -1, -1},
       {kGreen, 0, 0},
       false,
       0,
       {-1, -1, -1},
       {-1, -1, -1}},
      {"replacement at 5 and 217",
       u"360 dpi, 256 Colors",
       false,
       {kRed, -1, -1},
       {0x000000, 0, 0},
       false,
       0,
       {181, -1, -1},
       {217, -1, -1}},
      {"replacement not in the table",
       u"360 dpi, 256 Colors",
       false,
       {kRed, -1, -1},
       {kOrange, 0, 0},
       false,
       0,
       {181, -1, -1},
       {181, -1, -1}},
      // Grey: the replacement is looked up among grey colours, where a red
      // is absent.
      {"grey output",
       u"360 dpi, 256 Grays",
       false,
       {kRed, -1, -1},
       {kRed, 0, 0},
       false,
       0,
       {181, -1, -1},
       {181, -1, -1}},
      {"RGB output keeps no indices",
       u"360 dpi, True Color",
       false,
       {kRed, -1, -1},
       {kGreen, 0, 0},
       false,
       0,
       {-1, -1, -1},
       {-1, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    SetBoolean(kItemChangeColor, 1);
    SetBoolean(kItemDrawToBlack, c.draw_to_black ? 1 : 0);
    for (int row = 0; row < 3; ++row) {
      // A row is switched off by its boolean and its compare colour is then written as 0, since -1
      // only marks the row in the table; the swap colour is written for every row.
      SetBoolean(kItemConvertColor[row], c.compare[row] >= 0 ? 1 : 0);
      SetLong(kItemCompareColor[row], c.compare[row] >= 0 ? c.compare[row] : 0);
      SetLong(kItemSwapColor[row], c.swap[row]);
    }
    Prepare(c.entry);
    if (c.no_black) {
      // No black, but a colour whose grey is black.
      for (int i = 0; i < 256; ++i) device->m_palette.set_entry(i, Opaque(0, 1, 0));
    } else {
      device->m_palette.set_entry(5, Opaque(0, 0, 0));  // black at 0, 1, 5 and 217
    }
    // Primed with 99, so the check shows m_black_index is written only when draw-to-black is on
    // and otherwise keeps 99.
    device->m_black_index = 99;
    Begin();
    EXPECT_EQ(device->m_black_index, c.draw_to_black ? c.black_index : 99);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(device->m_compare_index[row], c.compare_index[row]) << row;
      // Swap indices are checked only without draw-to-black and for m_color_system 0; the True
      // Color case checks only that its compare indices stay -1.
      if (c.draw_to_black || device->m_color_system != 0) continue;
      EXPECT_EQ(device->m_swap_index[row], c.swap_index[row]) << row;
    }
    // A replacement held by no palette entry is written into the compare colour's entry, 181:
    // orange 0x0080FF, in 0x00BBGGRR order, reads back as red 255, green 128, blue 0. With grey
    // output the red replacement is written there as 255,0,0.
    if (std::string(c.name) == "replacement not in the table") ExpectEntry(181, 255, 128, 0);
    if (std::string(c.name) == "grey output") ExpectEntry(181, 255, 0, 0);
  }
}

// The first page writes orange into entry 181; the second page on the same device still maps the
// swap row to 181 and leaves the entry as the first page wrote it.
TEST_F(PageStartTest, ReplacementWrittenOnAnEarlierPageStaysInTheColourTable) {
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[0], 1);
  SetLong(kItemCompareColor[0], 0x0000FF);  // red, palette entry 181
  SetLong(kItemSwapColor[0], 0x0080FF);     // orange, in no entry
  Prepare(u"360 dpi, 256 Colors");
  Begin();
  ExpectEntry(181, 255, 128, 0);
  Begin();
  ExpectEntry(181, 255, 128, 0);
  EXPECT_EQ(device->m_swap_index[0], 181);
}

// A sixteen-colour entry is added to the host's capabilities; only 256 Colors and True Color set
// m_color_output to 1, and the greys, monochrome and sixteen colours give 0.
TEST_F(PageStartTest, ColourOutputAndSerialNumbers) {
  const HT_ResColorMem sixteen(u"Sixteen", HT_Resolution{360, 360}, 0, 16);
  host->get_plotter_capabilities()->get_res_color_mem_capabilities()->add(&sixteen);
  const struct {
    const char16_t* entry;
    int color_output;
  } outputs[] = {{u"360 dpi, 256 Colors", 1}, {u"360 dpi, True Color", 1},
                 {u"360 dpi, 256 Grays", 0},  {u"360 dpi, Grayscale", 0},
                 {u"360 dpi, Monochrome", 0}, {u"Sixteen", 0}};
  for (const auto& c : outputs) {
    Prepare(c.entry);
    // Called on its own, without starting a page, after Prepare has re-established the same device
    // for this entry.
    device->read_color_output();
    EXPECT_EQ(device->m_color_output, c.color_output) << std::u16string(c.entry).size();
  }

  // Each pair is checked through NextImageSerial and through begin_picture alike: -1 goes to 1, so
  // 0 is never taken, and INT_MAX wraps to INT_MIN.
  const std::pair<int, int> serials[] = {{1, 2}, {-1, 1}, {INT_MAX, INT_MIN}, {-2, -1}};
  for (const auto& [before, after] : serials) {
    EXPECT_EQ(NextImageSerial(before), after) << before;
    device->m_image_serial = before;
    Begin();
    EXPECT_EQ(device->m_image_serial, after);
  }
}

// The module folder points at an empty folder. Each page start then fails with an empty text and
// one new message box, and keeps the raster it made. It reads no paper, media, copies or latch
// from the host, so the values primed below stay.
TEST_F(PageStartTest, MissingPrinterModuleIsShownOncePerPageAndKeepsTheRaster) {
  Prepare(u"360 dpi, 256 Colors");
  // Saved so the end of the test can put the process-wide folder back for later tests.
  const std::u16string kept(g_driver_module_folder);
  const std::filesystem::path empty = folder.path() / "empty";
  std::filesystem::create_directories(empty);
  // The folder ends in a backslash, like the one DriverModuleFolderOf builds; the copy takes size
  // + 1 characters to bring the terminator along.
  const std::u16string folder_name = testing_support::WindowsPath(empty) + u"\\";
  std::char_traits<char16_t>::copy(g_driver_module_folder, folder_name.c_str(),
                                   folder_name.size() + 1);
  device->m_output_failed = true;
  // Nothing of the page is read before the module is found.
  const auto media =
      device->private_definition()->get_plotter_configuration()->get_media_configuration();
  // These host values differ from the device values primed below, so a page start that read them
  // would show up as a change.
  media->set_media_name(u"A3_Manual_Feed");  // row 2 of the manual feed
  media->set_copies(3);
  device->m_paper_source = 1;
  device->m_media_index = 5;
  device->m_copies = 9;
  // Counted after Prepare; across both failed pages the count is one higher, so the second page
  // leaves no second raster alive.
  const int images = Img::testing::LiveImages();
  for (int page = 1; page <= 2; ++page) {
    ExpectPageStartFailure(u"");
    ASSERT_EQ(user.boxes.size(), static_cast<std::size_t>(page));
    EXPECT_EQ(user.boxes.back().owner, nullptr);
    EXPECT_EQ(user.boxes.back().text, u"Q_VLTA18.DLL has not been installed.");
    EXPECT_EQ(user.boxes.back().caption, u"Serious CAD error");
    EXPECT_EQ(user.boxes.back().type, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(device->m_raster.image_context());
    EXPECT_EQ(Img::testing::LiveImages(), images + 1);
    EXPECT_TRUE(device->m_output_failed);
    EXPECT_EQ(device->m_paper_source, 1);
    EXPECT_EQ(device->m_media_index, 5);
    EXPECT_EQ(device->m_copies, 9);
  }
  std::char_traits<char16_t>::copy(g_driver_module_folder, kept.c_str(), kept.size() + 1);
}

// Mend: a printer-output module that is there but does not load was shown
// as not installed; the error now gives the loader's reason, and the
// message box is kept for a module that is missing.
TEST_F(PageStartTest, APrinterModuleThatDoesNotLoadIsReportedWithTheLoadersReason) {
  // A file of that name holding 200 '#' characters is a module that exists but cannot load; the
  // error text is the module's name and the loader's reason, no message box appears, and the
  // raster stays.
  Prepare(u"360 dpi, 256 Colors");
  const std::u16string kept(g_driver_module_folder);
  const std::filesystem::path text = folder.path() / "text";
  std::filesystem::create_directories(text);
  std::ofstream(text / "Q_VLTA18.DLL") << std::string(200, '#') << "\n";
  UseModuleFolder(text.string());
  ExpectPageStartFailure(u"Q_VLTA18.DLL: invalid ELF header");
  EXPECT_TRUE(user.boxes.empty());
  EXPECT_TRUE(device->m_raster.image_context());

  // A module too large for the memory left: the loader's words, whatever
  // this system's loader says, after the module's name (not its path).
  if (testing_support::MemoryLimitWorks()) {
    UseModuleFolder(TALVO_BUILD_DIR "/tests/large-drv");
    // 64 << 20 is 64 MiB of headroom; the lambda returns a string so the box count and error text
    // from inside the limited run can be checked after it.
    const std::string answer = testing_support::RunWithMemoryHeadroom(64 << 20, [&] {
      try {
        Begin();
        return std::string("the page started");
      } catch (const HT_Severe_Error& error) {
        return std::to_string(user.boxes.size()) + " boxes, " + Utf8FromUtf16(error.what().str());
      }
    });
    EXPECT_TRUE(answer.starts_with("0 boxes, Q_VLTA18.DLL: ")) << answer;
    EXPECT_GT(answer.size(), std::string("0 boxes, Q_VLTA18.DLL: ").size()) << answer;
    // The text must hold no part of the folder path, only the module's name.
    EXPECT_EQ(answer.find("large-drv"), std::string::npos) << answer;
  }
  std::char_traits<char16_t>::copy(g_driver_module_folder, kept.c_str(), kept.size() + 1);
}

// Each injected image-engine failure gives its own text, leaves the raster holding no image and
// brings the live image count back to where it started.
TEST_F(PageStartTest, RasterThatCannotBeMadeIsReleasedAndReported) {
  const struct {
    Img::testing::Failure failure;
    const char16_t* text;
  } cases[] = {
      {Img::testing::Failure::kAllocation, u"Image Engine main image creation failure"},
      // Mend: a raster too large for the memory left was "Image is invalid".
      {Img::testing::Failure::kPixelMemory, u"Image Engine: Not enough memory for the image"},
      {Img::testing::Failure::kInvalid, u"Image Engine: Image is invalid"},
      {Img::testing::Failure::kContext, u"Image Engine make write context failure"},
  };
  Prepare(u"720 dpi, True Color");
  const int images = Img::testing::LiveImages();
  for (const auto& c : cases) {
    Img::testing::FailNext(c.failure);
    ExpectPageStartFailure(c.text);
    EXPECT_FALSE(device->m_raster.holds_image());
    EXPECT_EQ(Img::testing::LiveImages(), images);
  }
  // An m_color_system of 7 fails with the colour-system text; the markers and serial are primed so
  // the checks below show what begin_picture does before that failure.
  device->m_color_system = 7;
  g_page_drawn_device = device.get();
  g_grey_output = g_grey_palette = 1;
  const int serial = device->m_image_serial;
  ExpectPageStartFailure(u"Invalid color system or palette depth");
  EXPECT_FALSE(device->m_raster.holds_image());
  // The page's markers are cleared first; no serial number is taken.
  EXPECT_EQ(g_page_drawn_device, nullptr);
  EXPECT_EQ(g_grey_output + g_grey_palette, 0);
  EXPECT_EQ(device->m_image_serial, serial);
}

}  // namespace
