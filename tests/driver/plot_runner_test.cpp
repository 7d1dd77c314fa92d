// Plot scripts run through the device as the host program runs them: the
// page raster of each colour system against an expected picture.
#include "plothost/plot_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/raster.h"
#include "driver/raster_process_state.h"
#include "tests/driver/device_fixture.h"

namespace {

using plothost::ParsePlotScript;
using plothost::PlotRunner;
using plothost::ScriptError;
using testing_support::DeviceTest;

class PlotRunnerTest : public DeviceTest {
 protected:
  void TearDown() override {
    g_page_drawn_device = nullptr;
    DeviceTest::TearDown();
  }

  // Configures the device for a 1 x 1 mm page (24 x 15 pixels at 360 dpi)
  // with the plot's abort object, as the host program does.
  void Prepare(const char16_t* entry) {
    HT_CAD_Shoebox cad;
    cad.set_abort(&abort);
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    host->set_shoebox(&shoebox);
    Select(entry);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", {0, 1, 0, 1});
    Configure();
    ASSERT_EQ(device->establish_all(), 0);
    testing_support::UseModuleFolder(testing_support::kInstalledModuleFolder);
    device->m_plotter_io.reset(new testing_support::KeptOutput());
  }

  // Runs the script; each page's raster as rows of characters: '.' for 0,
  // else the character `legend` gives the pixel.
  std::vector<std::vector<std::string>> Run(const std::string& script,
                                            std::string (*legend)(std::uint32_t)) {
    std::vector<std::vector<std::string>> pages;
    PlotRunner runner(*device, abort);
    runner.Run(ParsePlotScript("script", script), [&](int) {
      std::vector<std::string> rows;
      const Img::ImageContext* raster = device->m_raster.image_context();
      for (int y = 0; raster != nullptr && y <= device->m_height; ++y) {
        std::string row;
        for (int x = 0; x <= device->m_width; ++x) {
          const std::uint32_t pixel = device->m_color_system == 0   ? raster->get8(x, y)
                                      : device->m_color_system == 1 ? raster->get32(x, y)
                                                                    : raster->get1(x, y);
          row += pixel == 0 ? "." : legend(pixel);
        }
        rows.push_back(row);
      }
      pages.push_back(rows);
    });
    return pages;
  }

  HT_Plot_Abort abort;
};

// A red triangle with a dot of its own colour, then a cleared page with a
// clipped triangle.
const char kScript[] =
    "# two pages\n"
    "page\n"
    "color 255 0 0\n"
    "triangles 0 0 5 0 0 5\n"
    "dot 20 12 0 0 0\n"
    "page\n"
    "dot 3 3\n"
    "clear\n"
    "clip 2 2 8 2 8 4 2 4\n"
    "triangles 0 0 10 0 10 10 0 10\n";

const std::vector<std::string> kFirstPage = {
    "........................",  // row 0: y 14
    "........................",  //
    "....................o...",  // y 12
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "#.......................",  // y 5
    "##......................", "###.....................", "####....................",
    "#####...................",
    "######..................",  // y 0
};

const std::vector<std::string> kSecondPage = {
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................",
    "....#####...............",  // y 4: x >= y, or x + y >= 10, within x 2..8
    "...######...............",  // y 3
    "..#######...............",  // y 2
    "........................", "........................",
};

TEST_F(PlotRunnerTest, ScriptPagesReachTheRasterOfEachColourSystem) {
  const struct {
    const char16_t* entry;
    std::string (*legend)(std::uint32_t);
  } systems[] = {
      // Palette index 181 is red; the black dot is index 0 of its colour.
      {u"360 dpi, 256 Colors", [](std::uint32_t p) { return std::string(p == 181 ? "#" : "?"); }},
      // Red as red, green, blue, alpha; black is stored as white.
      {u"360 dpi, True Color",
       [](std::uint32_t p) {
         return std::string(p == 0xFF0000FF ? "#" : p == 0xFFFFFFFF ? "o" : "?");
       }},
      {u"360 dpi, Monochrome", [](std::uint32_t) { return std::string("#"); }},
  };
  for (const auto& system : systems) {
    SCOPED_TRACE(std::u16string(system.entry).size());
    NewHostAndDevice();
    Prepare(system.entry);
    const auto pages = Run(kScript, system.legend);
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> first = kFirstPage;
    // The black dot: index 0 in 8-bit output, white in RGB, no bit in 1-bit
    // output (black on white paper is a clear bit only with a back colour).
    if (device->m_color_system != 1) first[2] = std::string(24, '.');
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(pages[1], kSecondPage);
  }
}

TEST_F(PlotRunnerTest, ACancelledPlotStopsAfterThePageItWasCancelledOn) {
  Prepare(u"360 dpi, 256 Colors");
  abort.cancel_after(2);  // the second action finds the plot cancelled
  PlotRunner runner(*device, abort);
  int pages = 0;
  EXPECT_FALSE(runner.Run(ParsePlotScript("script", "page\ndot 1 1\ndot 2 2\ndot 3 3\npage\n"),
                          [&](int) { ++pages; }));
  EXPECT_EQ(pages, 1);
  EXPECT_FALSE(device->m_raster.holds_image());
}

TEST_F(PlotRunnerTest, ScriptsThatDoNotFitAreRefusedWithTheirLine) {
  Prepare(u"360 dpi, 256 Colors");
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"dot 1 1\n", "script:1: dot before the first page"},
      {"# nothing\n\n", "script: no page"},
      {"page 2\n", "script:1: page takes no arguments"},
      {"page\ncircle 1 1 1\n", "script:2: unknown call circle"},
      {"page\n\ndot 1\n", "script:3: wrong number of arguments for dot"},
      {"page\ndot 1 2 3\n", "script:2: dot takes X Y, or X Y R G B"},
      {"page\ncolor 300 0 0\n", "script:2: '300' is not a whole number from 0 to 255"},
      {"page\ntriangles 1 2 3\n", "script:2: wrong number of arguments for triangles"},
      {"page\ndot 1 x\n", "script:2: 'x' is not a whole number"},
      {"page\nweight heavy\n", "script:2: 'heavy' is not a number"},
      {"page\nclip 1 1 2 2\n", "script:2: clip takes three points or more (X Y pairs), or off"},
      {"page\ndot 99999999999 1\n", "script:2: '99999999999' is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      PlotRunner runner(*device, abort);
      runner.Run(ParsePlotScript("script", c.script));
      ADD_FAILURE() << "ran";
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

}  // namespace
