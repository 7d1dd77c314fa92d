// `plothost show`: a PWG Raster stream listed page by page and written as PNG
// images that read back to the stream's pixels.
#include <cups/raster.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/plothost/plothost_run.h"
#include "tests/support/expect_each_run.h"
#include "tests/support/memory_limited_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using plothost_testing::CommandRun;
using plothost_testing::Plothost;
using testing_support::ExpectEachRun;
using testing_support::ReadFileText;

// A page to write: its colour space, bits and pixel rows.
struct Page {
  cups_cspace_t space;
  unsigned bits;
  unsigned channels;
  unsigned width, height, dpi;
  unsigned y_dpi;                     // the resolution down the page
  std::vector<unsigned char> pixels;  // packed rows

  unsigned bytes_per_line() const { return (width * bits * channels + 7) / 8; }
};

// A page of `dpi` across and `y_dpi` (or `dpi`) down.
Page MakePage(cups_cspace_t space, unsigned bits, unsigned channels, unsigned width,
              unsigned height, unsigned dpi, unsigned y_dpi = 0) {
  Page page{space, bits, channels, width, height, dpi, y_dpi != 0 ? y_dpi : dpi, {}};
  page.pixels.resize(static_cast<std::size_t>(page.bytes_per_line()) * height);
  for (std::size_t i = 0; i < page.pixels.size(); ++i) {
    page.pixels[i] = static_cast<unsigned char>(i * 37 + 11);
  }
  return page;
}

void WriteStream(const std::string& path, const std::vector<Page>& pages) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE_PWG);
  ASSERT_NE(raster, nullptr);
  for (const Page& page : pages) {
    cups_page_header2_t header{};
    header.HWResolution[0] = page.dpi;
    header.HWResolution[1] = page.y_dpi;
    header.PageSize[0] = page.width * 72 / page.dpi;
    header.PageSize[1] = page.height * 72 / page.y_dpi;
    header.cupsWidth = page.width;
    header.cupsHeight = page.height;
    header.cupsBitsPerColor = page.bits;
    header.cupsBitsPerPixel = page.bits * page.channels;
    header.cupsBytesPerLine = page.bytes_per_line();
    header.cupsColorOrder = CUPS_ORDER_CHUNKED;
    header.cupsColorSpace = page.space;
    header.cupsNumColors = page.channels;
    ASSERT_TRUE(cupsRasterWriteHeader2(raster, &header));
    std::vector<unsigned char> copy = page.pixels;
    ASSERT_EQ(cupsRasterWritePixels(raster, copy.data(), static_cast<unsigned>(copy.size())),
              copy.size());
  }
  cupsRasterClose(raster);
  ::close(fd);
}

// A PNG's samples as stored (no conversion), with its format.
struct Png {
  png_uint_32 width = 0, height = 0;
  int bits = 0, color_type = 0;
  png_uint_32 x_per_metre = 0, y_per_metre = 0;
  std::vector<unsigned char> pixels;
};

bool ReadPng(const std::string& path, Png& png) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(reader, file);
  png_read_info(reader, info);
  png.width = png_get_image_width(reader, info);
  png.height = png_get_image_height(reader, info);
  png.bits = png_get_bit_depth(reader, info);
  png.color_type = png_get_color_type(reader, info);
  png.x_per_metre = png_get_x_pixels_per_meter(reader, info);
  png.y_per_metre = png_get_y_pixels_per_meter(reader, info);
  const std::size_t row_bytes = png_get_rowbytes(reader, info);
  png.pixels.resize(row_bytes * png.height);
  for (png_uint_32 y = 0; y < png.height; ++y)
    png_read_row(reader, &png.pixels[y * row_bytes], nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  std::fclose(file);
  return true;
}

// The compression level that the zlib stream of a PNG file's first image
// chunk names: 0 the fastest, 1 fast, 2 the default, 3 the smallest.
int CompressionLevelOf(const std::string& path) {
  const std::string bytes = ReadFileText(path);
  const std::size_t at = bytes.find("IDAT");
  if (at == std::string::npos || at + 6 > bytes.size()) return -1;
  return static_cast<unsigned char>(bytes[at + 5]) >> 6;
}

