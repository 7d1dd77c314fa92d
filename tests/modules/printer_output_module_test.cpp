/*
 * Drives the printer-output module through ModuleSession as the device does: a job is started from
 * the fixture's Records, painted bands are sent, and the stream kept by CaptureOutput is decoded
 * as PWG raster so every pixel can be compared with the bands. Further tests break one record or
 * band field at a time, make calls out of order, and make the output refuse from every possible
 * write of a two-page job. Environment variables set before a load select calls that should fail
 * (Q_VLTA18_FAIL) and a text dump of the records received (Q_VLTA18_RECORDS). Every module session
 * writes to the one global captured, so each test or case resets it first.
 */
#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tests/modules/printer_output_session.h"
#include "tests/support/scratch_folder.h"

namespace {

using module_testing::Band;
using module_testing::captured;
using module_testing::CapturedOutput;
using module_testing::DecodedPage;
using module_testing::DecodePwg;
using module_testing::DriverFolder;
using module_testing::ModuleSession;
using module_testing::Records;

// A pixel that differs in every channel, row and column.
void Paint(Band& band, int top) {
  // Pixels are 4 bytes with channel 3 always 0, and each channel depends on the page row (top +
  // row). For example, x 2 on page row 3 gives 23, 179 and 19.
  for (int row = 0; row < band.size.rows; ++row) {
    for (int x = 0; x < band.size.width; ++x) {
      unsigned char* pixel =
          &band.pixels[(static_cast<std::size_t>(row) * band.size.width + x) * 4];
      // The unsigned char cast wraps values modulo 256; for example, x 30 on row 0 gives 300,
      // which is stored as 44.
      pixel[0] = static_cast<unsigned char>(10 * x + top + row);
      pixel[1] = static_cast<unsigned char>(200 - 7 * (top + row));
      pixel[2] = static_cast<unsigned char>(3 * x * (top + row) + 1);
      pixel[3] = 0;
    }
  }
}

class PrinterOutputModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    // The capture is global, so each test starts from an empty stream with no refusal set.
    captured = CapturedOutput();
    ASSERT_TRUE(module.loaded());
  }

  // InitJob and InitPage of `records`; the handle.
  Module_Job_Handle Start(Records& records) {
    // ASSERT_* cannot be used in a function that returns a value, so failures are only recorded
    // here and the handle is returned anyway.
    Module_Job_Handle handle = 0;
    EXPECT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(module.init_page(handle, &records.page), 0);
    return handle;
  }

  // Sends `rows` painted rows of `width` pixels in bands of two and a last
  // band of one; the bands sent.
  std::vector<Band> SendRows(Module_Job_Handle handle, int width, int rows) {
    std::vector<Band> bands;
    // Five rows give bands at tops 0, 2 and 4 holding 2, 2 and 1 rows; rows 0 sends no band at
    // all.
    for (int top = 0; top < rows; top += 2) {
      Band band(width, std::min(2, rows - top), top);
      Paint(band, top);
      EXPECT_EQ(module.send(handle, band), 0) << "band at " << top;
      // The caller keeps the bands sent so that Expected can rebuild the page from them.
      bands.push_back(std::move(band));
    }
    return bands;
  }

  // Order matters: the page ends before the job is destroyed. Destroying a job with its page still
  // open returns kModuleResultCallOrder.
  void Finish(Module_Job_Handle handle) {
    EXPECT_EQ(module.terminate_page(handle), 0);
    EXPECT_EQ(module.destroy_job(handle), 0);
  }

  ModuleSession module;
};

// The pixel the page should hold at (x, row) from the bands sent: the band's
// colour, or white beyond what was sent; grey pages hold the luminance.
std::vector<unsigned char> Expected(const std::vector<Band>& bands, int x, int row, bool grey) {
  // Starts from white. A later band covering the same row overrides an earlier one, and columns at
  // or beyond a band's width stay white.
  std::vector<unsigned char> rgb = {255, 255, 255};
  for (const Band& band : bands) {
    if (row >= band.rect.top && row < band.rect.bottom && x < band.size.width) {
      const unsigned char* p =
          &band.pixels[(static_cast<std::size_t>(row - band.rect.top) * band.size.width + x) * 4];
      rgb = {p[0], p[1], p[2]};
    }
  }
  if (!grey) return rgb;
  // Integer luminance weighted 30, 59 and 11 out of 100 and truncated; for example, 23, 179 and 19
  // give (690 + 10561 + 209) / 100 = 114.
  return {static_cast<unsigned char>((rgb[0] * 30 + rgb[1] * 59 + rgb[2] * 11) / 100)};
}

