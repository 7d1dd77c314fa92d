// The page output of an A2 page at 720 dpi (raster 11748 x 16671, bands
// 11738 pixels wide) in each colour system: the band conversion of every
// row alone, and the conversion with the printer-output module writing its
// PWG Raster stream (to a sink), against two yardsticks: a memcpy of the
// band bytes and an 8-bit to 32-bit table expansion of the 8-bit rows.
//
// The raster holds a photograph-like pattern (every pixel differs from its
// neighbours), the printer stream's hardest case.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/memcpy_baseline.h"
#include "driver/band_conversion.h"
#include "driver/printer_output_records.h"
#include "driver/raster_buffer.h"
#include "driver/raster_process_state.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_modules.h"

namespace {

constexpr int kWidth = 11748;
constexpr int kHeight = 16671;
constexpr int kBandWidth = 11738;
constexpr int kPrintableHeight = 16670;

// Colour system, and for RGB whether the page prints grey.
enum Case { kIndex8, kRgb32, kRgb32Grey, kOneBit };

int ColorSystem(Case c) {
  return c == kIndex8 ? 0 : c == kOneBit ? 2 : 1;
}

std::uint32_t Noise(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// The page raster of the case, filled row by row with the pattern.
std::unique_ptr<Raster_Buffer> MakeRaster(Case c) {
  auto raster = std::make_unique<Raster_Buffer>();
  static const std::array<Img::PaletteEntry, 256> palette{};
  switch (ColorSystem(c)) {
    case 0:
      raster->create_palette_image(kWidth, kHeight, palette.data());
      break;
    case 1:
      raster->create_image(kWidth, kHeight, kImageKind32Bit, Img::kUnsignedData);
      break;
    default:
      raster->create_image(kWidth, kHeight, kImageKind1Bit, Img::kUnsignedData);
  }
  for (int i = 0; i < 256; ++i) {
    g_color_table[i][0] = i;
    g_color_table[i][1] = 255 - i;
    g_color_table[i][2] = (i * 7) & 0xFF;
  }
  std::uint32_t state = 2463534242u;
  for (int y = 0; y < kHeight; ++y) {
    const std::span<std::uint8_t> row = raster->row(y);
    for (std::size_t i = 0; i + 4 <= row.size(); i += 4) {
      const std::uint32_t value = Noise(state);
      std::memcpy(&row[i], &value, 4);
    }
  }
  return raster;
}

// Converts every row of the raster into a band buffer of two rows, the way
// the page output fills it; calls `band` with each full band.
template <class Band>
void ConvertPage(Raster_Buffer& raster, Case c, std::vector<std::uint8_t>& buffer, Band band) {
  const std::unique_ptr<Img::RowReader> reader(
      raster.image()->createRowReader(raster.size(), Img::Point{0, 0}));
  const int bits = BandBitsPerPixel(ColorSystem(c));
  const int grey = c == kRgb32Grey ? 1 : 0;
  bool pending = false;
  for (int row = 0; row < kPrintableHeight; ++row) {
    std::uint8_t* at = buffer.data() + (pending ? std::size_t{kBandWidth} * 4 : 0);
    if (!convert_band_row(*reader, bits, grey, kBandWidth, at)) break;
    if (pending) band(row - 1);
    pending = !pending;
  }
}

constexpr std::int64_t kBandBytes = std::int64_t{kBandWidth} * 4 * kPrintableHeight;

void BM_BandConversion(benchmark::State& state) {
  const auto c = static_cast<Case>(state.range(0));
  const auto raster = MakeRaster(c);
  std::vector<std::uint8_t> buffer(std::size_t{kBandWidth} * 8 + 8);
  for (auto _ : state) {
    ConvertPage(*raster, c, buffer, [](int) {});
    benchmark::DoNotOptimize(buffer.data());
  }
  raster->release_image();
  Img::Image::releaseSpareMemory();
  state.SetBytesProcessed(state.iterations() * kBandBytes);
}

// The printer-output module loaded from the build, with records of the A2
// page at 720 dpi, writing to a sink that counts the bytes.
class Module {
 public:
  explicit Module(bool grey) {
    const std::string folder = TALVO_BUILD_DIR "/bin/drv";
    module_ = LoadLibraryW(winpath::FromUnix(folder + "/Q_VLTA18.DLL").c_str());
    if (module_ == nullptr) return;
    init_job_ = reinterpret_cast<InitJob_Entry>(GetProcAddress(module_, "InitJob"));
    init_page_ = reinterpret_cast<InitPage_Entry>(GetProcAddress(module_, "InitPage"));
    band_out_ = reinterpret_cast<BandOut_Entry>(GetProcAddress(module_, "BandOut"));
    terminate_page_ =
        reinterpret_cast<TerminatePage_Entry>(GetProcAddress(module_, "TerminatePage"));
    destroy_job_ = reinterpret_cast<DestroyJob_Entry>(GetProcAddress(module_, "DestroyJob"));
    const std::string windows = Utf8FromUtf16(winpath::FromUnix(folder)) + "\\";
    paths_[0] = windows + kFirstCompanionName;
    paths_[1] = windows + kSecondCompanionName;
    paths_[2] = windows + kColorModuleFourColorName;
    list_[0] = paths_[2].c_str();
    modules_ = {paths_[0].c_str(), paths_[1].c_str(), list_, 1, Sink, 0};
    control_.version = kPrinterControlRecordVersion;
    control_.fixed_04 = 959;
    control_.ink_density = 1024;
    cartridge_.version = kCartridgeRecordVersion;
    cartridge_.ink_codes = ink_codes_;
    cartridge_.fixed_08 = 1;
    job_.version = kJobRecordVersion;
    job_.fixed_04 = 7;
    job_.color = grey ? 0 : 1;
    job_.resolution_x = job_.resolution_y = 720;
    job_.print_resolution_x = job_.print_resolution_y = 720;
    job_.paper_width = 5953 * 2;
    job_.paper_height = 8419 * 2;
    job_.printable_width = job_.image_width = kBandWidth;
    job_.printable_height = job_.image_height = kPrintableHeight;
    job_.top_offset = 84;
    job_.media_kind = kMediaKindRoll;
    job_.geometry_flags = kGeometryRoll;
    job_.fixed_5c = 0xFFFF;
    job_.ink_set = grey ? 0 : 1;
    job_.printer_control = &control_;
    job_.cartridge = &cartridge_;
    page_.version = kPageRecordVersion;
    page_.quality = kPageQualityNormal;
    page_.gamma = 180;
  }
  ~Module() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  bool start() {
    return init_job_ != nullptr && init_job_(&handle_, &job_, &modules_) == 0 &&
           init_page_(handle_, &page_) == 0;
  }
  bool band(const std::uint8_t* pixels, int top) {
    const Band_Size_Record size{0, 0, kBandWidth, 2};
    const Band_Data_Record data{kBandWidth * 4, pixels};
    const Band_Rect_Record rect{0, top, kBandWidth, top + 2};
    const Band_Reserved_Record reserved{};
    return band_out_(handle_, &size, &data, 0, &rect, &reserved) == 0;
  }
  void finish() {
    terminate_page_(handle_);
    destroy_job_(handle_);
  }

  static inline std::int64_t streamed = 0;

 private:
  static int WINAPI Sink(std::uint32_t, const unsigned char*, int count) {
    streamed += count;
    return 1;
  }

  HMODULE module_ = nullptr;
  InitJob_Entry init_job_ = nullptr;
  InitPage_Entry init_page_ = nullptr;
  BandOut_Entry band_out_ = nullptr;
  TerminatePage_Entry terminate_page_ = nullptr;
  DestroyJob_Entry destroy_job_ = nullptr;
  std::string paths_[3];
  const char* list_[2] = {};
  unsigned char ink_codes_[2] = {kInkCodeStandard, 0};
  Printer_Control_Record control_{};
  Cartridge_Record cartridge_{};
  Job_Record job_{};
  Module_Record modules_{};
  Page_Record page_{};
  Module_Job_Handle handle_ = 0;
};

void BM_ConversionAndStream(benchmark::State& state) {
  const auto c = static_cast<Case>(state.range(0));
  const auto raster = MakeRaster(c);
  std::vector<std::uint8_t> buffer(std::size_t{kBandWidth} * 8 + 8);
  Module module(c != kIndex8 && c != kRgb32);
  Module::streamed = 0;
  for (auto _ : state) {
    if (!module.start()) {
      state.SkipWithError("the printer-output module does not start a page");
      break;
    }
    bool sent = true;
    ConvertPage(*raster, c, buffer,
                [&](int top) { sent = module.band(buffer.data(), top) && sent; });
    module.finish();
    if (!sent) state.SkipWithError("a band was refused");
  }
  raster->release_image();
  Img::Image::releaseSpareMemory();
  state.SetBytesProcessed(state.iterations() * kBandBytes);
  state.counters["stream_MB"] = benchmark::Counter(static_cast<double>(Module::streamed) / 1e6 /
                                                   static_cast<double>(state.iterations()));
}

// Yardstick: one memcpy of the band bytes of a page.
void BM_MemcpyBandBytes(benchmark::State& state) {
  MemcpyBaseline(state, static_cast<std::size_t>(kBandBytes));
}

// Yardstick: each 8-bit pixel through a table of 256 32-bit entries.
void BM_TableExpansion(benchmark::State& state) {
  const auto raster = MakeRaster(kIndex8);
  std::array<std::uint32_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<std::uint32_t>(i) * 0x010101u;
  std::vector<std::uint32_t> buffer(std::size_t{kBandWidth} * 2 + 2);
  for (auto _ : state) {
    for (int row = 0; row < kPrintableHeight; ++row) {
      const std::uint8_t* in = raster->row(row).data();
      std::uint32_t* out = buffer.data() + (row % 2) * std::size_t{kBandWidth};
      for (int x = 0; x < kBandWidth; ++x) out[x] = table[in[x]];
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  raster->release_image();
  Img::Image::releaseSpareMemory();
  state.SetBytesProcessed(state.iterations() * kBandBytes);
}

void Cases(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("case")
      ->Arg(kIndex8)
      ->Arg(kRgb32)
      ->Arg(kRgb32Grey)
      ->Arg(kOneBit)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BandConversion)->Apply(Cases);
BENCHMARK(BM_ConversionAndStream)->Apply(Cases);
BENCHMARK(BM_MemcpyBandBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableExpansion)->Unit(benchmark::kMillisecond);

}  // namespace