// Each test in a folder of its own: CTest runs them at the same time.
class PlothostShow : public testing::Test {
 protected:
  const testing_support::ScratchFolder folder_{TALVO_BUILD_DIR "/tests"};
  const std::string kScratch = folder_.path().string();
};

TEST_F(PlothostShow, PagesBecomePngImagesOfTheSamePixels) {
  const std::vector<Page> pages = {
      MakePage(CUPS_CSPACE_SRGB, 8, 3, 7, 5, 360),
      MakePage(CUPS_CSPACE_SW, 8, 1, 9, 4, 720),
      MakePage(CUPS_CSPACE_K, 1, 1, 13, 3, 360),
      // Each resolution kept.
      MakePage(CUPS_CSPACE_RGB, 16, 3, 3, 2, 720, 360),
  };
  const std::string stream = kScratch + "/page.pwg";
  WriteStream(stream, pages);

  const CommandRun run = Plothost("show " + stream + " --png " + kScratch + "/out");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("page 1: 7 x 5 dots at 360 x 360 dpi, sRGB 8-bit, " + kScratch +
                            "/out-1.png"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("page 2: 9 x 4 dots at 720 x 720 dpi, sGray 8-bit"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("page 4: 3 x 2 dots at 720 x 360 dpi, RGB 16-bit"), std::string::npos)
      << run.output;

  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Page& page = pages[i];
    const std::string file = kScratch + "/out-" + std::to_string(i + 1) + ".png";
    // Previews, written fast rather than small.
    EXPECT_EQ(CompressionLevelOf(file), 0);
    Png png;
    ASSERT_TRUE(ReadPng(file, png));
    EXPECT_EQ(png.width, page.width);
    EXPECT_EQ(png.height, page.height);
    EXPECT_EQ(png.bits, static_cast<int>(page.bits));
    EXPECT_EQ(png.color_type, page.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY);
    EXPECT_EQ(png.x_per_metre, static_cast<png_uint_32>(page.dpi / 0.0254 + 0.5));
    EXPECT_EQ(png.y_per_metre, static_cast<png_uint_32>(page.y_dpi / 0.0254 + 0.5));
    std::vector<unsigned char> expected = page.pixels;
    // Black counts ink; PNG grey counts light.
    if (page.space == CUPS_CSPACE_K) {
      for (unsigned char& byte : expected) byte = static_cast<unsigned char>(~byte);
    }
    // The last byte of a 1-bit row holds padding bits PNG need not keep.
    if (page.bits == 1 && page.width % 8 != 0) {
      const unsigned char mask = static_cast<unsigned char>(0xFF << (8 - page.width % 8));
      for (std::size_t row = 0; row < page.height; ++row) {
        const std::size_t last = (row + 1) * page.bytes_per_line() - 1;
        expected[last] &= mask;
        png.pixels[last] &= mask;
      }
    }
    EXPECT_EQ(png.pixels, expected);
  }
}

