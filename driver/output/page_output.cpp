// end_picture: the page raster, two rows at a time, through the
// printer-output module to the plotter output, with the progress window and,
// for a page that goes to a port in several copies, the copies replayed from
// the spool file.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "common/error_reporting.h"
#include "common/host_buffer.h"
#include "driver/device/color_system_properties.h"
#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/band_conversion.h"
#include "driver/output/copies_spool.h"
#include "driver/output/printer_output_module.h"
#include "driver/output/progress_window.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/win_files.h"
#include "resources/module_result_texts.h"

namespace {

constexpr const WCHAR* kWhere = u"RASTER_Driver::end_picture";
constexpr const WCHAR* kPlotterIoLabel = u"m_plotter_io";
// The copies bar runs from 0 to this over all copies.
constexpr float kCopiesBarSteps = 100.0f;

std::u16string OutputNameOf(const HT_Plotter_Definition* definition) {
  const auto shoebox = definition != nullptr ? definition->get_shoebox() : nullptr;
  const auto cad = shoebox ? shoebox->get_cad_shoebox() : nullptr;
  return cad ? cad->get_output_name().str() : std::u16string();
}

// Steps the copies bar once every `threshold` rows or chunks: the bar moves
// 100 steps over all copies of the page.
class Copies_Bar_Counter {
 public:
  Copies_Bar_Counter(float threshold, bool stepping) : threshold_(threshold), stepping_(stepping) {}
  void count() {
    counter_ += 1.0f;
    if (counter_ < threshold_) return;
    counter_ = 0.0f;
    if (stepping_) StepCopiesBar();
  }
  void restart() { counter_ = 0.0f; }

 private:
  float threshold_;
  bool stepping_;
  float counter_ = 0.0f;
};

struct Module_Free {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
struct File_Close {
  void operator()(HANDLE file) const { CloseHandle(file); }
};

// What one page output holds. Every way out releases what is still held;
// a failure releases it all and throws.
class Page_Output {
 public:
  explicit Page_Output(RASTER_Driver& device) : device_(device) {}
  ~Page_Output() { release(); }
  Page_Output(const Page_Output&) = delete;
  Page_Output& operator=(const Page_Output&) = delete;

  // In this order: the output ends before its module goes, and the reader
  // before the image it reads.
  void release() {
    close_replay();
    ResetSpool();
    device_.m_abort_object = nullptr;
    if (output_started) device_.m_plotter_io->end();
    output_started = false;
    module.reset();
    reader.reset();
    device_.m_raster.release_image();
    band.reset();
    if (window_open) CloseProgressWindow();
    window_open = false;
  }

  // Ends the plotter output. An output that did not take the whole stream
  // fails the page, unless the page was cancelled (a short write cancels it
  // too, and that is reported as a cancellation).
  void end_output(bool cancelled) {
    output_started = false;
    if (!device_.m_plotter_io->end() && !cancelled) fail(kPlotterIoLabel);
  }

  [[noreturn]] void fail(const WCHAR* detail) {
    const HT_String kept = detail;
    release();
    RaiseError(kMessageFileWriterLoad, kWhere, kept.c_str(), kRasterSource);
  }
  [[noreturn]] void fail_with_text(UINT text_id) {
    release();
    RaiseErrorWithText(kMessageFileWriterLoad, kWhere, text_id, kRasterSource);
  }
  // Text `text_id` followed by the file at fault and what is wrong with it.
  [[noreturn]] void fail_with_file(UINT text_id, const std::u16string& problem) {
    fail((LoadResourceText(text_id).str() + u": " + problem).c_str());
  }
  [[noreturn]] void fail_with_module_result(int result) {
    HT_String text;
    module_error_text(result, text);
    fail(text.c_str());
  }

  // A spool file that refused bytes, or an output that refused them with no
  // abort object to carry the cancellation, ends the page.
  void check_streams() {
    if (g_copies_spool.write_failed) fail_with_text(kTextStoreFile);
    if (device_.m_output_failed && device_.m_abort_object == nullptr) fail(kPlotterIoLabel);
  }

  void send_band(int top, int rows) {
    const int width = device_.m_printable_width;
    Band_Size_Record size{0, 0, width, rows};
    Band_Data_Record data{width * 4, band.get()};
    Band_Rect_Record rect{0, top, width, top + rows};
    Band_Reserved_Record reserved{};
    const int result = entries.band_out(job, &size, &data, 0, &rect, &reserved);
    if (result != kModuleResultOk) fail_with_module_result(result);
    check_streams();
  }