// Walks the page size given in the PWG header, not the bands. Rows and columns that no band
// reached must decode as white, and band pixels beyond the page are never compared.
void ExpectPage(const DecodedPage& page, const std::vector<Band>& bands, bool grey) {
  const int channels = grey ? 1 : 3;
  // ASSERT_EQ returns at the first wrong pixel, so one bad band yields a single failure.
  for (unsigned row = 0; row < page.header.cupsHeight; ++row) {
    for (unsigned x = 0; x < page.header.cupsWidth; ++x) {
      const unsigned char* got =
          &page.pixels[row * page.header.cupsBytesPerLine + x * static_cast<unsigned>(channels)];
      const auto want = Expected(bands, static_cast<int>(x), static_cast<int>(row), grey);
      ASSERT_EQ(std::vector<unsigned char>(got, got + channels), want)
          << "pixel " << x << " of row " << row;
    }
  }
}

struct PageCase {
  const char* name;
  int dpi;
  bool grey;
  // The page size and the band size are separate so that a case can send more or fewer rows or
  // columns than the page holds.
  int page_width, page_height;  // the records' printable size
  int band_width, rows;         // what the bands bring
};

TEST_F(PrinterOutputModuleTest, PagesDecodeToTheBandsSent) {
  const PageCase cases[] = {
      {"colour, odd row count", 360, false, 7, 5, 7, 5},
      {"grey, even row count", 720, true, 6, 4, 6, 4},
      {"fewer rows than the page: white below", 360, false, 5, 6, 5, 3},
      {"more rows than the page: cut", 720, true, 5, 2, 5, 5},
      {"wider bands: cut at the page's right", 360, false, 4, 3, 9, 3},
      {"narrower bands: white at the right", 360, true, 8, 3, 5, 3},
      {"no band: a white page", 360, false, 3, 2, 3, 0},
  };
  // Each case runs its own job of one page against a fresh capture, so the decoded stream must
  // hold exactly one page.
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    captured = CapturedOutput();
    Records records(c.page_width, c.page_height, c.dpi, c.grey);
    const Module_Job_Handle handle = Start(records);
    const std::vector<Band> bands = SendRows(handle, c.band_width, c.rows);
    Finish(handle);

    const std::vector<DecodedPage> pages = DecodePwg(captured.bytes);
    ASSERT_EQ(pages.size(), 1u);
    const cups_page_header2_t& header = pages[0].header;
    EXPECT_EQ(header.HWResolution[0], static_cast<unsigned>(c.dpi));
    EXPECT_EQ(header.HWResolution[1], static_cast<unsigned>(c.dpi));
    EXPECT_EQ(header.cupsWidth, static_cast<unsigned>(c.page_width));
    EXPECT_EQ(header.cupsHeight, static_cast<unsigned>(c.page_height));
    EXPECT_EQ(header.cupsBitsPerColor, 8u);
    EXPECT_EQ(header.cupsColorSpace, c.grey ? CUPS_CSPACE_SW : CUPS_CSPACE_SRGB);
    EXPECT_EQ(header.cupsBitsPerPixel, c.grey ? 8u : 24u);
    // PageSize is in points, rounded to the nearest: 7 dots at 360 dpi give (504 + 180) / 360 = 1,
    // and 5 dots at 720 dpi give (360 + 360) / 720 = 1.
    EXPECT_EQ(header.PageSize[0], static_cast<unsigned>((c.page_width * 72 + c.dpi / 2) / c.dpi));
    ExpectPage(pages[0], bands, c.grey);
    // The callback is told the job's handle with every write.
    for (const std::uint32_t context : captured.contexts) EXPECT_EQ(context, handle);
  }
}