TEST_F(PlothostShow, ListsWithoutImagesAndRefusesWhatItCannotShow) {
  const std::string stream = kScratch + "/page.pwg";
  WriteStream(stream, {MakePage(CUPS_CSPACE_SRGB, 8, 3, 4, 2, 360)});
  const CommandRun listed = Plothost("show " + stream);
  EXPECT_EQ(listed.exit_code, 0) << listed.output;
  EXPECT_EQ(listed.output, "page 1: 4 x 2 dots at 360 x 360 dpi, sRGB 8-bit\n");
  EXPECT_FALSE(std::filesystem::exists(kScratch + "/page-1.png"));

  // A stream cut short in its second page.
  const std::string cut = kScratch + "/cut.pwg";
  WriteStream(cut, {MakePage(CUPS_CSPACE_SW, 8, 1, 40, 3, 360),
                    MakePage(CUPS_CSPACE_SW, 8, 1, 40, 30, 360)});
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 200);
  const std::string cmyk = kScratch + "/cmyk.pwg";
  WriteStream(cmyk, {MakePage(CUPS_CSPACE_CMYK, 8, 4, 4, 2, 360)});
  {
    std::ofstream(kScratch + "/text.pwg") << "not a printer stream\n";
    std::ofstream(kScratch + "/empty.pwg") << "RaS2";
  }
  struct Case {
    std::string arguments;
    int exit_code;
    std::string expected;
  };
  const Case cases[] = {
      {"show " + kScratch + "/missing.pwg", 1, "missing.pwg: No such file or directory"},
      {"show " + kScratch + "/text.pwg", 1, "text.pwg: not a raster stream"},
      {"show " + kScratch + "/empty.pwg", 1, "empty.pwg: no page"},
      {"show " + cut + " --png " + kScratch + "/cut", 1,
       "cut.pwg: cannot be read whole: page 2 ends early"},
      {"show " + cmyk, 1, "page 1: colour space 6 with 8 bits a colour is not shown"},
      {"show " + stream + " --png " + kScratch + "/no/such/folder/p", 1, "cannot be written"},
      {"show", 2, "no printer stream given"},
      {"show " + stream + " --language fr", 2, "show takes only --png"},
      {"show " + stream + " --png", 2, "--png needs a prefix"},
      {"load talvo_kq7d_en15_32_12.hpi --png x", 2, "--png goes with show"},
  };
  ExpectEachRun(cases, [](const Case& c) { return Plothost(c.arguments); });
  // The cut stream's first page was written whole, its second not at all.
  EXPECT_TRUE(std::filesystem::exists(kScratch + "/cut-1.png"));
  EXPECT_FALSE(std::filesystem::exists(kScratch + "/cut-2.png"));
}

TEST_F(PlothostShow, JobsOneAfterAnotherAreShownInTurn) {
  // A plot of two pages, or copies to a port, leave one job after another.
  const std::string first = kScratch + "/first.pwg";
  const std::string second = kScratch + "/second.pwg";
  WriteStream(first, {MakePage(CUPS_CSPACE_SRGB, 8, 3, 300, 7, 360)});
  WriteStream(second, {MakePage(CUPS_CSPACE_SW, 8, 1, 5, 3, 720),
                       MakePage(CUPS_CSPACE_SW, 8, 1, 6, 2, 720)});
  const std::string both = kScratch + "/both.pwg";
  std::ofstream(both, std::ios::binary) << ReadFileText(first) << ReadFileText(second);
  const CommandRun run = Plothost("show " + both + " --png " + kScratch + "/both");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("page 1: 300 x 7 dots at 360 x 360 dpi, sRGB 8-bit"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("page 3: 6 x 2 dots at 720 x 720 dpi, sGray 8-bit"), std::string::npos)
      << run.output;
  Png png;
  ASSERT_TRUE(ReadPng(kScratch + "/both-3.png", png));
  EXPECT_EQ(png.pixels, MakePage(CUPS_CSPACE_SW, 8, 1, 6, 2, 720).pixels);
}

