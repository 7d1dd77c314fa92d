// Plot scripts run through the device as the host program runs them: the
// page raster of each colour system against an expected picture.
#include "plothost/plot_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/raster_pixels.h"
#include "platform/host/graphics/ht_nearest_color.h"
#include "tests/driver/device_fixture.h"
#include "tests/modules/printer_output_session.h"
#include "tests/plothost/test_png.h"

namespace {

using plothost::ParsePlotScript;
using plothost::PlotRunner;
using plothost::ScriptError;
using testing_support::PageTest;

class PlotRunnerTest : public PageTest {
 protected:
  // Configures the device for a 1 x 1 mm page (24 x 15 pixels at 360 dpi)
  // with the plot's abort object, as the host program does.
  void Prepare(const char16_t* entry, const HT_Printable_Area& area = {0, 1, 0, 1}) {
    HT_CAD_Shoebox cad;
    cad.set_abort(&abort);
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    host->set_shoebox(&shoebox);
    Select(entry);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", area);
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

// The page raster's bytes after each page, the polygon fills queued as the
// runner queues them or with a queue that draws each fill when it is called.
std::vector<std::vector<std::uint8_t>> RasterBytes(RASTER_Driver& device, HT_Plot_Abort& abort,
                                                   const std::string& script, bool queued) {
  std::vector<std::vector<std::uint8_t>> pages;
  PlotRunner runner(device, abort);
  if (!queued) device.fill_queue().set_limits(1, 1);
  runner.Run(ParsePlotScript("script", script), [&](int) {
    std::vector<std::uint8_t> bytes;
    if (const Img::Image* image = device.m_raster.image()) {
      for (int y = 0; y < image->size().height; ++y) {
        const auto row = image->row(y);
        bytes.insert(bytes.end(), row.begin(), row.end());
      }
    }
    pages.push_back(bytes);
  });
  return pages;
}

// Fills drawn band by band paint the page as fills drawn one by one: with
// dots, images and clears between them, overlapping, across bands, under
// clip and mode changes, and off the page.
TEST_F(PlotRunnerTest, QueuedFillsPaintThePageAsFillsDrawnWhenCalled) {
  testing_support::TestPng png{5, 70, {}};
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 5; ++x) {
      const std::uint8_t pixel[] = {static_cast<std::uint8_t>(3 * y),
                                    static_cast<std::uint8_t>(50 * x), 90,
                                    static_cast<std::uint8_t>(x == 2 ? 0 : 255)};
      png.rgba.insert(png.rgba.end(), std::begin(pixel), std::end(pixel));
    }
  }
  const std::string file =
      TALVO_BUILD_DIR "/tests/runner-bands-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(testing_support::WritePng(file, png));
  std::string script =
      "page\n"
      "color 255 0 0\n"
      "triangles 0 0 100 0 50 300 100 300\n"  // across every band
      "color 0 0 255\n"
      "triangles 10 60 90 60 10 70 90 70\n"  // over it, across a band boundary
      "dot 20 65 0 255 0\n"
      "color 0 200 0\n"
      "triangles -50 -50 200 10 -30 400\n"  // beyond the page on three sides
      "triangles 0 500 50 500 20 900\n"     // above it
      "image rectangle 30 100 " +
      file +
      "\n"
      "color 255 255 255\n"
      "triangles 20 90 80 128 40 191\n"  // over the image
      "image shared 60 200 " +
      file +
      "\n"
      "color 0 0 0\n"
      "weight 0.5\n"
      "triangles 5 127 95 128 5 129\n"
      "clip 10 10 60 10 60 250 10 250\n"
      "color 120 40 200\n"
      "triangles 0 0 100 0 0 300\n"  // the host's clipped drawing
      "clip off\n"
      "triangles 30 30 60 30 30 60\n"
      "mode 64\n"
      "color 255 255 0\n"
      "triangles 0 250 100 250 50 200\n"
      "mode 0\n"
      "index 17\n"
      "triangles 70 0 100 0 100 64\n"
      "page\n"
      "color 9 99 199\n"
      "triangles 0 0 100 10 0 20 100 30 0 40 100 50\n"
      "clear\n"
      "color 250 128 0\n"
      "triangles 0 63 100 63 50 64\n"
      "dot 50 63\n"
      "triangles 0 300 100 300 50 0\n";
  for (const char16_t* entry :
       {u"360 dpi, True Color", u"360 dpi, 256 Colors", u"360 dpi, Monochrome"}) {
    SCOPED_TRACE(std::u16string(entry).size());
    NewHostAndDevice();
    Prepare(entry, {0, 7, 0, 20});  // 100 x 283 pixels: five bands
    const auto expected = RasterBytes(*device, abort, script, false);
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_FALSE(expected[0].empty());
    NewHostAndDevice();
    Prepare(entry, {0, 7, 0, 20});
    EXPECT_EQ(RasterBytes(*device, abort, script, true), expected);
  }
  std::remove(file.c_str());
}

// A fill the plot was cancelled in stops the page as a fill drawn at once.
TEST_F(PlotRunnerTest, ACancelledPlotStopsQueueingFills) {
  Prepare(u"360 dpi, True Color");
  abort.cancel_after(3);
  PlotRunner runner(*device, abort);
  EXPECT_FALSE(runner.Run(ParsePlotScript(
      "script", "page\ntriangles 0 0 5 0 0 5\ntriangles 0 0 5 0 0 5\ntriangles 0 0 5 0 0 5\n")));
  EXPECT_TRUE(device->fill_queue().empty());
  EXPECT_FALSE(device->m_raster.holds_image());
}

TEST_F(PlotRunnerTest, ByteOrderMarkAndCrLfLineEndsReadAsThePlainScript) {
  std::string windows = "\xEF\xBB\xBF";
  for (const char c : std::string(kScript))
    windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto legend = [](std::uint32_t p) { return std::to_string(p); };
  Prepare(u"360 dpi, 256 Colors");
  const auto plain = Run(kScript, legend);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(Run(windows, legend), plain);
  try {
    PlotRunner runner(*device, abort);
    runner.Run(ParsePlotScript("script", windows + "dot 1\r\n"));
    ADD_FAILURE() << "ran";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "script:11: wrong number of arguments for dot");
  }
}