TEST_F(PrinterOutputModuleTest, JobsAreIndependentAndHandlesDieWithThem) {
  Records first(3, 2);
  // The jobs differ in width, resolution and colour, so each stream can be matched to its job by
  // width.
  Records second(4, 2, 720, true);
  Module_Job_Handle a = 0;
  Module_Job_Handle b = 0;
  ASSERT_EQ(module.init_job(&a, &first.job, &first.modules), 0);
  // Both jobs are open at once; b finishes a whole page before a starts one, so the jobs must keep
  // separate state.
  ASSERT_EQ(module.init_job(&b, &second.job, &second.modules), 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(module.init_page(b, &second.page), 0);
  EXPECT_EQ(module.terminate_page(b), 0);
  EXPECT_EQ(module.destroy_job(b), 0);
  EXPECT_EQ(module.init_page(a, &first.page), 0);
  EXPECT_EQ(module.terminate_page(a), 0);
  EXPECT_EQ(module.destroy_job(a), 0);
  // After destroy_job a handle is refused by every entry, in the same way as 0 and 12345.
  for (const Module_Job_Handle gone : {a, b, 0u, 12345u}) {
    EXPECT_EQ(module.init_page(gone, &first.page), kModuleResultBadHandle);
    Band band(3, 1, 0);
    EXPECT_EQ(module.send(gone, band), kModuleResultBadHandle);
    EXPECT_EQ(module.terminate_page(gone), kModuleResultBadHandle);
    EXPECT_EQ(module.terminate_page_ex(gone, 0), kModuleResultBadHandle);
    EXPECT_EQ(module.reset_job(gone), kModuleResultBadHandle);
    EXPECT_EQ(module.destroy_job(gone), kModuleResultBadHandle);
  }
  // Each job wrote a stream of its own page.
  for (const auto& [handle, width] : {std::pair{a, 3u}, std::pair{b, 4u}}) {
    const std::vector<DecodedPage> pages = DecodePwg(captured.by_context[handle]);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].header.cupsWidth, width);
  }
}

TEST_F(PrinterOutputModuleTest, CallsOutOfOrderAreRefused) {
  Records records(4, 4);
  Module_Job_Handle handle = 0;
  ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
  Band first(4, 2, 0);
  // Before InitPage, neither a band nor the end of a page is accepted, while reset_job succeeds
  // with no page open.
  EXPECT_EQ(module.send(handle, first), kModuleResultCallOrder) << "band before the page";
  EXPECT_EQ(module.terminate_page(handle), kModuleResultCallOrder) << "no page to end";
  EXPECT_EQ(module.terminate_page_ex(handle, 0), kModuleResultCallOrder);
  EXPECT_EQ(module.reset_job(handle), 0) << "nothing to reset";
  ASSERT_EQ(module.init_page(handle, &records.page), 0);
  // A second InitPage is refused without disturbing the open page, which still takes the band
  // below.
  EXPECT_EQ(module.init_page(handle, &records.page), kModuleResultCallOrder) << "page twice";
  EXPECT_EQ(module.send(handle, first), 0);
  Band again(4, 2, 0);
  // A second band at the same top is refused; the page later decodes with only the first band.
  EXPECT_EQ(module.send(handle, again), kModuleResultCallOrder) << "a band sent twice";
  // Options other than 0 are refused.
  EXPECT_EQ(module.terminate_page_ex(handle, 1), kModuleResultCallOrder) << "unknown options";
  // Destroyed with its page open: refused as out of order, yet the job is
  // gone and its page complete.
  EXPECT_EQ(module.destroy_job(handle), kModuleResultCallOrder);
  // The bad-handle result shows that the job is gone even though destroy_job returned an error.
  EXPECT_EQ(module.init_page(handle, &records.page), kModuleResultBadHandle);
  const std::vector<DecodedPage> pages = DecodePwg(captured.bytes);
  ASSERT_EQ(pages.size(), 1u);
  // The page decodes with the single band accepted; the refused band left nothing in it.
  ExpectPage(pages[0], {first}, false);
}

TEST_F(PrinterOutputModuleTest, ResetEndsThePageSoAnotherCanStart) {
  Records records(3, 4);
  const Module_Job_Handle handle = Start(records);
  const std::vector<Band> bands = SendRows(handle, 3, 2);
  // reset_job with a page open ends that page, so the next InitPage succeeds. The stream then
  // holds two pages, the second all white because no band was sent to it.
  EXPECT_EQ(module.reset_job(handle), 0);
  EXPECT_EQ(module.init_page(handle, &records.page), 0);
  EXPECT_EQ(module.terminate_page_ex(handle, 0), 0);
  EXPECT_EQ(module.destroy_job(handle), 0);
  const std::vector<DecodedPage> pages = DecodePwg(captured.bytes);
  ASSERT_EQ(pages.size(), 2u);
  ExpectPage(pages[0], bands, false);
  ExpectPage(pages[1], {}, false);
}