  void close_replay() {
    replay_file.reset();
    replay_buffer.reset();
  }

  // Reads `bytes` bytes of the spool file at the file's position.
  void read_chunk(std::int64_t bytes) {
    DWORD read = 0;
    if (bytes > INT_MAX ||
        !ReadFile(replay_file.get(), replay_buffer.get(), static_cast<DWORD>(bytes), &read,
                  nullptr) ||
        read != static_cast<DWORD>(bytes)) {
      fail_with_text(kTextStoreFile);
    }
  }
  void seek(std::int64_t offset) {
    LONG high = static_cast<LONG>(offset >> 32);
    if (SetFilePointer(replay_file.get(), static_cast<LONG>(offset & 0xFFFFFFFF), &high,
                       FILE_BEGIN) == INVALID_SET_FILE_POINTER &&
        GetLastError() != ERROR_SUCCESS) {
      fail_with_text(kTextStoreFile);
    }
  }
  // A replayed chunk reaches the output only when something was drawn.
  void pass_on(std::int64_t bytes) {
    if (g_page_drawn_device != nullptr) {
      device_.write_to_plotter_io(replay_buffer.get(), static_cast<int>(bytes));
    }
    check_streams();
  }

  bool output_started = false;
  std::unique_ptr<Img::RowReader> reader;
  std::unique_ptr<std::remove_pointer_t<HMODULE>, Module_Free> module;
  Printer_Output_Entries entries;
  Module_Job_Handle job = 0;
  Host_Buffer<std::uint8_t> band;
  bool window_open = false;
  // The spool file, kept open from the first copy to the last.
  std::unique_ptr<std::remove_pointer_t<HANDLE>, File_Close> replay_file;
  Host_Buffer<std::uint8_t> replay_buffer;

