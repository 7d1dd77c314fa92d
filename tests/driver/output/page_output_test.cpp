// end_picture: the page raster, two rows a band, through the printer-output
// module to the plotter output, with the progress window and the copies of a
// page that goes to a port. A recording module stands in for the
// printer-output module: its stream names each call ("job;page;band 0 2;...
// end;destroy;"), so the output shows what reached it and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/copies_spool.h"
#include "driver/output/progress_window.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_window.h"
#include "plothost/progress_display.h"
#include "tests/driver/device_fixture.h"
#include "tests/driver/fixtures/recording_printer_module.h"
#include "tests/support/read_file_text.h"

namespace {

using recording_module::Recording;
using testing_support::DeviceTest;
using testing_support::KeptOutput;
using testing_support::ReadFileText;
using testing_support::UseModuleFolder;

const std::string kRecordingFolder = TALVO_BUILD_DIR "/tests/recording-drv";
// The printer-output module of the test program's own drv folder: a module
// that loads but offers only InitJob.
const std::string kIncompleteFolder = TALVO_BUILD_DIR "/tests/drv";

// What the person saw of the progress window when one of its bars last
// changed.
struct SeenWindow {
  std::string line;  // as the host program shows it on a terminal
  std::u16string caption;
  std::u16string upper;    // text 1041
  std::u16string lower;    // text 1042
  std::u16string picture;  // the bitmap its picture names
  std::vector<int> bar_tops;
  std::map<int, int> last_position;  // by bar top
};

std::u16string Text(HWND window) {
  WCHAR text[256];
  const int length = GetWindowTextW(window, text, 256);
  return std::u16string(text, static_cast<std::size_t>(length));
}

// The stream of one copy of a page of `rows` rows sent whole.
std::string CopyStream(int rows) {
  std::string stream = "job;page;";
  for (int top = 0; top + 1 < rows; top += 2) stream += "band " + std::to_string(top) + " 2;";
  if (rows % 2 != 0) stream += "band " + std::to_string(rows - 1) + " 1;";
  return stream + "end;destroy;";
}

class PageOutputTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    if (HasFatalFailure()) return;
    module_ = LoadLibraryW(winpath::FromUnix(kRecordingFolder + "/Q_VLTA18.DLL").c_str());
    ASSERT_NE(module_, nullptr);
    recording = reinterpret_cast<recording_module::RecordingFunction>(
        GetProcAddress(module_, "ModuleRecording"))();
    *recording = Recording{};
    user.on_progress = [this](HWND bar) { Watch(bar); };
  }

  void TearDown() override {
    user.on_progress = nullptr;
    winfiles::FailFileCall(0);
    HT_Fail_Allocation(0);
    g_page_drawn_device = nullptr;
    DeviceTest::TearDown();
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // A page of `entry` on user-defined paper, printable `area` (mm), in `copies`
  // copies to a port or to the file "out.prn" of the test's folder, with
  // the test's abort object (or the one given, or none); the recording
  // module stands in.
  void Start(const char16_t* entry, const HT_Printable_Area& area, int copies, bool to_port,
             std::optional<HT_Abort*> abort_object = {}, const char16_t* source = u"P0") {
    const std::string plot_folder = (folder.path() / "plot").string();
    std::filesystem::create_directories(plot_folder);
    output_name = winpath::FromUnix(plot_folder) + u"\\" + (to_port ? u"" : u"out.prn");
    spool_file = plot_folder + "/talvo.cpy";
    HT_CAD_Shoebox cad;
    cad.set_abort(abort_object.value_or(&plot_abort));
    cad.set_output_name(HT_String(output_name));
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    host->set_shoebox(&shoebox);
    Select(entry);
    SetMedia(u"A4_Roll_Paper_Portrait", source, area);
    host->get_plotter_configuration()->get_media_configuration()->set_copies(copies);
    Configure();
    ASSERT_EQ(device->establish_all(), 0);
    UseModuleFolder(kRecordingFolder);
    HT_Document_Info info{u"page", 1};
    device->begin_picture(&info);
    // A user-defined page: the module's page is the printable area, small.
    device->m_media_index = MediaTableOf(device->m_paper_source).count - 1;
    output = new KeptOutput();
    device->m_plotter_io.reset(output);
  }

  // Something drawn on the page: a pixel in the first row.
  void Draw() {
    device->mark_page_drawn(device.get());
    device->m_raster.put8(0, 0, 1);
  }

  void Watch(HWND bar) {
    HWND window = GetParent(bar);
    SeenWindow& seen = windows[window];
    seen.line = plothost::ProgressLine(bar);
    seen.caption = Text(window);
    seen.upper = Text(GetDlgItem(window, 1041));
    seen.lower = Text(GetDlgItem(window, 1042));
    seen.bar_tops.clear();
    RECT frame{};
    GetWindowRect(window, &frame);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      const std::u16string text = Text(child);
      RECT place{};
      GetWindowRect(child, &place);
      if (child == bar) {
        seen.last_position[place.top - frame.top] =
            static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0));
      }
      if (text.size() == 4 && text[0] == u'#' && text != u"#138") seen.picture = text;
      WCHAR kind[64];
      GetClassNameW(child, kind, 64);
      if (std::u16string(kind) == u"msctls_progress32")
        seen.bar_tops.push_back(place.top - frame.top);
    }
  }

  // The one progress window the page output showed.
  const SeenWindow& Window() {
    EXPECT_EQ(windows.size(), 1u);
    static const SeenWindow none;
    return windows.empty() ? none : windows.begin()->second;
  }

  // What every way out of the page output leaves behind.
  void ExpectPageReleased() {
    EXPECT_FALSE(device->m_raster.holds_image());
    EXPECT_EQ(device->m_abort_object, nullptr);
    EXPECT_EQ(g_copies_spool.file, nullptr);
    EXPECT_EQ(g_copies_spool.chunks, nullptr);
    EXPECT_EQ(g_progress_window.window, nullptr);
    for (const auto& [window, seen] : windows) EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(output->ended, output->started);
  }

  // end_picture expecting HT_Error 104 with `what`.
  void ExpectPageFailure(const std::u16string& what) {
    try {
      device->end_picture();
      ADD_FAILURE() << "the page was sent";
    } catch (const HT_Severe_Error&) {
      ADD_FAILURE() << "a severe error";
    } catch (const HT_Error& error) {
      EXPECT_EQ(error.message_id(), 104);
      EXPECT_EQ(error.where().str(), u"RASTER_Driver::end_picture");
      EXPECT_EQ(error.what().str(), what);
      EXPECT_EQ(error.revision().str(), u"$Workfile: raster $ $Revision: 37 $");
    }
  }

  HMODULE module_ = nullptr;
  Recording* recording = nullptr;
  HT_Plot_Abort plot_abort;
  KeptOutput* output = nullptr;
  std::u16string output_name;
  std::string spool_file;
  std::map<HWND, SeenWindow> windows;
};