struct RecordCase {
  const char* name;
  std::function<void(Records&)> change;
  int result;
};

// folder is captured by reference by the lambdas below that point the colour-module list at
// another file.
TEST_F(PrinterOutputModuleTest, JobRecordsAreChecked) {
  const std::string folder = Utf8FromUtf16(winpath::FromUnix(DriverFolder())) + "\\";
  const RecordCase cases[] = {
      {"job version", [](Records& r) { r.job.version = 5; }, kModuleResultCallOrder},
      {"colour field", [](Records& r) { r.job.color = 2; }, kModuleResultCallOrder},
      {"resolution", [](Records& r) { r.job.resolution_y = 300; }, kModuleResultCallOrder},
      {"print resolution", [](Records& r) { r.job.print_resolution_x = 0; },
       kModuleResultCallOrder},
      {"no printable width", [](Records& r) { r.job.printable_width = r.job.image_width = 0; },
       kModuleResultCallOrder},
      {"printable height too large",
       [](Records& r) { r.job.printable_height = r.job.image_height = 1 << 25; },
       kModuleResultCallOrder},
      {"negative paper width", [](Records& r) { r.job.paper_width = -84; }, kModuleResultCallOrder},
      {"image size differs", [](Records& r) { r.job.image_height += 1; }, kModuleResultCallOrder},
      {"media kind", [](Records& r) { r.job.media_kind = 5; }, kModuleResultCallOrder},
      {"geometry flags", [](Records& r) { r.job.geometry_flags = 0x401; }, kModuleResultCallOrder},
      {"borderless without its record", [](Records& r) { r.job.geometry_flags = 0x80000401; },
       kModuleResultCallOrder},
      {"borderless record with borders", [](Records& r) { r.job.borderless = &r.borderless; },
       kModuleResultCallOrder},
      {"borderless mode",
       [](Records& r) {
         // make_borderless first gives a valid borderless job, so the mode is the only field at
         // fault.
         r.make_borderless();
         r.borderless.mode = 1;
       },
       kModuleResultCallOrder},
      {"borderless page", [](Records& r) { r.make_borderless(); }, kModuleResultOk},
      {"no printer-control record", [](Records& r) { r.job.printer_control = nullptr; },
       kModuleResultCallOrder},
      {"printer-control version", [](Records& r) { r.control.version = 1; },
       kModuleResultCallOrder},
      {"negative ink density", [](Records& r) { r.control.ink_density = -1; },
       kModuleResultCallOrder},
      {"no cartridge record", [](Records& r) { r.job.cartridge = nullptr; },
       kModuleResultCallOrder},
      {"cartridge version", [](Records& r) { r.cartridge.version = 2; }, kModuleResultCallOrder},
      {"no ink codes", [](Records& r) { r.cartridge.ink_codes = nullptr; }, kModuleResultCallOrder},
      {"unknown ink code", [](Records& r) { r.ink_codes[0] = 0x02; }, kModuleResultCallOrder},
      {"ink codes not ended", [](Records& r) { r.ink_codes[1] = 0x0B; }, kModuleResultCallOrder},
      {"no first companion", [](Records& r) { r.modules.first_companion = nullptr; },
       kModuleResultCallOrder},
      {"companions swapped",
       [](Records& r) { std::swap(r.modules.first_companion, r.modules.second_companion); },
       kModuleResultCallOrder},
      {"no colour module list", [](Records& r) { r.modules.color_modules = nullptr; },
       kModuleResultCallOrder},
      {"colour list not ended", [](Records& r) { r.list[1] = r.paths[1].c_str(); },
       kModuleResultCallOrder},
      {"colour module count", [](Records& r) { r.modules.color_module_count = 2; },
       kModuleResultCallOrder},
      {"no output callback", [](Records& r) { r.modules.output = nullptr; },
       kModuleResultCallOrder},
      {"photo-black inks with a four-colour module",
       [](Records& r) { r.ink_codes[0] = kInkCodePhotoBlackEightColor; }, kModuleResultCallOrder},
      {"photo-black inks and their module",
       [&](Records& r) {
         // The photo-black ink code is accepted only together with the photo-black colour module;
         // the case before, with the four-colour module, is refused.
         r.ink_codes[0] = kInkCodePhotoBlackEightColor;
         r.paths[2] = folder + kColorModulePhotoBlackName;
         r.list[0] = r.paths[2].c_str();
       },
       kModuleResultOk},
      {"matte-black module, lower-case name",
       [&](Records& r) {
         // A colour module named in lower case is accepted, so the name is matched regardless of
         // letter case.
         r.paths[2] = folder + "q_vn41pa.dll";
         r.list[0] = r.paths[2].c_str();
       },
       kModuleResultOk},
      {"companion missing",
       [](Records& r) {
         // A companion file that cannot be found gives kModuleResultUnknownCause rather than the
         // record error.
         r.paths[1] = "Z:\\nowhere\\" + std::string(kSecondCompanionName);
         r.modules.second_companion = r.paths[1].c_str();
       },
       kModuleResultUnknownCause},
  };
  // Every case gets fresh Records, so a change made in one case never carries over into the next.
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    Records records(4, 2);
    c.change(records);
    Module_Job_Handle handle = 0;
    EXPECT_EQ(module.init_job(&handle, &records.job, &records.modules), c.result);
    // Accepted jobs are destroyed so that none stays open, and a refused job must leave the handle
    // at 0.
    if (c.result == kModuleResultOk) {
      EXPECT_EQ(module.destroy_job(handle), 0);
    } else {
      EXPECT_EQ(handle, 0u) << "no handle for a refused job";
    }
  }
  Records records(4, 2);
  // A null pointer for the handle has its own code, kModuleResultMemoryWrite, while null job or
  // module records get the record error.
  EXPECT_EQ(module.init_job(nullptr, &records.job, &records.modules), kModuleResultMemoryWrite);
  Module_Job_Handle handle = 0;
  EXPECT_EQ(module.init_job(&handle, nullptr, &records.modules), kModuleResultCallOrder);
  EXPECT_EQ(module.init_job(&handle, &records.job, nullptr), kModuleResultCallOrder);
}

