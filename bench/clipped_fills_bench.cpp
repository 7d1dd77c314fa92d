// Full-page fills under clip regions on an A4 page at 720 dpi (5953 x 8419
// pixels), queued and drawn band by band into a device that only counts the
// pixels it is handed:
// - sawtooth regions of 5,801 points whose every row crosses every tooth,
//   20 fills under each region, on the page's lowest 256 rows, 1 to 16
//   regions: past some 10 of them their rows outgrow what regions may keep;
// - 40 fills under one region of 3,000 short teeth, with and without the
//   queue drawn after each fill, as a dot, an image or a clear between fills
//   draws it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/host/graphics/ht_renderer_data.h"
#include "platform/host/graphics/ht_standard_draw.h"

namespace {

constexpr int kWidth = 5953;
constexpr int kHeight = 8419;

// A device whose rectangle action adds up the pixels it is handed.
class CountingDevice : public HT_Renderer_Data {
 public:
  CountingDevice(int width, int height) {
    configured_renderer_options().set_color_system(HT_COLOR_SYSTEM_RGB32);
    configured_renderer_options().set_window_size(HT_Int_XY{width - 1, height - 1});
    install_action(HT_ACTION_DRAW_RGB32_IMAGE, this, reinterpret_cast<HT_Action_Function>(&Count));
    fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
  }

  static void Count(CountingDevice* device, HT_Rendition*, const HT_DCI_Point* corner1,
                    const HT_DCI_Point* corner2, int, const void*) {
    device->pixels += corner2->x - corner1->x + 1;
  }

  long long pixels = 0;
};

HT_Smart_Pointer<HT_Contour_Set_Data> Region(const std::vector<HT_Float_XY>& contour) {
  HT_Smart_Pointer<HT_Contour_Set_Data> region(new HT_Contour_Set_Data());
  region->add_contour(contour.data(), static_cast<int>(contour.size()));
  return region;
}

// 2,900 teeth two columns apart, the page's full height, `shift` columns
// from the left: each row holds one pixel of each.
std::vector<HT_Float_XY> Sawtooth(float shift) {
  std::vector<HT_Float_XY> saw;
  for (int k = 0; k < 2900; ++k) {
    saw.push_back({shift + static_cast<float>(2 * k), 0});
    saw.push_back({shift + static_cast<float>(2 * k + 1), kHeight});
  }
  saw.push_back({shift + 5800, 0});
  return saw;
}

// The page, its left side 3,000 teeth 16 columns deep: each row crosses two
// or three edges of 6,002.
std::vector<HT_Float_XY> ToothedPage() {
  std::vector<HT_Float_XY> page;
  constexpr int kPoints = 6000;
  for (int i = 0; i < kPoints; ++i) {
    page.push_back({i % 2 == 0 ? 0.5f : 16.5f, static_cast<float>(kHeight - 1) *
                                                   static_cast<float>(kPoints - 1 - i) /
                                                   static_cast<float>(kPoints - 1)});
  }
  page.push_back({kWidth - 1, 0});
  page.push_back({kWidth - 1, kHeight - 1});
  return page;
}

// A rectangle over the whole window, as a strip of two triangles.
void FillPage(CountingDevice& device, HT_Rendition& rendition, int height) {
  const HT_DCI_Point strip[] = {
      {0, 0, 0}, {kWidth - 1, 0, 0}, {0, height - 1, 0}, {kWidth - 1, height - 1, 0}};
  HD_Standard_Draw_DCI_Polytriangle(&device, &rendition, 4, strip);
}

void BM_SawtoothRegions(benchmark::State& state) {
  constexpr int kRows = 256;
  constexpr int kFillsEach = 20;
  const auto regions = static_cast<int>(state.range(0));
  long long pixels = 0;
  for (auto _ : state) {
    CountingDevice device(kWidth, kRows);
    HT_Rendition rendition;
    for (int r = 0; r < regions; ++r) {
      rendition.set_clip_region(Region(Sawtooth(static_cast<float>(r))));
      for (int fill = 0; fill < kFillsEach; ++fill) FillPage(device, rendition, kRows);
    }
    rendition.set_clip_region({});
    HD_Flush_Fills(&device);
    pixels = device.pixels;
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_SawtoothRegions)
    ->ArgName("regions")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

void BM_FillsBetweenFlushes(benchmark::State& state) {
  constexpr int kFills = 40;
  const bool flushed = state.range(0) != 0;
  const std::vector<HT_Float_XY> contour = ToothedPage();
  long long pixels = 0;
  for (auto _ : state) {
    CountingDevice device(kWidth, kHeight);
    HT_Rendition rendition;
    rendition.set_clip_region(Region(contour));
    for (int fill = 0; fill < kFills; ++fill) {
      FillPage(device, rendition, kHeight);
      if (flushed) HD_Flush_Fills(&device);
    }
    HD_Flush_Fills(&device);
    pixels = device.pixels;
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_FillsBetweenFlushes)
    ->ArgName("flushed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