TEST_F(PageOutputTest, SendsTheRowsTwoABandWithAnOddLastRowAndRollBorderlessOneRowShort) {
  const struct {
    const char* name;
    HT_Printable_Area area;
    const char16_t* source;
    bool odd;
  } cases[] = {
      {"even", {0, 9, 0, 9}, u"P0", false},
      {"odd", {0, 9, 0, 9.1f}, u"P0", true},
      {"roll borderless", {0, 9, 0, 9}, u"P2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    *recording = Recording{};
    Start(u"360 dpi, True Color", c.area, 1, false, &plot_abort, c.source);
    // Row r, column x: a colour of its own; row 0 column 0 host black
    // (stored white), row 1 column 0 host white (stored 0).
    const int width = device->m_printable_width;
    for (int row = 0; row < 4; ++row) {
      for (int x = 0; x < width; ++x) {
        device->m_raster.put32(x, row, 0x10000u * (x % 200 + 1) + 0x100u * row + 7);
      }
    }
    device->m_raster.put32(0, 0, 0x00FFFFFF);
    device->m_raster.put32(0, 1, 0);
    device->mark_page_drawn(device.get());
    const int height = device->m_height;
    const bool borderless = std::u16string(c.source) == u"P2";
    const int rows = borderless ? height - 1 : height;
    ASSERT_EQ(rows % 2 != 0, c.odd) << rows;

    device->end_picture();

    EXPECT_EQ(output->kept, CopyStream(rows));
    ASSERT_EQ(recording->bands.size(), static_cast<std::size_t>((rows + 1) / 2));
    for (std::size_t i = 0; i < recording->bands.size(); ++i) {
      const recording_module::Band& band = recording->bands[i];
      const int top = static_cast<int>(i) * 2;
      const int band_rows = top + 1 < rows ? 2 : 1;
      EXPECT_EQ(band.size.width, width);
      EXPECT_EQ(band.size.rows, band_rows);
      EXPECT_EQ(band.bytes_per_row, width * 4);
      EXPECT_EQ(band.zero, 0);
      EXPECT_EQ(
          (std::vector<int>{band.rect.left, band.rect.top, band.rect.right, band.rect.bottom}),
          (std::vector<int>{0, top, width, top + band_rows}));
    }
    // Both rows of a band, one after the other, converted: stored white back
    // to black, stored 0 to white, red, green, blue and 0 from the pixel.
    const std::vector<unsigned char>& first = recording->bands[0].pixels;
    const std::size_t second = static_cast<std::size_t>(width) * 4;
    EXPECT_EQ(std::vector<unsigned char>(first.begin(), first.begin() + 8),
              (std::vector<unsigned char>{0, 0, 0, 0, 7, 0, 2, 0}));
    EXPECT_EQ(std::vector<unsigned char>(first.begin() + second, first.begin() + second + 8),
              (std::vector<unsigned char>{255, 255, 255, 0, 7, 1, 2, 0}));
    EXPECT_EQ(first[second - 4 + 2], static_cast<unsigned char>((width - 1) % 200 + 1));
    // The device keeps its height for later pages.
    EXPECT_EQ(device->m_height, height);
    EXPECT_EQ(recording->job_has_borderless, borderless);
    if (borderless) {
      EXPECT_EQ(recording->borderless.mode, 0x00020001);
      EXPECT_EQ(recording->borderless.reserved_04, 0);
    }
    EXPECT_EQ(recording->job.color, 1);
    EXPECT_EQ(recording->calls.back(), "DestroyJob");
    ExpectPageReleased();
  }
}

TEST_F(PageOutputTest, APageOfNoRowsOrWithoutARasterStillEndsTheOutput) {
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false);
  Draw();
  device->m_height = 0;
  device->end_picture();
  EXPECT_EQ(recording->calls,
            (std::vector<std::string>{"InitJob", "InitPage", "TerminatePage", "DestroyJob"}));
  EXPECT_EQ(output->kept, "job;page;end;destroy;");
  EXPECT_EQ(Window().bar_tops, std::vector<int>{25});
  ExpectPageReleased();

  // Without a raster there are no rows to read: the output starts and ends
  // and nothing else happens.
  NewHostAndDevice();
  *recording = Recording{};
  windows.clear();
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false);
  device->m_raster.release_image();
  device->end_picture();
  EXPECT_TRUE(recording->calls.empty());
  EXPECT_EQ(output->started, 1);
  EXPECT_TRUE(windows.empty());
  ExpectPageReleased();
}