// A file of a companion's name that holds another module is found out.
TEST_F(PrinterOutputModuleTest, CompanionMustBeTheModuleItsNameSays) {
  const testing_support::ScratchFolder folder;
  // Q_VRSBW2.DLL is copied under the name Q_VMKC7T.DLL, so only the file's content differs from
  // the real first companion.
  folder.Copy(DriverFolder() + "/Q_VRSBW2.DLL", "Q_VMKC7T.DLL");
  Records records(4, 2);
  records.paths[0] = Utf8FromUtf16(winpath::FromUnix(folder.path().string())) + "\\Q_VMKC7T.DLL";
  records.modules.first_companion = records.paths[0].c_str();
  Module_Job_Handle handle = 0;
  // Refused with the same code as a missing companion.
  EXPECT_EQ(module.init_job(&handle, &records.job, &records.modules), kModuleResultUnknownCause);
}

TEST_F(PrinterOutputModuleTest, PageAndBandRecordsAreChecked) {
  const RecordCase page_cases[] = {
      {"page version", [](Records& r) { r.page.version = 0; }, kModuleResultCallOrder},
      {"colour mode", [](Records& r) { r.page.color_mode = 1; }, kModuleResultCallOrder},
      {"quality", [](Records& r) { r.page.quality = 2; }, kModuleResultCallOrder},
      {"gamma", [](Records& r) { r.page.gamma = 100; }, kModuleResultCallOrder},
      {"vivid colour, draft, gamma 2.2",
       [](Records& r) {
         r.page.color_mode = 2;
         r.page.quality = 3;
         r.page.gamma = 220;
       },
       kModuleResultOk},
  };
  // Each page case needs an accepted job, hence ASSERT_EQ. The job is then destroyed without
  // TerminatePage, and the result is ignored because the page may be open.
  for (const RecordCase& c : page_cases) {
    SCOPED_TRACE(c.name);
    Records records(4, 2);
    c.change(records);
    Module_Job_Handle handle = 0;
    ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
    EXPECT_EQ(module.init_page(handle, &records.page), c.result);
    module.destroy_job(handle);
  }

  // Each band case breaks one field of a valid 4 x 2 band at top 0.
  struct BandCase {
    const char* name;
    std::function<void(Band&)> change;
  };
  const BandCase band_cases[] = {
      {"three rows", [](Band& b) { b.size.rows = b.rect.bottom = 3; }},
      {"no rows", [](Band& b) { b.size.rows = b.rect.bottom = 0; }},
      {"x not 0", [](Band& b) { b.size.x = 1; }},
      {"bytes per row", [](Band& b) { b.data.bytes_per_row = 12; }},
      {"band top",
       [](Band& b) {
         // A first band that starts at row 2 is refused.
         b.rect.top = 2;
         b.rect.bottom = 4;
       }},
      {"band bottom", [](Band& b) { b.rect.bottom = 3; }},
      {"band right", [](Band& b) { b.rect.right = 3; }},
      {"reserved record", [](Band& b) { b.reserved.reserved[2] = 1; }},
  };
  // One job and one page serve every band case, because a refused band must leave the page as it
  // was.
  Records records(4, 4);
  const Module_Job_Handle handle = Start(records);
  for (const BandCase& c : band_cases) {
    SCOPED_TRACE(c.name);
    Band band(4, 2, 0);
    c.change(band);
    EXPECT_EQ(module.send(handle, band), kModuleResultCallOrder);
  }
  Band band(4, 2, 0);
  // Calls band_out directly to reach arguments that send fills in itself: a fourth argument of 1,
  // a null rectangle and null pixel data are each refused.
  EXPECT_EQ(module.band_out(handle, &band.size, band.data_record(), 1, &band.rect, &band.reserved),
            kModuleResultCallOrder);
  EXPECT_EQ(module.band_out(handle, &band.size, band.data_record(), 0, nullptr, &band.reserved),
            kModuleResultCallOrder);
  band.data.pixels = nullptr;
  EXPECT_EQ(module.band_out(handle, &band.size, &band.data, 0, &band.rect, &band.reserved),
            kModuleResultCallOrder);
  // Refused bands leave nothing behind: the page still starts at row 0.
  EXPECT_EQ(module.send(handle, band), 0);
  // The accepted band, which starts at row 0 after all those refusals, is followed by the page end
  // and the job's destruction with checked results.
  Finish(handle);
}

