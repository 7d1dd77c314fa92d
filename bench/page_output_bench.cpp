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
#include "driver/device/raster_process_state.h"
#include "driver/drawing/raster_buffer.h"
#include "driver/output/band_conversion.h"
#include "driver/output/printer_output_module.h"
#include "platform/windows/path_mapping.h"
#include "tests/modules/module_records_fixture.h"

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
  explicit Module(bool grey) : records_(kBandWidth, kPrintableHeight, 720, grey) {
    module_ =
        LoadLibraryW(winpath::FromUnix(module_testing::DriverFolder() + "/Q_VLTA18.DLL").c_str());
    if (module_ != nullptr) entries_ = FindPrinterOutputEntries(module_);
    records_.modules.output = Sink;
  }
  ~Module() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  bool start() {
    return entries_.complete() &&
           entries_.init_job(&handle_, &records_.job, &records_.modules) == 0 &&
           entries_.init_page(handle_, &records_.page) == 0;
  }
  bool band(const std::uint8_t* pixels, int top) {
    const Band_Size_Record size{0, 0, kBandWidth, 2};
    const Band_Data_Record data{kBandWidth * 4, pixels};
    const Band_Rect_Record rect{0, top, kBandWidth, top + 2};
    const Band_Reserved_Record reserved{};
    return entries_.band_out(handle_, &size, &data, 0, &rect, &reserved) == 0;
  }
  void finish() {
    entries_.terminate_page(handle_);
    entries_.destroy_job(handle_);
  }

  static inline std::int64_t streamed = 0;

 private:
  static int WINAPI Sink(std::uint32_t, const unsigned char*, int count) {
    streamed += count;
    return 1;
  }

  module_testing::Records records_;
  HMODULE module_ = nullptr;
  Printer_Output_Entries entries_;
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