// Mend: a damaged stream of several jobs went to libcups whole, which read
// its first job only and called it fine.
TEST_F(PlothostShow, DamageInAnyJobIsAnErrorAfterThePagesBeforeIt) {
  const std::string first = kScratch + "/first.pwg";
  const std::string second = kScratch + "/second.pwg";
  WriteStream(first, {MakePage(CUPS_CSPACE_SRGB, 8, 3, 30, 7, 360)});
  WriteStream(second, {MakePage(CUPS_CSPACE_SW, 8, 1, 5, 3, 720),
                       MakePage(CUPS_CSPACE_SW, 8, 1, 60, 20, 720)});
  const std::string both = ReadFileText(first) + ReadFileText(second);
  const struct {
    const char* name;
    std::string stream;
    std::string expected;
  } cases[] = {
      {"second job cut short", both.substr(0, both.size() - 100),
       "cannot be read whole: page 3 ends early"},
      {"junk after the last job", both + "junk",
       "cannot be read whole: page 4 ends early, in its header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string stream = kScratch + "/damaged.pwg";
    std::ofstream(stream, std::ios::binary) << c.stream;
    const CommandRun run = Plothost("show " + stream + " --png " + kScratch + "/damaged");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("page 2: 5 x 3 dots at 720 x 720 dpi, sGray 8-bit"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("damaged.pwg: " + c.expected), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(kScratch + "/damaged-2.png"));
  }
}

// `height` white rows in a few bytes: 256 rows a group, each ending at once.
std::string WhiteRows(std::uint32_t height) {
  std::string rows;
  for (std::uint32_t row = 0; row < height; row += 256) rows += std::string("\xff\x80", 2);
  return rows;
}

// A page header written field by field, as a hostile stream may hold it,
// followed by `rows`.
struct RawPage {
  std::uint32_t width = 8, height = 2, dpi_x = 360, dpi_y = 360;
  std::uint32_t bits_per_color = 8, bits_per_pixel = 8, bytes_per_line = 8;
  std::uint32_t order = CUPS_ORDER_CHUNKED, space = CUPS_CSPACE_SW;
  std::string rows = std::string("\x01\x80", 2);  // two white rows

  // A page of white rows of another size.
  static RawPage White(std::uint32_t page_width, std::uint32_t page_height) {
    RawPage page;
    page.width = page.bytes_per_line = page_width;
    page.height = page_height;
    page.rows = WhiteRows(page_height);
    return page;
  }

  // The page alone, to follow another in its job.
  std::string Page() const {
    std::string header(sizeof(cups_page_header2_t), '\0');
    const auto put = [&](std::size_t offset, std::uint32_t value) {
      for (int i = 0; i < 4; ++i) header[offset + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(offsetof(cups_page_header2_t, HWResolution), dpi_x);
    put(offsetof(cups_page_header2_t, HWResolution) + 4, dpi_y);
    put(offsetof(cups_page_header2_t, cupsWidth), width);
    put(offsetof(cups_page_header2_t, cupsHeight), height);
    put(offsetof(cups_page_header2_t, cupsBitsPerColor), bits_per_color);
    put(offsetof(cups_page_header2_t, cupsBitsPerPixel), bits_per_pixel);
    put(offsetof(cups_page_header2_t, cupsBytesPerLine), bytes_per_line);
    put(offsetof(cups_page_header2_t, cupsColorOrder), order);
    put(offsetof(cups_page_header2_t, cupsColorSpace), space);
    return header + rows;
  }
  // A stream of the page alone.
  std::string Stream() const { return "RaS2" + Page(); }
};

// Mends: a few bytes of header made show allocate and copy without end,
// write a PNG of 10^12 pixels, or load enums and convert floats beyond
// their range. Every header is checked, as integers, against the limits
// and the bytes that follow before anything is read for its page.
TEST_F(PlothostShow, CraftedHeadersAreRefusedBeforeAnythingIsReadForThem) {
  const RawPage huge = RawPage::White(1u << 29, 65536);
  const RawPage wide = RawPage::White(1000000, 1000000);
  RawPage fine_dpi;
  fine_dpi.dpi_x = fine_dpi.dpi_y = 4294967295u;
  RawPage fine_dpi_x;
  fine_dpi_x.dpi_x = 9601;
  RawPage fine_dpi_y;
  fine_dpi_y.dpi_y = 4294967295u;
  RawPage no_dpi_y;
  no_dpi_y.dpi_y = 0;
  RawPage odd_space;
  odd_space.space = 0xFFFFFFFFu;
  RawPage odd_order;
  odd_order.order = 0xFFFFFFFFu;
  RawPage no_bits;
  no_bits.bits_per_color = no_bits.bits_per_pixel = 0;
  RawPage long_rows;
  long_rows.bytes_per_line = 1u << 30;
  RawPage no_rows;
  no_rows.rows.clear();
  RawPage wider_rows;
  wider_rows.rows = std::string("\x01\x09", 2) + std::string(10, 'x');
  const struct {
    const char* name;
    RawPage page;
    std::string expected;
  } cases[] = {
      {"65536 rows of 512 MB", huge,
       "page 1: a page of 536870912 x 65536 dots is larger than the largest read, "
       "24000 x 24000 dots"},
      {"10^12 pixels", wide,
       "page 1: a page of 1000000 x 1000000 dots is larger than the largest read"},
      {"too wide alone", RawPage::White(24001, 100),
       "page 1: a page of 24001 x 100 dots is larger than the largest read"},
      {"too tall alone", RawPage::White(100, 30000),
       "page 1: a page of 100 x 30000 dots is larger than the largest read"},
      {"4294967295 dpi", fine_dpi,
       "page 1: a resolution of 4294967295 x 4294967295 dpi is not read (1 to 9600 dpi)"},
      {"too fine across alone", fine_dpi_x,
       "page 1: a resolution of 9601 x 360 dpi is not read (1 to 9600 dpi)"},
      {"too fine down alone", fine_dpi_y,
       "page 1: a resolution of 360 x 4294967295 dpi is not read (1 to 9600 dpi)"},
      {"no resolution down", no_dpi_y,
       "page 1: a resolution of 360 x 0 dpi is not read (1 to 9600 dpi)"},
      {"colour space beyond the list", odd_space,
       "page 1: colour space 4294967295 with 8 bits a colour is not shown"},
      {"colour order beyond the list", odd_order, "page 1: colour order 4294967295 is not read"},
      {"no bits", no_bits, "page 1: 0 bits a pixel of 0 bits a colour are not read"},
      {"rows longer than the width", long_rows,
       "page 1: 1073741824 bytes a row do not hold 8 dots of 8 bits"},
      {"no rows", no_rows, "cannot be read whole: page 1 ends early, at row 0"},
      {"a row wider than the page", wider_rows,
       "cannot be read whole: page 1 has a row longer than the page"},
  };
  const std::string stream = kScratch + "/crafted.pwg";
  for (const auto& c : cases) {
    for (const std::string& png : {std::string(), " --png " + kScratch + "/crafted"}) {
      SCOPED_TRACE(c.name + png);
      std::ofstream(stream, std::ios::binary) << c.page.Stream();
      const CommandRun run = Plothost("show " + stream + png);
      EXPECT_EQ(run.exit_code, 1) << run.output;
      EXPECT_NE(run.output.find("crafted.pwg: " + c.expected), std::string::npos) << run.output;
      EXPECT_FALSE(std::filesystem::exists(kScratch + "/crafted-1.png"));
    }
  }

  // The largest page the family prints, A2 borderless at 720 dpi, is read.
  RawPage largest = RawPage::White(12074, 16894);
  largest.dpi_x = largest.dpi_y = 720;
  std::ofstream(stream, std::ios::binary) << largest.Stream();
  const CommandRun run = Plothost("show " + stream);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, "page 1: 12074 x 16894 dots at 720 x 720 dpi, sGray 8-bit\n");
}

// Mend: the stream was read whole before its first check: a sparse file of
// 4000 MiB whose first header is empty took 16 s and 4.2 GB to refuse. Each
// page's header is checked before the stream is read on, so a bad header
// ahead of 4000 MiB is refused within a memory limit far below that.
TEST_F(PlothostShow, ABadHeaderIsRefusedBeforeTheStreamIsReadOn) {
  if (!testing_support::MemoryLimitWorks()) {
    GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  }
  RawPage empty;
  empty.width = empty.height = 0;
  const struct {
    const char* name;
    std::string stream;
    std::string expected;
  } cases[] = {
      {"empty first header", empty.Stream(), "page 1: a page of 0 x 0 dots is empty"},
      {"second header too wide", RawPage().Stream() + RawPage::White(30000, 1).Page(),
       "page 2: a page of 30000 x 1 dots is larger than the largest read"},
  };
  const std::string stream = kScratch + "/sparse.pwg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(stream, std::ios::binary) << c.stream;
    std::filesystem::resize_file(stream, std::uintmax_t{4000} << 20);
    // The limit passes on to the program the child runs.
    const std::string answer = testing_support::RunWithMemoryHeadroom(256 << 20, [&] {
      const CommandRun run = Plothost("show " + stream);
      return "exit " + std::to_string(run.exit_code) + "\n" + run.output;
    });
    EXPECT_TRUE(answer.starts_with("exit 1\n")) << answer;
    EXPECT_NE(answer.find("sparse.pwg: " + c.expected), std::string::npos) << answer;
  }
}

// Mend: writing a page as PNG took time by its dots, which a few header
// bytes name: 36 s for a page of 24000 x 24000 16-bit dots in 1,988 bytes.
// Pages are written up to the largest the family prints, A2 borderless at
// 720 dpi; larger ones are only listed.
TEST_F(PlothostShow, PngImagesAreWrittenUpToTheLargestPageTheFamilyPrints) {
  RawPage deep = RawPage::White(24000, 24000);
  deep.dpi_x = deep.dpi_y = 9600;
  deep.space = CUPS_CSPACE_SRGB;
  deep.bits_per_color = 16;
  deep.bits_per_pixel = 48;
  deep.bytes_per_line = 24000 * 6;
  const struct {
    const char* name;
    RawPage page;
    std::string listed;
  } cases[] = {
      {"the largest printed", RawPage::White(12074, 16894), "12074 x 16894 dots at 360 x 360 dpi"},
      {"a dot wider", RawPage::White(12075, 16894), "12075 x 16894 dots at 360 x 360 dpi"},
      {"a dot taller", RawPage::White(12074, 16895), "12074 x 16895 dots at 360 x 360 dpi"},
      {"24000 x 24000 16-bit dots", deep, "24000 x 24000 dots at 9600 x 9600 dpi, sRGB 16-bit"},
  };
  const std::string stream = kScratch + "/large.pwg";
  const std::string png = kScratch + "/large-1.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(stream, std::ios::binary) << c.page.Stream();
    const CommandRun listed = Plothost("show " + stream);
    EXPECT_EQ(listed.exit_code, 0) << listed.output;
    EXPECT_NE(listed.output.find("page 1: " + c.listed), std::string::npos) << listed.output;

    const CommandRun written = Plothost("show " + stream + " --png " + kScratch + "/large");
    const bool fits = c.page.width <= 12074 && c.page.height <= 16894;
    EXPECT_EQ(written.exit_code, fits ? 0 : 1) << written.output;
    EXPECT_EQ(std::filesystem::exists(png), fits);
    if (!fits) {
      EXPECT_NE(written.output.find("large.pwg: page 1: a page of " + std::to_string(c.page.width) +
                                    " x " + std::to_string(c.page.height) +
                                    " dots is larger than the largest written as PNG, "
                                    "12074 x 16894 dots"),
                std::string::npos)
          << written.output;
    }
    std::filesystem::remove(png);
  }
}