TEST_F(PlotRunnerTest, ImagesReachTheRasterThroughBothRoutes) {
  // 6 x 4 pixels: red, white, black, see-through, a dark blue, a grey step.
  testing_support::TestPng png{6, 4, {}};
  for (int y = 0; y < 4; ++y) {
    const auto g = static_cast<std::uint8_t>(70 * y);
    const std::uint8_t row[] = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255,
                                9,   9, 9, 0,   10,  20,  30,  200, g, g, g, 255};
    png.rgba.insert(png.rgba.end(), std::begin(row), std::end(row));
  }
  const std::string file =
      TALVO_BUILD_DIR "/tests/runner-image-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(testing_support::WritePng(file, png));
  const std::string script =
      "page\nimage shared 2 10 " + file + "\nimage rectangle 12 10 " + file + "\n";

  for (const char16_t* entry :
       {u"360 dpi, 256 Colors", u"360 dpi, True Color", u"360 dpi, Monochrome"}) {
    SCOPED_TRACE(std::u16string(entry).size());
    NewHostAndDevice();
    Prepare(entry);
    HT_Nearest_Color nearest(device->m_palette, 254);
    // The raster pixel a PNG pixel gives; 0 where nothing is drawn.
    const auto expected = [&](const std::uint8_t* p) -> std::uint32_t {
      if (p[3] == 0) return 0;
      switch (device->m_color_system) {
        case 0:
          return static_cast<std::uint32_t>(nearest.index(p[0], p[1], p[2]));
        case 1:
          return SwapBlackWhite(p[0] | p[1] << 8 | p[2] << 16 |
                                static_cast<std::uint32_t>(p[3]) << 24);
        default:  // no back colour: light pixels set the bit
          return HT_Is_Dark(p[0], p[1], p[2]) ? 0 : 1;
      }
    };
    std::vector<std::vector<std::uint32_t>> pages;
    PlotRunner runner(*device, abort);
    runner.Run(ParsePlotScript("images", script), [&](int) {
      const Img::ImageContext& raster = *device->m_raster.image_context();
      for (const int left : {2, 12}) {
        for (int row = 0; row < 4; ++row) {
          for (int column = 0; column < 6; ++column) {
            const int x = left + column;
            const int y = device->m_height - 10 + row;
            const std::uint32_t drawn = device->m_color_system == 0   ? raster.get8(x, y)
                                        : device->m_color_system == 1 ? raster.get32(x, y)
                                                                      : raster.get1(x, y);
            EXPECT_EQ(drawn, expected(png.pixel(column, row)))
                << "at " << left << ": column " << column << ", row " << row;
          }
        }
        EXPECT_EQ(device->m_color_system == 1 ? raster.get32(left + 6, device->m_height - 10)
                                              : raster.get8(left + 6, device->m_height - 10),
                  0u);
      }
    });
  }

  // A file that is not there stops the plot with its line.
  try {
    PlotRunner runner(*device, abort);
    runner.Run(ParsePlotScript("images", "page\nimage shared 0 0 /nowhere.png\n"));
    ADD_FAILURE() << "ran";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("images:2: /nowhere.png: No such file or directory"),
              std::string::npos)
        << error.what();
  }
  std::remove(file.c_str());
}

