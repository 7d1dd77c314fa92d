// An A2 page at 720 dpi (11748 x 16671 pixels) filled by one image, per
// colour system, with and without colour changes: through the rectangle
// image action (rows in the device's pixel format) and through the strip
// drawer (an image source serving strips from memory), against a memcpy of
// the page raster's bytes; and the one-row 1-bit rectangles a polygon fill
// sends, at byte-aligned and unaligned columns.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/memcpy_baseline.h"
#include "driver/device/raster.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_rendition.h"

namespace {

constexpr int kWidth = 11747;  // m_width: columns 0 .. kWidth
constexpr int kHeight = 16670;

enum System { kIndex8 = 0, kRgb32 = 1, kBitonal = 2 };

// A device with its page raster, as the page start leaves it.
struct Page {
  explicit Page(int system, bool change) {
    device.m_width = kWidth;
    device.m_height = kHeight;
    device.m_color_system = system;
    device.configured_renderer_options().set_bitonal_format(
        HT_Bitonal_Format{HT_BITONAL_SET_IS_COLOR, 0});
    if (system == kIndex8) {
      static const Img::PaletteEntry palette[256] = {};
      device.m_raster.create_palette_image(kWidth + 1, kHeight + 1, palette);
    } else {
      device.m_raster.create_image(kWidth + 1, kHeight + 1,
                                   system == kRgb32 ? kImageKind32Bit : kImageKind1Bit,
                                   Img::kUnsignedData);
    }
    if (change) {
      device.m_change_color = 1;
      device.m_convert_color[0] = 1;
      device.m_compare_rgb[0] = RGB_Triple{255, 0, 0};
      device.m_swap_rgb[0] = RGB_Triple{0, 0, 255};
      device.m_compare_index[0] = 181;
      device.m_swap_index[0] = 6;
    }
    Touch();
  }
  // Touches every page of the raster, as a page that was drawn before.
  void Touch() {
    for (int y = 0; y <= kHeight; ++y) {
      const auto row = device.m_raster.row(y);
      std::memset(row.data(), 0, row.size());
    }
  }
  ~Page() {
    device.m_raster.release_image();
    Img::Image::releaseSpareMemory();
  }
  std::size_t RasterBytes() const {
    return device.m_raster.image()->rowBytes() * static_cast<std::size_t>(kHeight + 1);
  }
  RASTER_Driver device;
  HT_Rendition rendition;
};

// The bytes of one row of the image in the device's pixel format.
std::size_t RowBytes(int system) {
  const std::size_t pixels = kWidth + 1;
  return system == kRgb32 ? pixels * 4 : system == kIndex8 ? pixels : (pixels + 7) / 8;
}

void BM_RectangleAction(benchmark::State& state) {
  const auto system = static_cast<int>(state.range(0));
  Page page(system, state.range(1) != 0);
  const std::size_t row_bytes = RowBytes(system);
  std::vector<std::uint8_t> rows(row_bytes * (kHeight + 1));
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 13);
  const HT_DCI_Point corner1{0, kHeight, 0};
  const HT_DCI_Point corner2{kWidth, 0, 0};
  const HT_Bitonal_Format format{HT_BITONAL_SET_IS_COLOR, 0};
  for (auto _ : state) {
    switch (system) {
      case kIndex8:
        raster_plotter_draw_index8_image(&page.device, &page.rendition, &corner1, &corner2,
                                         static_cast<int>(row_bytes), rows.data());
        break;
      case kRgb32:
        raster_plotter_draw_rgb32_image(&page.device, &page.rendition, &corner1, &corner2,
                                        static_cast<int>(row_bytes), rows.data());
        break;
      default:
        raster_plotter_draw_bitonal_image(&page.device, &page.rendition, &corner1, &corner2,
                                          static_cast<int>(row_bytes), rows.data(), &format);
        break;
    }
    benchmark::DoNotOptimize(page.device.m_raster.row(0).data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.RasterBytes()));
}