// Mends: a write that failed for a full disk was reported without the file
// or the cause ("page 1: Write Error"), and a close that failed with
// nothing after the file's name. A file-size limit of nothing (its signal
// ignored: writes fail with EFBIG) fills the disk.
TEST_F(PlothostShow, APngTheDiskRefusesIsNamedWithTheCauseAndRemoved) {
  // Noise does not compress.
  const auto noise = [](unsigned width, unsigned height) {
    Page page = MakePage(CUPS_CSPACE_SRGB, 8, 3, width, height, 360);
    std::uint32_t seed = 1;
    for (unsigned char& byte : page.pixels) {
      seed = seed * 1103515245u + 12345u;
      byte = static_cast<unsigned char>(seed >> 16);
    }
    return page;
  };
  const struct {
    const char* name;
    Page page;
  } cases[] = {
      // Its image goes out while its rows are written.
      {"a write fails", noise(256, 256)},
      {"the close fails", MakePage(CUPS_CSPACE_SW, 8, 1, 4, 2, 360)},  // all in the last bytes
  };
  const std::string stream = kScratch + "/page.pwg";
  const std::string png = kScratch + "/full-1.png";
  // The stream's page previewed where no byte may be written.
  const auto expect_refused = [&] {
    const CommandRun run = Plothost("show " + stream + " --png " + kScratch + "/full",
                                    plothost_testing::Limited("-f 0"));
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("page.pwg: page 1: " + png + ": File too large\n"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(png));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteStream(stream, {c.page});
    expect_refused();
  }

  // A failure while the image ends: libpng writes its closing chunk then.
  // This image's 4,101 bytes leave 7 bytes of stdio's buffer (4,096 bytes
  // for a file on 4 KiB blocks) free for the 12 of that chunk, so the chunk
  // is what overflows it, and the close finds nothing left to write.
  struct stat folder_info {};
  ASSERT_EQ(::stat(kScratch.c_str(), &folder_info), 0);
  if (folder_info.st_blksize == 4096) {
    SCOPED_TRACE("ending the image fails");
    WriteStream(stream, {noise(334, 4)});
    const CommandRun whole = Plothost("show " + stream + " --png " + kScratch + "/full");
    ASSERT_EQ(whole.exit_code, 0) << whole.output;
    ASSERT_EQ(std::filesystem::file_size(png), 4101u);  // what the case is made of
    expect_refused();
  }
}