// Mend: with 8-bit palette output a given colour's blue byte was taken as
// its palette index. Each dot is read back from the printer stream.
TEST_F(PlotRunnerTest, DotsOfAGivenColourPrintInThatColour) {
  using Rgb = std::array<int, 3>;
  const Rgb colours[] = {{255, 0, 0}, {0, 255, 0},     {0, 0, 255},
                         {0, 0, 0},   {255, 255, 255}, {0, 0, 51}};
  std::string script = "page\n";
  for (int k = 0; k < 6; ++k) {
    script += "dot " + std::to_string(1 + 2 * k) + " 5";
    for (const int part : colours[k]) script += " " + std::to_string(part);
    script += "\n";
  }
  enum Prints { kColour, kGrey, kBlackOrWhite };
  const struct {
    const char16_t* entry;
    Prints prints;
  } systems[] = {
      {u"360 dpi, 256 Colors", kColour},       {u"360 dpi, 256 Grays", kGrey},
      {u"360 dpi, True Color", kColour},       {u"360 dpi, Grayscale", kGrey},
      {u"360 dpi, Monochrome", kBlackOrWhite},
  };
  for (const auto& c : systems) {
    SCOPED_TRACE(std::string(c.entry, c.entry + std::char_traits<char16_t>::length(c.entry)));
    NewHostAndDevice();
    SetLong(u"RASTER_RGB_Back_Color", 0xFFFFFF);  // white paper
    Prepare(c.entry);
    const auto* output = static_cast<testing_support::KeptOutput*>(device->m_plotter_io.get());
    PlotRunner runner(*device, abort);
    runner.Run(ParsePlotScript("dots", script), [&](int) {
      // A user-defined page: the module's page is the printable area.
      device->m_media_index = MediaTableOf(device->m_paper_source).count - 1;
    });
    const auto pages = module_testing::DecodePwg(output->kept);
    ASSERT_EQ(pages.size(), 1u);
    const cups_page_header2_t& header = pages[0].header;
    const int channels = static_cast<int>(header.cupsBitsPerPixel) / 8;
    ASSERT_EQ(channels, c.prints == kColour ? 3 : 1);
    const std::size_t row =
        static_cast<std::size_t>(device->m_height - 5) * header.cupsBytesPerLine;
    for (int k = 0; k < 6; ++k) {
      const auto& [red, green, blue] = colours[k];
      const unsigned char* got = &pages[0].pixels[row + (1 + 2 * k) * channels];
      const int grey = (red * 30 + green * 59 + blue * 11) / 100;
      switch (c.prints) {
        case kColour:
          EXPECT_EQ((Rgb{got[0], got[1], got[2]}), colours[k]) << k;
          break;
        case kGrey:
          EXPECT_EQ(got[0], grey) << k;
          break;
        case kBlackOrWhite:  // only black prints on white paper
          EXPECT_EQ(got[0], red + green + blue == 0 ? 0 : 255) << k;
          break;
      }
    }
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
  using namespace std::string_literals;
  // Words as long as a word may be are quoted cut short, at a character's
  // start.
  const std::string word(plothost::kMaxScriptWordBytes, 'w');
  std::string accented = "a";
  for (int i = 0; i < 30; ++i) accented += "\xC3\xA9";  // é
  const struct {
    std::string script;
    std::string error;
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
      // A NUL would end a word early where it is read.
      {"page\ndot 1\0garbage 2\n"s, "script:2: NUL character"},
      {"page\nimage shared 0 0 landscape.png\0.evil\n"s, "script:2: NUL character"},
      // A leading byte-order mark is not part of the first word.
      {"\xEF\xBB\xBF"
       "dot 1 1\n",
       "script:1: dot before the first page"},
      {"page\n\ntriangles" + std::string(1 << 20, ' ') + "1 1 2 2 3 3\n",
       "script:3: line longer than 1 MiB"},
      // Mends: a line of one long word escaped the line's limit, no word
      // had a limit, and a message quoted its word whole.
      {"page\n" + std::string((1 << 20) + 1, 'w') + "\n", "script:2: line longer than 1 MiB"},
      {"page\ndot 1 " + word + "7\n",
       "script:2: word longer than 4096 bytes: '" + word.substr(0, 40) + "...'"},
      {word + "\n", "script:1: " + word.substr(0, 40) + "... before the first page"},
      {"page\n" + word + " 1\n", "script:2: unknown call " + word.substr(0, 40) + "..."},
      {"page\n" + accented + "\n", "script:2: unknown call " + accented.substr(0, 39) + "..."},
      {"page\ndot 1 " + std::string(word.size(), '8') + "\n",
       "script:2: '" + std::string(40, '8') + "...' is not a whole number"},
      {"page\nweight " + std::string(word.size(), '9') + "\n",
       "script:2: '" + std::string(40, '9') + "...' is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    try {
      PlotRunner runner(*device, abort);
      runner.Run(ParsePlotScript("script", c.script));
      ADD_FAILURE() << "ran";
    } catch (const ScriptError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.error), std::string::npos) << message.substr(0, 200);
      EXPECT_LT(message.size(), 200u);
    }
  }
}

}  // namespace