TEST_F(PageOutputTest, ThreeCopiesToAPortAreReplayedChunkByChunkFromTheSpoolFile) {
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 3, true);
  Draw();
  const int rows = device->m_height;
  device->end_picture();

  const std::string copy = CopyStream(rows);
  EXPECT_EQ(output->kept, copy + copy + copy);
  EXPECT_EQ(ReadFileText(spool_file), copy);
  EXPECT_EQ(device->m_copies, 3);

  const SeenWindow& seen = Window();
  EXPECT_EQ(seen.caption, u"Print Spool Status (3 Copies)");
  EXPECT_EQ(seen.upper, u"Number of Copies");
  EXPECT_EQ(seen.lower, u"Current Page");
  EXPECT_EQ(seen.picture, u"#143");
  EXPECT_EQ(seen.bar_tops, (std::vector<int>{25, 75}));
  // The copies bar steps once at the start and once every 3 × rows / 100
  // rows or replayed chunks; each copy restarts the count. The pages bar
  // ends each copy full.
  const int every = static_cast<int>(std::ceil(3.0f * static_cast<float>(rows) / 100.0f));
  const int chunks = rows + 2;  // the job's opening, a chunk a row, its closing
  EXPECT_EQ(seen.last_position.at(25), 1 + rows / every + 2 * (chunks / every));
  EXPECT_EQ(seen.last_position.at(75), chunks);
  // The host program's terminal line: the caption, then each bar with the
  // text above it.
  const int copies_percent = seen.last_position.at(25);
  EXPECT_EQ(seen.line, "Print Spool Status (3 Copies)  Number of Copies [" +
                           std::string(copies_percent / 5, '#') +
                           std::string(20 - copies_percent / 5, ' ') + "]  " +
                           std::to_string(copies_percent) +
                           "%  Current Page [####################] 100%");
  ExpectPageReleased();
}

