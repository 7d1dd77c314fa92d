// The pixel spans of a page of 100,000 triangles up to 400 dots across on an
// A2 page at 720 dpi (11748 x 16671 pixels): the edge walk of
// HT_Polygon_Spans against the former scan-line fill, which divides for every
// edge and sorts on every row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/host/graphics/ht_polygon_spans.h"
#include "tests/platform/host/row_spans_reference.h"

namespace {

// Rows are walked from 0 to kHeight and spans are clipped at kWidth, both bounds inclusive, in the
// loops and in PagePixels below.
constexpr int kWidth = 11748;
constexpr int kHeight = 16671;
constexpr int kTriangles = 100000;
constexpr int kAcross = 400;

// Built once, on the first call, from a fixed seed, so both benchmarks and every run see the same
// 300,000 points. Each triangle's corners lie up to kAcross right of and below a random point
// (left, top), so a triangle can run past the right and bottom edges of the page.
const std::vector<HT_DCI_Point>& Triangles() {
  static const std::vector<HT_DCI_Point> points = [] {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> x(0, kWidth - 1);
    std::uniform_int_distribution<int> y(0, kHeight - 1);
    std::uniform_int_distribution<int> offset(0, kAcross);
    std::vector<HT_DCI_Point> list;
    for (int i = 0; i < kTriangles; ++i) {
      const int left = x(random), top = y(random);
      // The three corners of a triangle are stored one after another, so both benchmarks step
      // through the list by 3.
      for (int k = 0; k < 3; ++k) list.push_back({left + offset(random), top + offset(random), 0});
    }
    return list;
  }();
  return points;
}

// The pixels of the spans within the page, as the fill cuts them.
long long PagePixels(const std::vector<HT_Pixel_Span>& spans) {
  // Each span is clipped to the page before counting. A span from -5 to 10 gives 10 - 0 + 1 = 11
  // pixels, and one from -20 to -3 gives -2, which the outer max turns into 0.
  long long pixels = 0;
  for (const HT_Pixel_Span& span : spans) {
    pixels += std::max(0LL, std::min<long long>(span.last, kWidth) - std::max(span.first, 0LL) + 1);
  }
  return pixels;
}

// Each triangle's rows run from its least to its greatest y, clipped to the page. The reference
// fill rebuilds each row's spans from scratch, reusing the spans and crossings buffers between
// calls.
void BM_ScanLineFill(benchmark::State& state) {
  const std::vector<HT_DCI_Point>& points = Triangles();
  std::vector<HT_Pixel_Span> spans;
  std::vector<double> crossings;
  long long pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (std::size_t i = 0; i < points.size(); i += 3) {
      const HT_DCI_Point* triangle = &points[i];
      long long top = triangle[0].y, bottom = triangle[0].y;
      for (int k = 1; k < 3; ++k) {
        top = std::min<long long>(top, triangle[k].y);
        bottom = std::max<long long>(bottom, triangle[k].y);
      }
      for (long long y = std::max(top, 0LL); y <= std::min<long long>(bottom, kHeight); ++y) {
        ReferenceRowSpans(triangle, 3, y, spans, crossings);
        pixels += PagePixels(spans);
      }
    }
    // Keeps the sum from being optimized away. The counter reports the last iteration's total, so
    // the two benchmarks can be checked against the same pixel count.
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_ScanLineFill)->Unit(benchmark::kMillisecond);

void BM_EdgeWalk(benchmark::State& state) {
  const std::vector<HT_DCI_Point>& points = Triangles();
  HT_Polygon_Spans polygon;
  std::vector<HT_Pixel_Span> spans;
  long long pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (std::size_t i = 0; i < points.size(); i += 3) {
      // Rows are requested in increasing y from the clipped top, with the same clipping as the
      // scan-line loop, so both benchmarks count the same rows.
      polygon.reset(&points[i], 3);
      const long long bottom = std::min<long long>(polygon.bottom(), kHeight);
      for (long long y = std::max(polygon.top(), 0LL); y <= bottom; ++y) {
        polygon.row(y, spans);
        pixels += PagePixels(spans);
      }
    }
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_EdgeWalk)->Unit(benchmark::kMillisecond);

}  // namespace