 private:
  RASTER_Driver& device_;
};

// Copies 2 and more, chunk by chunk from the spool file the first copy
// wrote (page.replay_file). A cancel sends the last chunk (the closing of
// the page and the job) once more and ends the page output without an
// error; the answer is then false.
bool ReplayCopies(RASTER_Driver& device, Page_Output& page, Copies_Bar_Counter& counter) {
  const Copies_Spool_State& spool = g_copies_spool;
  page.replay_buffer = AllocateHostBuffer<std::uint8_t>(
      static_cast<std::size_t>(std::max<std::int64_t>(spool.largest, 1)));
  if (!page.replay_buffer) page.fail_with_text(kMessageMemoryAllocation);
  for (int copy = 2; copy <= device.m_copies; ++copy) {
    page.seek(0);
    // Mend: the range is the number of chunks, so that the bar ends full
    // instead of starting over at the last chunk.
    RestartPagesBar(spool.chunk + 1);
    counter.restart();
    for (int i = 0; i <= spool.chunk; ++i) {
      if (device.query_abort() != 0) {
        page.seek(spool.chunk_offset);
        page.read_chunk(spool.chunks[spool.chunk]);
        page.pass_on(spool.chunks[spool.chunk]);
        page.close_replay();
        CloseProgressWindow();
        page.window_open = false;
        return false;
      }
      StepPagesBar();
      counter.count();
      page.read_chunk(spool.chunks[i]);
      page.pass_on(spool.chunks[i]);
    }
  }
  page.close_replay();
  return true;
}

}  // namespace

void module_error_text(int code, HT_String& text) {
  text = ModuleResultText(code);
}

void RASTER_Driver::end_picture() {
  const Color_System_Properties properties = PropertiesOf(m_color_system);
  const int bits_per_pixel = properties.band_bits;
  if (properties.compression != nullptr) m_ie_compression = properties.compression;

  if (query_abort() != 0) {
    m_abort_object = nullptr;
    m_raster.release_image();
    return;
  }
  const std::u16string output_name = OutputNameOf(m_plotter_definition);
  if (!m_plotter_io || !m_plotter_io->start()) {
    m_raster.release_image();
    m_abort_object = nullptr;
    RaiseError(kMessageFileWriterLoad, kWhere, kPlotterIoLabel, kRasterSource);
  }
  Page_Output page(*this);
  page.output_started = true;

  if (Img::Image* image = m_raster.image()) {
    const Img::Size size = image->size();
    page.reader.reset(image->createRowReader(Img::Size{size.width, size.height - m_origin_y},
                                             Img::Point{0, m_origin_y}));
  }
  if (page.reader == nullptr) {  // nothing to send: the output ends, the raster goes
    page.end_output(false);
    return;
  }

  // A file takes one copy; a port takes the copies from the spool file.
  ResetSpool();
  const Output_Name_Parts output = SplitOutputName(output_name);
  const bool to_file = !output.file_name.empty();
  const std::u16string spool_path = SpoolPathFor(output);
  if (m_copies >= 2) {
    if (to_file) {
      m_copies = 1;
    } else if (std::u16string problem; !StartSpool(spool_path, m_height, problem)) {
      if (problem.empty()) page.fail_with_text(kMessageMemoryAllocation);
      page.fail_with_file(kTextTemporaryFile, problem);
    }
  }

  page.module.reset(LoadPrinterOutputModule());
  if (!page.module) {
    page.fail_with_file(kMessageFileWriterLoad, PrinterOutputModuleLoadProblem());
  }
  page.entries = FindPrinterOutputEntries(page.module.get());
  if (!page.entries.complete()) page.fail_with_text(kMessageFileWriterLoad);

  Job_Record job;
  Printer_Control_Record control;
  Cartridge_Record cartridge;
  Borderless_Record borderless{kBorderlessMode, 0, 0};
  Module_Record modules;
  fill_job_record(&job);
  fill_printer_control_record(&control);
  fill_cartridge_record(&cartridge);
  job.printer_control = &control;
  job.cartridge = &cartridge;
  if (m_paper_source == kPaperSourceRollBorderless) job.borderless = &borderless;
  fill_module_list(&modules);
  if (g_grey_output != 0 || g_grey_palette != 0 || bits_per_pixel == 1) job.color = 0;

  if (const int result = page.entries.init_job(&page.job, &job, &modules);
      result != kModuleResultOk) {
    page.fail_with_module_result(result);
  }
  page.check_streams();
  Page_Record page_record;
  fill_page_record(&page_record);
  if (const int result = page.entries.init_page(page.job, &page_record);
      result != kModuleResultOk) {
    page.fail_with_module_result(result);
  }
  page.check_streams();

  // Room for two rows of the band (and two rows of the raster, the most the
  // conversion is ever asked for), in 64 bits.
  const int band_width = std::max(m_printable_width, 0);
  const long long band_bytes = static_cast<long long>(std::max(m_width, band_width)) * 8 + 8;
  page.band = AllocateHostBuffer<std::uint8_t>(static_cast<std::size_t>(band_bytes));
  if (!page.band) page.fail_with_text(kMessageMemoryAllocation);

  OpenProgressWindow(m_height, m_copies, g_page_drawn_device != nullptr, to_file);
  page.window_open = true;
  if (m_copies >= 2) StepCopiesBar();
  CloseChunk();
  Copies_Bar_Counter counter(
      static_cast<float>(m_height) * static_cast<float>(m_copies) / kCopiesBarSteps, m_copies >= 2);

  // Mend: roll borderless sends one row fewer without lowering m_height,
  // which later pages of the device are made with.
  const int rows = m_paper_source == kPaperSourceRollBorderless ? m_height - 1 : m_height;
  const int end_row = rows - m_origin_y;
  bool pending = false;  // the band holds its first row
  bool whole = true;
  bool cancelled = false;
  int band_top = 0;
  for (int row = m_origin_y; row < end_row; ++row) {
    StepPagesBar();
    counter.count();
    if (query_abort() != 0) {
      m_copies = 1;
      whole = false;
      cancelled = true;
      break;
    }
    std::uint8_t* at = page.band.get() + (pending ? static_cast<std::size_t>(band_width) * 4 : 0);
    if (!convert_band_row(*page.reader, bits_per_pixel, g_grey_output, band_width, at)) {
      whole = false;
      break;
    }
    if (pending) {
      page.send_band(band_top, 2);
      band_top += 2;
    }
    pending = !pending;
    CloseChunk();
  }
  if (whole && pending) {
    page.send_band(end_row - 1, 1);
    CloseChunk();
  }

  page.band.reset();
  page.entries.terminate_page(page.job);
  page.entries.destroy_job(page.job);
  page.module.reset();
  page.reader.reset();
  // Mend: the copies were read back by the spool's name, which others in a
  // shared port folder can give to a file of their own meanwhile.
  page.replay_file.reset(TakeSpoolFile());
  page.check_streams();

  if (m_copies >= 2 && !ReplayCopies(*this, page, counter)) {
    page.release();
    return;
  }
  CloseProgressWindow();
  page.window_open = false;
  page.end_output(cancelled);
  page.release();
}