// A decoder no one here wrote reads the plotted stream back: cups-filters'
// rastertopdf turns it into a PDF, poppler's pdfimages takes the page image
// out of it, and that image holds the pixels libcups' reader gives (the
// images `plothost show` writes). Colour pages only: rastertopdf passes sRGB
// through but colour-manages sGray (white becomes 250).
TEST_F(PlothostShow, RastertopdfAndPdfimagesReadAPlottedPageBackEqual) {
  const std::string rastertopdf = "/usr/lib/cups/filter/rastertopdf";
  if (!std::filesystem::exists(rastertopdf) ||
      std::system("command -v pdfimages >/dev/null") != 0) {
    GTEST_SKIP() << "cups-filters' rastertopdf or poppler's pdfimages is not installed";
  }
  std::ofstream(kScratch + "/drawing.txt")
      << "page\ncolor 255 0 0\ntriangles 0 0 2000 0 0 2000\ncolor 0 0 0\n"
         "triangles 2800 4000 1000 4000 2800 1000\ncolor 20 200 90\ndot 1500 2000\n";
  for (const char* resolution : {"360 dpi, True Color", "720 dpi, 256 Colors"}) {
    SCOPED_TRACE(resolution);
    std::string config = ReadFileText(TALVO_SOURCE_DIR "/examples/roll-paper.cfg");
    const std::size_t at = config.find("resolution = ") + 13;
    config.replace(at, config.find('\n', at) - at, resolution);
    std::ofstream(kScratch + "/plot.cfg") << config;

    const std::string stream = kScratch + "/page.pwg";
    const CommandRun plotted =
        Plothost("plot talvo_kq7d_en15_32_12 --config " + kScratch + "/plot.cfg --script " +
                 kScratch + "/drawing.txt -o " + stream);
    ASSERT_EQ(plotted.exit_code, 0) << plotted.output;
    const CommandRun shown = Plothost("show " + stream + " --png " + kScratch + "/shown");
    ASSERT_EQ(shown.exit_code, 0) << shown.output;
    const std::string pdf = kScratch + "/page.pdf";
    ASSERT_EQ(std::system((rastertopdf + " 1 user title 1 '' " + stream + " > " + pdf +
                           " 2>/dev/null && pdfimages -png " + pdf + " " + kScratch + "/pdf")
                              .c_str()),
              0);

    Png shown_page;
    Png pdf_page;
    ASSERT_TRUE(ReadPng(kScratch + "/shown-1.png", shown_page));
    ASSERT_TRUE(ReadPng(kScratch + "/pdf-000.png", pdf_page));
    EXPECT_EQ(pdf_page.width, shown_page.width);
    EXPECT_EQ(pdf_page.height, shown_page.height);
    EXPECT_EQ(pdf_page.color_type, shown_page.color_type);
    EXPECT_TRUE(pdf_page.pixels == shown_page.pixels);
  }
}

}  // namespace