TEST_F(PrinterOutputModuleTest, OutputThatRefusesBytesIsASpoolerError) {
  Records records(4, 6);
  Module_Job_Handle handle = 0;
  // Refusing the very first write makes InitJob fail with the spooler code, so InitJob writes to
  // the output itself.
  captured.refuse_from_write = 1;
  EXPECT_EQ(module.init_job(&handle, &records.job, &records.modules), kModuleResultSpooler);

  // Refused in the middle of the page: that band and every later call fail.
  captured = CapturedOutput();
  ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
  ASSERT_EQ(module.init_page(handle, &records.page), 0);
  // (Rows that repeat the one before are held back; these all differ.)
  captured.refuse_from_write = captured.writes + 1;
  Band first(4, 2, 0);
  Paint(first, 0);
  // The band that meets the refusal fails, and so do every later band, TerminatePage and
  // DestroyJob.
  EXPECT_EQ(module.send(handle, first), kModuleResultSpooler);
  Band second(4, 2, 2);
  Paint(second, 2);
  EXPECT_EQ(module.send(handle, second), kModuleResultSpooler);
  EXPECT_EQ(module.terminate_page(handle), kModuleResultSpooler);
  EXPECT_EQ(module.destroy_job(handle), kModuleResultSpooler);
  // The failing destroy_job still removes the job.
  EXPECT_EQ(module.destroy_job(handle), kModuleResultBadHandle) << "the job is gone";
}