// An output that does something of its own when the stream begins.
class HookedOutput : public KeptOutput {
 public:
  int write(const void* bytes, int count) override {
    if (on_first_write) std::exchange(on_first_write, nullptr)();
    return KeptOutput::write(bytes, count);
  }
  std::function<void()> on_first_write;
};

// Mend: the copies were read back by the spool's name. In a port folder
// others may write, someone can move the spool aside while the first copy
// goes out and put a file of their own at its name: the printer got their
// bytes as copies 2 and 3, and the page was called sent.
TEST_F(PageOutputTest, CopiesAreReadBackFromTheSpoolThePageWroteWhateverItsNameLeadsToSince) {
  const std::string theirs(4096, 'X');
  const struct {
    const char* name;
    bool moved;  // else removed
  } cases[] = {{"moved aside", true}, {"removed", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    *recording = Recording{};
    Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 3, true);
    auto* hooked = new HookedOutput();
    output = hooked;
    device->m_plotter_io.reset(output);
    const std::string aside = spool_file + ".aside";
    hooked->on_first_write = [&] {
      if (c.moved) {
        std::filesystem::rename(spool_file, aside);
      } else {
        std::filesystem::remove(spool_file);
      }
      std::ofstream(spool_file, std::ios::binary) << theirs;
    };
    Draw();
    const int rows = device->m_height;
    device->end_picture();

    const std::string copy = CopyStream(rows);
    EXPECT_EQ(output->kept, copy + copy + copy);
    EXPECT_EQ(ReadFileText(spool_file), theirs);  // left as they made it
    if (c.moved) {
      EXPECT_EQ(ReadFileText(aside), copy);
    }
    ExpectPageReleased();
    std::filesystem::remove(aside);
  }
}

TEST_F(PageOutputTest, CopiesToAFileOrOfAnEmptyPageReachTheOutputAsTheyShould) {
  // Two copies to a named file: one copy, no spool file, one bar.
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 2, false);
  Draw();
  const int rows = device->m_height;
  device->end_picture();
  EXPECT_EQ(device->m_copies, 1);
  EXPECT_EQ(output->kept, CopyStream(rows));
  EXPECT_FALSE(std::filesystem::exists(spool_file));
  {
    const SeenWindow& seen = Window();
    EXPECT_EQ(seen.caption, u"Print Spool Status");
    EXPECT_EQ(seen.upper, u"Current Page");
    EXPECT_EQ(seen.lower, u"");
    EXPECT_EQ(seen.picture, u"#140");
    EXPECT_EQ(seen.bar_tops, std::vector<int>{25});
  }
  ExpectPageReleased();

  // Nothing drawn, two copies to a port: the module runs in full and the
  // spool file holds its stream, but no byte reaches the output.
  NewHostAndDevice();
  *recording = Recording{};
  windows.clear();
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 2, true);
  device->end_picture();
  EXPECT_EQ(recording->calls.back(), "DestroyJob");
  EXPECT_EQ(output->kept, "");
  EXPECT_EQ(ReadFileText(spool_file), CopyStream(rows));
  EXPECT_EQ(Window().picture, u"#141");
  ExpectPageReleased();
}