// 100,000 one-row rectangles of 61 pixels of one bitonal colour, as the
// polygon fill sends them, scattered over the page: each starting on a byte
// or at bits 1 .. 7 of one in turn (unaligned).
void BM_BitonalSpans(benchmark::State& state) {
  const bool unaligned = state.range(0) != 0;
  Page page(kBitonal, false);
  constexpr int kSpans = 100000;
  constexpr int kPixels = 61;
  const std::vector<std::uint8_t> row((kPixels + 7) / 8, 0xFF);
  const HT_Bitonal_Format format{HT_BITONAL_SET_IS_COLOR, 0};
  std::vector<HT_DCI_Point> corners;
  for (int k = 0; k < kSpans; ++k) {
    const int byte = static_cast<int>((k * 7919LL) % ((kWidth - kPixels) / 8 - 1));
    const int x = 8 * byte + (unaligned ? 1 + k % 7 : 0);
    const int y = static_cast<int>((k * 104729LL) % kHeight);
    corners.push_back(HT_DCI_Point{x, y, 0});
    corners.push_back(HT_DCI_Point{x + kPixels - 1, y, 0});
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < corners.size(); i += 2) {
      raster_plotter_draw_bitonal_image(&page.device, &page.rendition, &corners[i], &corners[i + 1],
                                        static_cast<int>(row.size()), row.data(), &format);
    }
    benchmark::DoNotOptimize(page.device.m_raster.row(0).data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kSpans));
}

// An image source that serves every strip from one buffer of rows.
struct MemorySource {
  static HT_Image_Strip* Fetch(HT_Strip_Request* request, void* user, void**) {
    auto* self = static_cast<MemorySource*>(user);
    const int bits = request->bits_per_pixel;
    // 2-bit requests take a byte a pixel.
    const long long bits_per_pixel = bits == 2 ? 8 : bits;
    const long long row_bytes =
        ((static_cast<long long>(kWidth + 1) * bits_per_pixel + 31) >> 3) & ~3LL;
    const long long rows = request->last_row - request->first_row + 1;
    if (self->pixels.size() < static_cast<std::size_t>(row_bytes * rows)) {
      self->pixels.resize(static_cast<std::size_t>(row_bytes * rows));
      for (std::size_t i = 0; i < self->pixels.size(); ++i) {
        self->pixels[i] =
            bits == 2 ? static_cast<std::uint8_t>(1 + i % 2) : static_cast<std::uint8_t>(i * 13);
      }
    }
    self->strip =
        HT_Image_Strip{self->pixels.data(), static_cast<std::int32_t>(row_bytes), 0, {0, 0}};
    return &self->strip;
  }
  HT_Image_Source record{};
  std::vector<std::uint8_t> pixels;
  HT_Image_Strip strip{};
};

void BM_StripDrawer(benchmark::State& state) {
  const auto system = static_cast<int>(state.range(0));
  Page page(system, false);
  MemorySource source;
  source.record.right = kWidth;
  source.record.last_row = kHeight;
  source.record.fetch = &MemorySource::Fetch;
  source.record.user = &source;
  const HT_DCI_Point corner{0, 0, 0};
  for (auto _ : state) {
    raster_plotter_draw_dci_ism_image(&page.device, &page.rendition, &corner, &source.record);
    benchmark::DoNotOptimize(page.device.m_raster.row(0).data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.RasterBytes()));
}

void BM_Memcpy(benchmark::State& state) {
  MemcpyBaseline(state, RowBytes(static_cast<int>(state.range(0))) * (kHeight + 1));
}

BENCHMARK(BM_RectangleAction)
    ->ArgNames({"system", "change"})
    ->Args({kIndex8, 0})
    ->Args({kIndex8, 1})
    ->Args({kRgb32, 0})
    ->Args({kRgb32, 1})
    ->Args({kBitonal, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitonalSpans)->ArgName("unaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripDrawer)
    ->ArgName("system")
    ->Arg(kIndex8)
    ->Arg(kRgb32)
    ->Arg(kBitonal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->ArgName("system")->Arg(kIndex8)->Arg(kRgb32)->Arg(kBitonal)->Unit(
    benchmark::kMillisecond);

}  // namespace
