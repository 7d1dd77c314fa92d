// Pages plotted through the printer-output module: the PWG Raster stream it
// writes, read back with libcups' raster reader, holds the page raster's
// pixels as the printer should print them, for every resolution and colour
// entry, and copies to a port repeat the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/windows/path_mapping.h"
#include "plothost/plot_runner.h"
#include "plothost/pwg_page_walker.h"
#include "plothost/regular_file.h"
#include "tests/driver/device_fixture.h"
#include "tests/modules/printer_output_session.h"
#include "tests/support/read_file_text.h"

namespace {

using testing_support::DeviceTest;
using testing_support::KeptOutput;

// Red, black and white shapes, a blue-green triangle over them and a grey
// dot, on a page of 1 cm.
const char kScript[] =
    "page\n"
    "color 255 0 0\n"
    "triangles 0 0 60 0 0 60\n"
    "color 0 0 0\n"
    "triangles 70 70 100 70 70 100\n"
    "color 255 255 255\n"
    "triangles 30 90 60 90 30 120\n"
    "color 0 160 250\n"
    "triangles 20 20 120 20 120 120\n"
    "dot 5 110 128 128 128\n";

using Rgb = std::array<int, 3>;

class PageStreamTest : public DeviceTest {
 protected:
  void TearDown() override {
    g_page_drawn_device = nullptr;
    DeviceTest::TearDown();
  }

  // Plots the script on a 1 cm page of `entry` in `copies` copies to a port
  // of the test's folder; the stream the output received.
  std::string Plot(const char16_t* entry, int copies) {
    port = (folder.path() / "port").string();
    std::filesystem::create_directories(port);
    HT_CAD_Shoebox cad;
    cad.set_abort(&abort);
    cad.set_output_name(HT_String(winpath::FromUnix(port) + u"\\"));
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    host->set_shoebox(&shoebox);
    Select(entry);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", {0, 9, 0, 9});
    host->get_plotter_configuration()->get_media_configuration()->set_copies(copies);
    Configure();
    EXPECT_EQ(device->establish_all(), 0);
    testing_support::UseModuleFolder(testing_support::kInstalledModuleFolder);
    auto* output = new KeptOutput();
    device->m_plotter_io.reset(output);

    plothost::PlotRunner runner(*device, abort);
    runner.Run(plothost::ParsePlotScript("script", kScript), [&](int) {
      // A user-defined page: the module's page is the printable area.
      device->m_media_index = MediaTableOf(device->m_paper_source).count - 1;
      Snapshot();
    });
    return output->kept;
  }