TEST_F(PageOutputTest, ACancelEndsThePageWithoutAnError) {
  const struct {
    const char* name;
    int poll;              // the poll that finds the plot cancelled: 1 before anything
    const char* expected;  // the output after the first copy
  } cases[] = {
      {"before the page", 1, nullptr},
      // Rows 0 to 4 are read; row 4 waits for its pair and is not sent.
      {"during the bands", 7, "job;page;band 0 2;band 2 2;end;destroy;"},
      // Copy 2 sends chunks 0 and 1, then the closing chunk once more.
      {"during the replay", 0, "job;page;end;destroy;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    *recording = Recording{};
    HT_Plot_Abort abort;
    Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 3, true, &abort);
    Draw();
    const int rows = device->m_height;
    abort.cancel_after(c.poll != 0 ? c.poll : 1 + rows + 3);

    device->end_picture();

    if (c.expected == nullptr) {
      EXPECT_TRUE(recording->calls.empty());
      EXPECT_EQ(output->started, 0);
    } else if (c.poll != 0) {
      EXPECT_EQ(output->kept, c.expected);
      EXPECT_EQ(device->m_copies, 1);
    } else {
      EXPECT_EQ(output->kept, CopyStream(rows) + c.expected);
    }
    ExpectPageReleased();
  }
}

TEST_F(PageOutputTest, AShortWriteCancelsThroughTheAbortObjectOrFailsWithoutOne) {
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false);
  Draw();
  output->capacity = 3;
  device->end_picture();
  EXPECT_TRUE(plot_abort.cancelled());
  EXPECT_EQ(output->kept, "job");  // every later write dropped
  EXPECT_EQ(recording->calls,
            (std::vector<std::string>{"InitJob", "InitPage", "TerminatePage", "DestroyJob"}));
  ExpectPageReleased();

  // Mend: with no abort object to carry the cancel, the page fails.
  NewHostAndDevice();
  *recording = Recording{};
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false, nullptr);
  Draw();
  output->capacity = 3;
  ExpectPageFailure(u"m_plotter_io");
  EXPECT_EQ(recording->calls, (std::vector<std::string>{"InitJob"}));
  ExpectPageReleased();
}

// Mend: the last bytes of a page may reach the disk only when the output
// ends; an end that fails fails the page, whichever way it ended.
TEST_F(PageOutputTest, AnOutputThatDoesNotEndCleanlyFailsThePageUnlessItWasCancelled) {
  const struct {
    const char* name;
    int copies;
    bool to_port;
    bool raster;
  } cases[] = {
      {"one copy to a file", 1, false, true},
      {"three copies to a port", 3, true, true},
      {"no raster", 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    *recording = Recording{};
    Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, c.copies, c.to_port);
    Draw();
    if (!c.raster) device->m_raster.release_image();
    output->ends = false;
    ExpectPageFailure(u"m_plotter_io");
    EXPECT_EQ(output->started, 1);
    ExpectPageReleased();
  }

  // A cancelled page, by the user or by a short write, stays a cancel.
  NewHostAndDevice();
  *recording = Recording{};
  HT_Plot_Abort abort;
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false, &abort);
  Draw();
  output->capacity = 3;
  output->ends = false;
  device->end_picture();
  EXPECT_TRUE(abort.cancelled());
  ExpectPageReleased();
}

TEST_F(PageOutputTest, ModuleRefusalsEndThePageWithTheModuleText) {
  const struct {
    const char* entry;
    int call;
    int code;
    const char16_t* text;
  } cases[] = {
      {"InitJob", 1, -2, u"API Call Procedure Violation"},
      {"InitPage", 1, -5, u"Incorrect handle used."},
      {"BandOut", 3, -15, u"Spooler Error"},
      {"BandOut", 1, -7, u"Other Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.code));
    NewHostAndDevice();
    *recording = Recording{};
    Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 2, true);
    Draw();
    recording->answers[c.entry] = {c.call, c.code};
    ExpectPageFailure(c.text);
    // The module is freed without TerminatePage or DestroyJob; no copy.
    EXPECT_EQ(recording->calls.back(), c.entry);
    EXPECT_EQ(output->kept.find("job;", 1), std::string::npos);
    ExpectPageReleased();
  }
}