// Wherever in a job of two pages the output first refuses, the module never
// calls it again, and that call and every later one of the job answer the
// spooler error.
TEST_F(PrinterOutputModuleTest, NothingMoreReachesAnOutputAfterItRefused) {
  // A 4 x 6 page filled by three painted bands of two rows each.
  Records records(4, 6);
  std::vector<Band> bands;
  for (const int top : {0, 2, 4}) {
    bands.emplace_back(4, 2, top);
    Paint(bands.back(), top);
  }
  Module_Job_Handle handle = 0;
  // The calls the device makes for the job after InitJob: two pages, the
  // second reset mid-page.
  const std::vector<std::function<int()>> calls = {
      [&] { return module.init_page(handle, &records.page); },
      [&] { return module.send(handle, bands[0]); },
      [&] { return module.send(handle, bands[1]); },
      [&] { return module.send(handle, bands[2]); },
      [&] { return module.terminate_page(handle); },
      [&] { return module.init_page(handle, &records.page); },
      [&] { return module.send(handle, bands[0]); },
      [&] { return module.reset_job(handle); },
      [&] { return module.destroy_job(handle); },
  };
  // A first run with no refusal counts every write the whole job makes.
  captured = CapturedOutput();
  ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
  for (const auto& call : calls) ASSERT_EQ(call(), 0);
  // The count includes the writes made by InitJob, so low values of refused hit InitJob itself.
  const int writes = captured.writes;

  // Each pass refuses from a different write, from the first to the last one counted.
  for (int refused = 1; refused <= writes; ++refused) {
    SCOPED_TRACE("refused from write " + std::to_string(refused));
    captured = CapturedOutput();
    captured.refuse_from_write = refused;
    const int first = module.init_job(&handle, &records.job, &records.modules);
    std::vector<int> codes;
    if (first == kModuleResultOk) {
      for (const auto& call : calls) codes.push_back(call());
    } else {
      EXPECT_EQ(first, kModuleResultSpooler);
    }
    // Exactly refused writes are attempted: the refused write is counted, and no later call
    // reaches the output.
    EXPECT_EQ(captured.writes, refused);
    // Success up to the call that met the refusal, the spooler error from it on.
    const auto failed = std::find(codes.begin(), codes.end(), kModuleResultSpooler);
    EXPECT_TRUE(std::all_of(codes.begin(), failed, [](int code) { return code == 0; }));
    EXPECT_TRUE(
        std::all_of(failed, codes.end(), [](int code) { return code == kModuleResultSpooler; }));
    // If InitJob succeeded, some later call must have met the refusal, since every write index up
    // to writes is reached by the full sequence.
    EXPECT_TRUE(first != kModuleResultOk || failed != codes.end());
  }
}