  // The page as the printer should print it, from the raster: black and
  // white exchanged back in RGB, the colour table's entry of an index, a set
  // bit black; RGB turned grey when the entry prints grey.
  void Snapshot() {
    const Img::ImageContext* raster = device->m_raster.image_context();
    ASSERT_NE(raster, nullptr);
    rows = device->m_height;
    columns = device->m_printable_width;
    grey_rgb = g_grey_output != 0;
    expected.assign(static_cast<std::size_t>(rows) * columns, Rgb{});
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        Rgb& rgb = expected[static_cast<std::size_t>(y) * columns + x];
        switch (device->m_color_system) {
          case 0: {
            const int* entry = g_color_table[raster->get8(x, y)];
            rgb = {entry[0], entry[1], entry[2]};
            break;
          }
          case 1: {
            const std::uint32_t value = raster->get32(x, y) & 0xFFFFFF;
            rgb = {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                   static_cast<int>(value >> 16)};
            if (value == 0) rgb = {255, 255, 255};
            if (value == 0xFFFFFF) rgb = {0, 0, 0};
            if (grey_rgb && !(rgb[0] == rgb[1] && rgb[1] == rgb[2])) {
              const int grey = (rgb[0] * 30 + rgb[1] * 59 + rgb[2] * 11) / 100;
              rgb = {grey, grey, grey};
            }
            break;
          }
          default:
            rgb = raster->get1(x, y) != 0 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        }
      }
    }
  }

  // Decodes one job and compares it with the expected page: the job
  // record's size, white beyond what the page sent.
  void ExpectPage(std::string_view job_stream, int dpi, bool grey) {
    const auto pages = module_testing::DecodePwg(std::string(job_stream));
    ASSERT_EQ(pages.size(), 1u);
    const cups_page_header2_t& header = pages[0].header;
    Job_Record job;
    device->fill_job_record(&job);
    EXPECT_EQ(header.HWResolution[0], static_cast<unsigned>(dpi));
    ASSERT_EQ(header.cupsWidth, static_cast<unsigned>(job.printable_width));
    ASSERT_EQ(header.cupsHeight, static_cast<unsigned>(job.printable_height));
    EXPECT_EQ(header.cupsColorSpace, grey ? CUPS_CSPACE_SW : CUPS_CSPACE_SRGB);
    const int channels = grey ? 1 : 3;
    int differences = 0;
    for (int y = 0; y < static_cast<int>(header.cupsHeight); ++y) {
      for (int x = 0; x < static_cast<int>(header.cupsWidth); ++x) {
        Rgb want = {255, 255, 255};
        if (y < rows && x < columns) want = expected[static_cast<std::size_t>(y) * columns + x];
        const unsigned char* got =
            &pages[0].pixels[static_cast<std::size_t>(y) * header.cupsBytesPerLine + x * channels];
        const bool same = grey ? got[0] == (want[0] * 30 + want[1] * 59 + want[2] * 11) / 100
                               : got[0] == want[0] && got[1] == want[1] && got[2] == want[2];
        if (!same && ++differences <= 3) ADD_FAILURE() << "pixel " << x << ", " << y;
      }
    }
    EXPECT_EQ(differences, 0);
  }

  HT_Plot_Abort abort;
  std::string port;
  int rows = 0;
  int columns = 0;
  bool grey_rgb = false;
  std::vector<Rgb> expected;
};

TEST_F(PageStreamTest, EveryEntryAtBothResolutionsReadsBackAsItsRaster) {
  const struct {
    const char16_t* entry;
    int dpi;
    bool grey;
  } cases[] = {
      {u"360 dpi, 256 Colors", 360, false}, {u"360 dpi, 256 Grays", 360, true},
      {u"360 dpi, True Color", 360, false}, {u"360 dpi, Grayscale", 360, true},
      {u"360 dpi, Monochrome", 360, true},  {u"720 dpi, 256 Colors", 720, false},
      {u"720 dpi, 256 Grays", 720, true},   {u"720 dpi, True Color", 720, false},
      {u"720 dpi, Grayscale", 720, true},   {u"720 dpi, Monochrome", 720, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry, c.entry + std::char_traits<char16_t>::length(c.entry)));
    NewHostAndDevice();
    const std::string stream = Plot(c.entry, 1);
    ASSERT_FALSE(stream.empty());
    // Something of every kind was drawn: the page is no blank.
    EXPECT_NE(std::count(expected.begin(), expected.end(), Rgb{255, 255, 255}),
              static_cast<long>(expected.size()));
    ExpectPage(stream, c.dpi, c.grey);
  }
}

TEST_F(PageStreamTest, CopiesToAPortRepeatTheJobFromTheSpoolFile) {
  const std::string stream = Plot(u"720 dpi, True Color", 3);
  plothost::RegularFileReader file;
  std::string error;
  ASSERT_TRUE(file.Open(folder.Write("stream.pwg", stream).string(), 1, error)) << error;
  plothost::PwgPageWalker walker(file);
  std::vector<std::string_view> jobs;
  for (plothost::PwgPage page; walker.Next(page, error);) {
    EXPECT_TRUE(page.starts_job);
    jobs.push_back(std::string_view(stream).substr(page.job_start, page.end - page.job_start));
  }
  ASSERT_EQ(error, "");
  ASSERT_EQ(jobs.size(), 3u);
  for (const std::string_view job : jobs) ExpectPage(job, 720, false);
  EXPECT_EQ(jobs[1], jobs[0]);
  EXPECT_EQ(jobs[2], jobs[0]);
  EXPECT_EQ(jobs[0].size() * 3, stream.size());
  EXPECT_EQ(testing_support::ReadFileText(port + "/talvo.cpy"), jobs[0]);
}

}  // namespace