// Mends: what the page output could not have or do ends the page with its
// clean-up and an error that says what, instead of going on without it.
TEST_F(PageOutputTest, SpoolModuleAndMemoryFailuresEndThePageCleanly) {
  const std::u16string kTemporaryFile = u"Failure opening temporary file";
  const std::u16string kStoreFile = u"Image Engine store file failure";
  const std::u16string kMemory = u"INTERNAL ERROR - Memory allocation";
  const std::u16string kModule = u"Image Engine File Writer DLL load failure";
  // The spool file is named, with what was wrong with it.
  const std::u16string kSpoolFailure = u"spool";
  // Non-empty writes of a page to the spool: "job;", "page;", a band every
  // two rows, "end;", "destroy;"; then the rewind for copy 2 and its reads.
  const auto writes = [&] { return 4 + (device->m_height + 1) / 2; };
  const struct {
    const char* name;
    int copies;
    std::function<void()> arm;
    std::u16string what;
  } cases[] = {
      {"spool file not created", 2, [] { winfiles::FailFileCall(1); }, kSpoolFailure},
      {"spool file not written", 2, [] { winfiles::FailFileCall(2); }, kStoreFile},
      {"spool file not rewound", 2, [&] { winfiles::FailFileCall(1 + writes() + 1); }, kStoreFile},
      {"spool file not read", 2, [&] { winfiles::FailFileCall(1 + writes() + 2); }, kStoreFile},
      {"chunk table", 2, [] { HT_Fail_Allocation(1); }, kMemory},
      {"band buffer", 1, [] { HT_Fail_Allocation(1); }, kMemory},
      {"replay buffer", 2, [] { HT_Fail_Allocation(3); }, kMemory},
      {"module missing", 1, [] { UseModuleFolder(TALVO_BUILD_DIR "/tests/no-such-folder"); },
       kModule + u": Q_VLTA18.DLL: The specified module could not be found."},
      {"module entry missing", 1, [] { UseModuleFolder(kIncompleteFolder); }, kModule},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    *recording = Recording{};
    Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, c.copies, true);
    std::filesystem::remove(spool_file);  // no earlier spool to remove first
    Draw();
    c.arm();
    ExpectPageFailure(c.what == kSpoolFailure
                          ? kTemporaryFile + u": " + winpath::FromUnix(spool_file) +
                                u": Input/output error"
                          : c.what);
    winfiles::FailFileCall(0);
    HT_Fail_Allocation(0);
    EXPECT_EQ(output->started, 1);
    ExpectPageReleased();
  }

  // An output that does not start fails before anything else, and is not
  // ended.
  NewHostAndDevice();
  Start(u"360 dpi, 256 Colors", {0, 9, 0, 9}, 1, false);
  output = new KeptOutput(false);
  device->m_plotter_io.reset(output);
  ExpectPageFailure(u"m_plotter_io");
  EXPECT_EQ(output->ended, 0);
  EXPECT_FALSE(device->m_raster.holds_image());
  EXPECT_EQ(device->m_abort_object, nullptr);
}

TEST_F(PageOutputTest, ThePageNamesTheCompressionOfItsColourSystem) {
  const struct {
    const char16_t* entry;
    const char16_t* compression;
  } cases[] = {
      {u"360 dpi, 256 Colors", u"MACPAINT PACKBITS"},
      {u"360 dpi, True Color", u"MACPAINT PACKBITS"},
      {u"360 dpi, Monochrome", u"UNCOMPRESSED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.entry)));
    NewHostAndDevice();
    *recording = Recording{};
    windows.clear();
    Start(c.entry, {0, 9, 0, 9}, 1, false);
    device->mark_page_drawn(device.get());
    device->m_ie_compression = u"configured";
    device->end_picture();
    EXPECT_EQ(device->m_ie_compression.str(), c.compression);
    ExpectPageReleased();
  }
}

TEST(ModuleErrorText, NamesTheDocumentedCodesAndCallsTheRestOtherError) {
  const struct {
    int code;
    const char16_t* text;
  } cases[] = {
      {-2, u"API Call Procedure Violation"},
      {-4, u"Failed to write to memory."},
      {-5, u"Incorrect handle used."},
      {-10, u"An error has occurred. The cause cannot be identified."},
      {-15, u"Spooler Error"},
      {-7, u"Other Error"},
      {1, u"Other Error"},
  };
  for (const auto& c : cases) {
    HT_String text = u"before";
    module_error_text(c.code, text);
    EXPECT_EQ(text.str(), c.text) << c.code;
  }
}

}  // namespace