// The environment a module load sees, restored afterwards.
class ScopedEnvironment {
 public:
  // The previous value, if any, is saved before it is overwritten.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // Puts back the saved value, or removes the variable when none was saved.
  ~ScopedEnvironment() {
    if (old_.empty()) {
      ::unsetenv(name_);
    } else {
      ::setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

bool ModuleStillLoaded() {
  // RTLD_NOLOAD loads nothing: dlopen returns a handle only if the library is already in the
  // process, and dlclose drops that extra reference at once.
  void* library = ::dlopen((DriverFolder() + "/Q_VLTA18.DLL").c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  ::dlclose(library);
  return true;
}

TEST(PrinterOutputHookTest, ChosenCallsFailWithTheChosenCode) {
  captured = CapturedOutput();
  {
    // Comma-separated entries of a call name, a code and an optional call count. Here the second
    // BandOut fails with -15, and the first InitPage fails with -7.
    ScopedEnvironment hook("Q_VLTA18_FAIL", "BandOut:-15:2,InitPage:-7");
    ModuleSession module;
    ASSERT_TRUE(module.loaded());
    Records records(3, 4);
    Module_Job_Handle handle = 0;
    ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
    EXPECT_EQ(module.init_page(handle, &records.page), -7);
    EXPECT_EQ(module.init_page(handle, &records.page), 0);
    Band first(3, 2, 0);
    Band second(3, 2, 2);
    EXPECT_EQ(module.send(handle, first), 0);
    EXPECT_EQ(module.send(handle, second), -15);
    // The failed send left nothing behind, so the same band is accepted when sent again.
    EXPECT_EQ(module.send(handle, second), 0) << "the failed call did nothing";
    EXPECT_EQ(module.terminate_page(handle), 0);
    EXPECT_EQ(module.destroy_job(handle), 0);
  }
  // Once the session is out of scope the library is unloaded, so the next ModuleSession loads it
  // again and reads the environment afresh.
  EXPECT_FALSE(ModuleStillLoaded());

  // The next load counts afresh, and a malformed hook fails nothing.
  for (const char* text : {"", "BandOut", "Nothing:-2", "BandOut:x", "BandOut:-2:0",
                           "BandOut:-2:1:9", "InitJob:-2,Other:-3"}) {
    SCOPED_TRACE(text);
    ScopedEnvironment hook("Q_VLTA18_FAIL", text);
    ModuleSession module;
    ASSERT_TRUE(module.loaded());
    Records records(3, 2);
    Module_Job_Handle handle = 0;
    // None of these texts fails a call; one malformed entry disables the hook even when another
    // entry, such as InitJob:-2, looks valid.
    EXPECT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
    EXPECT_EQ(module.destroy_job(handle), 0);
  }
}

// The device frees the module without ending a job whose page failed to
// start: the job, its stream and its companions go with the module.
TEST(PrinterOutputUnloadTest, FreeingTheModuleEndsItsJobs) {
  captured = CapturedOutput();
  {
    ModuleSession module;
    ASSERT_TRUE(module.loaded());
    Records records(3, 2);
    Module_Job_Handle handle = 0;
    ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
    // Gamma 0 makes InitPage fail, so this job stays without a page; the second job below is left
    // with a page open.
    records.page.gamma = 0;
    EXPECT_EQ(module.init_page(handle, &records.page), kModuleResultCallOrder);
    Module_Job_Handle open_page = 0;
    ASSERT_EQ(module.init_job(&open_page, &records.job, &records.modules), 0);
    records.page.gamma = 150;
    EXPECT_EQ(module.init_page(open_page, &records.page), 0);
    // The first companion is loaded while the jobs exist.
    EXPECT_NE(GetModuleHandleW(u"Q_VMKC7T.DLL"), nullptr);
  }
  // No DestroyJob is called, yet after the session ends the module and all three companions are
  // unloaded.
  EXPECT_FALSE(ModuleStillLoaded());
  for (const char16_t* companion : {u"Q_VMKC7T.DLL", u"Q_VRSBW2.DLL", u"Q_VN40RA.DLL"}) {
    EXPECT_EQ(GetModuleHandleW(companion), nullptr);
  }
}

// The records file: one "record.field = value" line per field under the
// entry that received it.
std::map<std::string, std::string> ReadRecords(const std::string& path) {
  std::map<std::string, std::string> fields;
  std::ifstream file(path);
  std::string line;
  std::string entry;
  while (std::getline(file, line)) {
    // A line that starts with '[' names the entry, and later fields are keyed with it as a prefix,
    // as in "[InitJob]job.media_kind".
    if (!line.empty() && line[0] == '[') {
      entry = line;
      continue;
    }
    // Lines without " = " are skipped; the value is everything after the three-character
    // separator.
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos) {
      fields[entry + line.substr(0, equals)] = line.substr(equals + 3);
    }
  }
  return fields;
}

TEST(PrinterOutputRecordsTest, RecordsReceivedAreWrittenAsText) {
  const testing_support::ScratchFolder folder;
  const std::string path = (folder / "records.txt").string();
  ScopedEnvironment records_file("Q_VLTA18_RECORDS", path);
  ModuleSession module;
  ASSERT_TRUE(module.loaded());
  Records records(5, 3, 720);
  records.make_borderless();
  // The cast stores 65466 in the 16-bit field; the expected text -70 requires the module to read
  // the field as signed.
  records.control.feed_offset = static_cast<std::uint16_t>(-70);
  records.control.suction = 30;
  records.page.gamma = 220;
  Module_Job_Handle handle = 0;
  ASSERT_EQ(module.init_job(&handle, &records.job, &records.modules), 0);
  ASSERT_EQ(module.init_page(handle, &records.page), 0);
  // The results are not checked, because only the records file matters here.
  module.terminate_page(handle);
  module.destroy_job(handle);

  const auto fields = ReadRecords(path);
  // Only these keys are compared, so the file may hold other lines. Flag fields are expected in
  // hex with eight digits and sizes in decimal, exactly as written.
  const std::map<std::string, std::string> expected = {
      {"[InitJob]job.resolution_x", "720"},
      {"[InitJob]job.printable_width", "5"},
      {"[InitJob]job.geometry_flags", "0x80000401"},
      {"[InitJob]job.media_kind", "256"},
      {"[InitJob]borderless.mode", "0x00020001"},
      {"[InitJob]printer_control.feed_offset", "-70"},
      {"[InitJob]printer_control.suction", "30"},
      {"[InitJob]cartridge.ink_code", "0x0000000B"},
      {"[InitJob]modules.color_module", records.paths[2]},
      {"[InitJob]modules.output", "set"},
      {"[InitPage]page.gamma", "220"},
  };
  for (const auto& [key, value] : expected) {
    const auto found = fields.find(key);
    // ASSERT_NE stops the test before found is dereferenced when a key is missing.
    ASSERT_NE(found, fields.end()) << key;
    EXPECT_EQ(found->second, value) << key;
  }
}

}  // namespace
