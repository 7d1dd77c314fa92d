// The page raster of an A2 page at 720 dpi (11748 x 16671 pixels, the size
// the page start makes for the A2 roll-paper printable area) in each pixel
// kind: making it, clearing it, filling and reading every row, against a
// memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/memcpy_baseline.h"
#include "driver/drawing/raster_buffer.h"
#include "platform/host/imaging/img_row_reader.h"

namespace {

constexpr int kWidth = 11748;
constexpr int kHeight = 16671;

enum Kind { kIndex8, kRgb32, kOneBit };

const Img::PaletteEntry* Palette() {
  static Img::PaletteEntry entries[256] = {};
  return entries;
}

void Make(Raster_Buffer& raster, Kind kind) {
  switch (kind) {
    case kIndex8:
      raster.create_palette_image(kWidth, kHeight, Palette());
      break;
    case kRgb32:
      raster.create_image(kWidth, kHeight, kImageKind32Bit, Img::kUnsignedData);
      break;
    case kOneBit:
      raster.create_image(kWidth, kHeight, kImageKind1Bit, Img::kUnsignedData);
      break;
  }
}

std::size_t RasterBytes(Raster_Buffer& raster) {
  return raster.image()->rowBytes() * static_cast<std::size_t>(kHeight);
}

// Writes every row with one copy from a row of 0x5A bytes.
void FillRows(Raster_Buffer& raster) {
  const std::vector<std::uint8_t> row(raster.image()->rowBytes(), 0x5A);
  const int pixels = raster.size().width;
  for (int y = 0; y < kHeight; ++y) raster.put_row(0, y, pixels, row.data());
}

// A page: the raster made, every row written, the raster released. The first
// page finds no memory kept; every later one reuses the memory of the last.
void BM_Page(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  const bool first_page = state.range(1) == 0;
  Raster_Buffer raster;
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (first_page) {
      state.PauseTiming();
      Img::Image::releaseSpareMemory();
      state.ResumeTiming();
    }
    Make(raster, kind);
    bytes = RasterBytes(raster);
    FillRows(raster);
    benchmark::DoNotOptimize(raster.row(kHeight - 1).data());
    raster.release_image();
  }
  Img::Image::releaseSpareMemory();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Making alone (the second page's: memory reused and zeroed).
void BM_Make(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  Raster_Buffer raster;
  Make(raster, kind);
  FillRows(raster);  // the memory in place, as after a first page
  const std::size_t bytes = RasterBytes(raster);
  for (auto _ : state) {
    Make(raster, kind);
    benchmark::DoNotOptimize(raster.row(0).data());
  }
  raster.release_image();
  Img::Image::releaseSpareMemory();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_Clear(benchmark::State& state) {
  Raster_Buffer raster;
  Make(raster, static_cast<Kind>(state.range(0)));
  FillRows(raster);
  for (auto _ : state) {
    raster.image()->clear();
    benchmark::DoNotOptimize(raster.row(0).data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RasterBytes(raster)));
  raster.release_image();
  Img::Image::releaseSpareMemory();
}

void BM_Fill(benchmark::State& state) {
  Raster_Buffer raster;
  Make(raster, static_cast<Kind>(state.range(0)));
  for (auto _ : state) {
    FillRows(raster);
    benchmark::DoNotOptimize(raster.row(0).data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RasterBytes(raster)));
  raster.release_image();
  Img::Image::releaseSpareMemory();
}

// Every row read into a row buffer, as the page output reads the raster.
void BM_Read(benchmark::State& state) {
  Raster_Buffer raster;
  Make(raster, static_cast<Kind>(state.range(0)));
  FillRows(raster);
  Img::DataBuffer buffer;
  buffer.setSize(raster.image()->rowBytes());
  for (auto _ : state) {
    const std::unique_ptr<Img::RowReader> reader(
        raster.image()->createRowReader(raster.size(), Img::Point{0, 0}));
    while (reader->rowsLeft() > 0) reader->readRow(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RasterBytes(raster)));
  raster.release_image();
  Img::Image::releaseSpareMemory();
}

void BM_Memcpy(benchmark::State& state) {
  Raster_Buffer raster;
  Make(raster, static_cast<Kind>(state.range(0)));
  const std::size_t bytes = RasterBytes(raster);
  raster.release_image();
  Img::Image::releaseSpareMemory();
  MemcpyBaseline(state, bytes);
}

void Kinds(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("kind")->Arg(kIndex8)->Arg(kRgb32)->Arg(kOneBit)->Unit(
      benchmark::kMillisecond);
}

BENCHMARK(BM_Page)
    ->ArgNames({"kind", "page"})
    ->ArgsProduct({{kIndex8, kRgb32, kOneBit}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Make)->Apply(Kinds);
BENCHMARK(BM_Clear)->Apply(Kinds);
BENCHMARK(BM_Fill)->Apply(Kinds);
BENCHMARK(BM_Read)->Apply(Kinds);
BENCHMARK(BM_Memcpy)->Apply(Kinds);

}  // namespace
