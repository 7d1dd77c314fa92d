// A clip region's pixel spans row by row against its own point test: every
// pixel of every kind of region must come out the same, in whatever order
// the rows are asked and however many regions keep rows.
#include "platform/host/graphics/ht_contour_row_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/host/graphics/ht_clip_runs.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_rendition.h"

namespace {

using Contour = std::vector<HT_Float_XY>;

// A star of `points` points, concave, its points off the pixel grid.
Contour Star(int points, double cx, double cy, double inner, double outer) {
  Contour star;
  for (int i = 0; i < points; ++i) {
    const double angle = 2 * 3.14159265358979 * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    star.push_back({static_cast<float>(cx + r * std::cos(angle)),
                    static_cast<float>(cy + r * std::sin(angle))});
  }
  return star;
}

// Random contours on a quarter-pixel grid, crossing themselves at will.
std::vector<Contour> Tangle(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> quarter(0, 80);
  std::vector<Contour> contours(2);
  for (Contour& contour : contours) {
    for (int i = 0; i < 9; ++i) {
      contour.push_back(
          {static_cast<float>(quarter(random)) / 4.0f, static_cast<float>(quarter(random)) / 4.0f});
    }
  }
  return contours;
}

struct Region {
  std::string name;
  std::vector<Contour> contours;
  // Pixels compared: the contours' bounds widened by the margin, unless a
  // window is given (x0, x1, y0, y1).
  std::vector<long long> window = {};
  bool exact = true;  // row spans can be told
};

std::vector<Region> Regions() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto limit = static_cast<float>(HT_EXACT_PIXEL_LIMIT);
  std::vector<Region> regions = {
      {"integer rectangle", {{{2, 3}, {12, 3}, {12, 9}, {2, 9}}}},
      {"fractional rectangle", {{{2.5f, 3.25f}, {11.75f, 3.25f}, {11.75f, 8.5f}, {2.5f, 8.5f}}}},
      {"rectangle given clockwise and closed", {{{2, 3}, {2, 9}, {12, 9}, {12, 3}, {2, 3}}}},
      {"200-point star", {Star(200, 60.3, 50.7, 15.2, 44.9)}},
      {"star of whole points", {{{0, 10}, {8, 8}, {10, 0}, {12, 8}, {20, 10}, {12, 12}, {10, 20}}}},
      {"square with a hole with an island",
       {{{0, 0}, {30, 0}, {30, 30}, {0, 30}},
        {{5, 5}, {25, 5}, {25, 25}, {5, 25}},
        {{10.5f, 10.5f}, {20, 10.5f}, {20, 20}, {10.5f, 20}}}},
      {"bow tie", {{{0, 0}, {20, 14}, {20, 0}, {0, 14}}}},
      {"pentagram", {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}}},
      {"overlapping squares",
       {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}},
      {"steps on whole rows and columns",
       {{{0, 0}, {4, 0}, {4, 2}, {8, 2}, {8, 4}, {12, 4}, {12, 8}, {0, 8}}}},
      {"edges along pixel centres and between them",
       {{{1, 1}, {1, 6.5f}, {4.5f, 6.5f}, {4.5f, 3}, {9, 3}, {9, 1}}}},
      {"slopes through pixel centres", {{{0, 0}, {9, 3}, {3, 12}, {-6, 9}}}},
      {"nearly horizontal edge", {{{0, 5}, {300, 5.0001f}, {300, 9}, {0, 9}}}},
      {"nearly vertical edge", {{{5, 0}, {5.0001f, 300}, {9, 300}, {9, 0}}}},
      {"collinear points", {{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 5}}}},
      {"contour folded onto a line", {{{0, 0}, {10, 5}, {4, 2}, {-2, -1}}}},
      {"one point on a pixel", {{{3, 4}}}},
      {"one point off the grid", {{{3.5f, 4}}}},
      {"two points", {{{1, 1}, {7, 4}}}},
      {"sliver between rows", {{{0, 0.2f}, {10, 0.3f}, {10, 0.8f}}}},
      {"tiny triangle around a pixel", {{{2.9f, 3.9f}, {3.1f, 3.9f}, {3, 4.1f}}}},
      {"tiny triangle between pixels", {{{3.2f, 3.2f}, {3.8f, 3.2f}, {3.5f, 3.8f}}}},
      {"far off the window", {Star(40, -50000.5, 70000.25, 30, 90)}},
      {"near the exact limit",
       {{{limit - 40, limit - 30}, {limit, limit - 30}, {limit, limit}, {limit - 40, limit}}},
       {HT_EXACT_PIXEL_LIMIT - 45, HT_EXACT_PIXEL_LIMIT + 5, HT_EXACT_PIXEL_LIMIT - 35,
        HT_EXACT_PIXEL_LIMIT + 5}},
      {"beyond the exact limit",
       {{{3e7f, 3e7f}, {3e7f + 64, 3e7f}, {3e7f + 64, 3e7f + 64}, {3e7f, 3e7f + 64}}},
       {30000000 - 8, 30000000 + 72, 30000000 - 8, 30000000 + 72}},
      {"huge triangle", {{{-1e30f, -1e30f}, {1e30f, -1e30f}, {0, 1e30f}}}, {-20, 20, -20, 20}},
      {"taller than a table", {{{0, -1e7f}, {3, -1e7f}, {3.5f, 1e7f}, {0, 1e7f}}}, {-3, 6, -5, 5}},
      {"a point that is no number",
       {{{0, 0}, {10, 0}, {nan, 5}, {0, 10}}},
       {-3, 13, -3, 13},
       false},
      {"no contour", {}, {-3, 3, -3, 3}},
  };
  for (unsigned seed = 1; seed <= 12; ++seed) {
    regions.push_back({"tangle " + std::to_string(seed), Tangle(seed)});
  }
  return regions;
}

std::unique_ptr<HT_Contour_Set_Data> MakeSet(const std::vector<Contour>& contours) {
  auto set = std::make_unique<HT_Contour_Set_Data>();
  for (const Contour& contour : contours) {
    set->add_contour(contour.data(), static_cast<int>(contour.size()));
  }
  return set;
}

// The pixels a row's clip runs hold, from x0 to x1.
std::vector<bool> RowByRuns(const HT_Contour_Set_Data& set, long long y, long long x0,
                            long long x1) {
  std::vector<bool> held(static_cast<std::size_t>(x1 - x0 + 1), false);
  long long previous = x0 - 2;
  HT_For_Clip_Runs(set, y, x0, x1, [&](long long first, long long last) {
    EXPECT_LE(x0, first);
    EXPECT_LE(first, last);
    EXPECT_LE(last, x1);
    EXPECT_GT(first, previous + 1) << "runs in order and apart";
    previous = last;
    for (long long x = first; x <= last; ++x) held[static_cast<std::size_t>(x - x0)] = true;
  });
  return held;
}

TEST(HtContourRowSpans, HoldExactlyThePixelsThePointTestHolds) {
  for (const Region& region : Regions()) {
    SCOPED_TRACE(region.name);
    const std::unique_ptr<HT_Contour_Set_Data> made = MakeSet(region.contours);
    HT_Contour_Set_Data& set = *made;
    std::vector<long long> window = region.window;
    if (window.empty()) {
      double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
      for (const HT_Float_XY& p : set.points()) {
        x0 = std::min<double>(x0, p.x);
        x1 = std::max<double>(x1, p.x);
        y0 = std::min<double>(y0, p.y);
        y1 = std::max<double>(y1, p.y);
      }
      window = {static_cast<long long>(std::floor(x0)) - 3, static_cast<long long>(x1) + 3,
                static_cast<long long>(std::floor(y0)) - 3, static_cast<long long>(y1) + 3};
    }
    std::vector<long long> rows;
    std::vector<std::vector<bool>> rows_held;
    for (long long y = window[2]; y <= window[3]; ++y) {
      const bool told = std::llabs(y) <= HT_EXACT_PIXEL_LIMIT && region.exact;
      EXPECT_EQ(set.row_spans(y) != nullptr, told) << "row " << y;
      const std::vector<bool> held = RowByRuns(set, y, window[0], window[1]);
      for (long long x = window[0]; x <= window[1]; ++x) {
        const bool inside =
            set.point_inside(HT_DCI_Float_Point{static_cast<float>(x), static_cast<float>(y), 0});
        ASSERT_EQ(held[static_cast<std::size_t>(x - window[0])], inside) << x << ", " << y;
      }
      rows.push_back(y);
      rows_held.push_back(held);
    }
    // Asked again in any order each row is the same: of the region, its
    // rows kept, and of a new one, each row worked out from wherever the
    // last one left the walk over its edges, down or up or far.
    std::vector<std::size_t> down(rows.size());
    for (std::size_t i = 0; i < down.size(); ++i) down[i] = down.size() - 1 - i;
    std::vector<std::size_t> shuffled = down;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::vector<std::size_t>& order : {down, shuffled}) {
      const std::unique_ptr<HT_Contour_Set_Data> anew = MakeSet(region.contours);
      for (const std::size_t i : order) {
        ASSERT_EQ(RowByRuns(*anew, rows[i], window[0], window[1]), rows_held[i])
            << "row " << rows[i];
        ASSERT_EQ(RowByRuns(set, rows[i], window[0], window[1]), rows_held[i]) << "row " << rows[i];
      }
    }
  }
}

// Teeth from row 0 up to row `height`, two columns apart: every row crosses
// every tooth.
Contour Sawtooth(int teeth, float height, float shift) {
  Contour saw;
  for (int k = 0; k < teeth; ++k) {
    saw.push_back({shift + static_cast<float>(4 * k), 0});
    saw.push_back({shift + static_cast<float>(4 * k + 2), height});
  }
  return saw;
}

// Mend: each region kept every row it was asked for as long as it lived, and
// a queued fill keeps its region alive, so tall ragged regions held
// gigabytes. Asked band by band as queued fills ask, more regions than the
// shared limit holds answer right, and keep within it.
TEST(HtContourRowSpans, RegionsKeepTheirRowsWithinOneSharedLimit) {
  constexpr int kRegions = 30;
  constexpr long long kHeight = 128;
  constexpr long long kBand = HT_Row_Span_Table::kBlockRows;
  const std::size_t before = HT_Row_Span_Table::kept_bytes();
  std::vector<std::unique_ptr<HT_Contour_Set_Data>> regions;
  for (int r = 0; r < kRegions; ++r) {
    const Contour saw = Sawtooth(1200, kHeight, static_cast<float>(r));
    regions.push_back(std::make_unique<HT_Contour_Set_Data>());
    regions.back()->add_contour(saw.data(), static_cast<int>(saw.size()));
  }
  std::size_t most = 0;
  std::vector<std::vector<HT_Pixel_Span>> expected(kBand);
  std::vector<double> crossings;
  for (long long band = 0; band < kHeight; band += kBand) {
    for (const auto& region : regions) {
      for (long long y = band; y < band + kBand; ++y) {
        HT_Contour_Row_Spans(region->points(), region->contour_sizes(), y,
                             expected[static_cast<std::size_t>(y - band)], crossings);
      }
      for (int fill = 0; fill < 2; ++fill) {
        for (long long y = band; y < band + kBand; ++y) {
          const std::vector<HT_Pixel_Span>* spans = region->row_spans(y);
          ASSERT_NE(spans, nullptr);
          ASSERT_EQ(*spans, expected[static_cast<std::size_t>(y - band)]) << "row " << y;
          most = std::max(most, HT_Row_Span_Table::kept_bytes());
          ASSERT_LE(HT_Row_Span_Table::kept_bytes(), HT_Row_Span_Table::kKeptBytesLimit);
        }
      }
    }
  }
  EXPECT_GT(most, HT_Row_Span_Table::kKeptBytesLimit / 16 * 15) << "the limit is reached";
  regions.clear();
  EXPECT_EQ(HT_Row_Span_Table::kept_bytes(), before);
}

// Mend: a region kept only the last 64 rows it was asked for, so a fill drawn
// after a flush, asking every row again, worked every row out again. Rows
// stay kept as long as the shared limit has room: asked again with other
// points (as many, so that the table's edges still name them), a kept row
// does not change.
TEST(HtContourRowSpans, RowsStayKeptWhileTheLimitHasRoom) {
  constexpr long long kHeight = 300;
  const Contour saw = Sawtooth(40, kHeight, 0);
  Contour moved = saw;
  for (HT_Float_XY& point : moved) point.x += 1000;
  const std::vector<int> sizes = {static_cast<int>(saw.size())};
  HT_Row_Span_Table table;
  std::vector<std::vector<HT_Pixel_Span>> first(kHeight + 1);
  for (long long y = 0; y <= kHeight; ++y) {
    const std::vector<HT_Pixel_Span>* spans = table.row(saw, sizes, y);
    ASSERT_NE(spans, nullptr);
    first[static_cast<std::size_t>(y)] = *spans;
  }
  for (long long y = 0; y <= kHeight; ++y) {
    const std::vector<HT_Pixel_Span>* spans = table.row(moved, sizes, y);
    ASSERT_NE(spans, nullptr);
    ASSERT_EQ(*spans, first[static_cast<std::size_t>(y)]) << "row " << y;
  }
}

// Asking one row of a tall region keeps that row, and room for no more than
// a block of rows: no place for each of the region's rows.
TEST(HtContourRowSpans, OneRowOfATallRegionKeepsLittle) {
  constexpr std::size_t kLittle = 4096;
  for (const float height : {1e5f, 1e7f}) {
    SCOPED_TRACE(height);
    const HT_Float_XY tall[] = {{0, 0}, {3, 0}, {3.5f, height}, {0, height}};
    HT_Contour_Set_Data set;
    set.add_contour(tall, 4);
    const std::size_t before = HT_Row_Span_Table::kept_bytes();
    ASSERT_NE(set.row_spans(777), nullptr);
    EXPECT_EQ(*set.row_spans(777), (std::vector<HT_Pixel_Span>{{0, 3}}));
    const std::size_t kept = HT_Row_Span_Table::kept_bytes() - before;
    EXPECT_GT(kept, 0u) << "the row is kept";
    EXPECT_LE(kept, kLittle);
  }
}

// While all tables together keep more than half the limit, a region keeps
// no rows but those of the block it works in: rows it may not be asked for
// again leave room for those other regions work on.
TEST(HtContourRowSpans, PastHalfTheLimitARegionKeepsOnlyTheBlockItWorksIn) {
  constexpr long long kBlock = HT_Row_Span_Table::kBlockRows;
  std::vector<std::unique_ptr<HT_Contour_Set_Data>> others;
  while (HT_Row_Span_Table::kept_bytes() <= HT_Row_Span_Table::kKeptBytesLimit / 2) {
    const Contour saw = Sawtooth(2000, kBlock, static_cast<float>(others.size()));
    others.push_back(MakeSet({saw}));
    for (long long y = 0; y < kBlock; ++y) ASSERT_NE(others.back()->row_spans(y), nullptr);
    ASSERT_LT(others.size(), 100u);
  }
  const Contour saw = Sawtooth(50, 10 * kBlock, 0);
  const std::unique_ptr<HT_Contour_Set_Data> region = MakeSet({saw});
  const std::size_t before = HT_Row_Span_Table::kept_bytes();
  std::size_t one_block = 0;
  for (long long y = 0; y < 10 * kBlock; ++y) {
    ASSERT_NE(region->row_spans(y), nullptr);
    const std::size_t kept = HT_Row_Span_Table::kept_bytes() - before;
    if (y == kBlock - 1) one_block = kept;
    if (y >= kBlock) {
      ASSERT_LE(kept, 2 * one_block) << "row " << y;
    }
  }
}

// Without room for the sorted edges a region still answers every row, from
// all of its edges.
TEST(HtContourRowSpans, WithoutRoomForItsEdgesARegionLooksAtThemAll) {
  const Contour star = Star(200, 60.3, 50.7, 15.2, 44.9);
  const std::vector<int> sizes = {static_cast<int>(star.size())};
  HT_Row_Span_Table table;
  HT_Fail_Allocation(1);
  const std::vector<HT_Pixel_Span>* first = table.row(star, sizes, 20);
  const bool refused = HT_Allocation_Failed();
  HT_Fail_Allocation(0);
  ASSERT_TRUE(refused);
  ASSERT_NE(first, nullptr);
  std::vector<HT_Pixel_Span> expected;
  std::vector<double> crossings;
  for (long long y = 0; y <= 100; ++y) {
    HT_Contour_Row_Spans(star, sizes, y, expected, crossings);
    const std::vector<HT_Pixel_Span>* spans = table.row(star, sizes, y);
    ASSERT_NE(spans, nullptr);
    ASSERT_EQ(*spans, expected) << "row " << y;
  }
}

TEST(HtContourRowSpans, AnAddedContourChangesTheRowsAlreadyWorkedOut) {
  HT_Contour_Set_Data set;
  const HT_Float_XY square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  set.add_contour(square, 4);
  ASSERT_NE(set.row_spans(5), nullptr);
  EXPECT_EQ(*set.row_spans(5), (std::vector<HT_Pixel_Span>{{0, 10}}));
  const HT_Float_XY hole[] = {{3, 3}, {6, 3}, {6, 6}, {3, 6}};
  set.add_contour(hole, 4);
  EXPECT_EQ(*set.row_spans(5), (std::vector<HT_Pixel_Span>{{0, 3}, {6, 10}}));
  const HT_Float_XY beside[] = {{20, 20}, {30, 20}, {30, 30}};
  set.add_contour(beside, 3);
  EXPECT_EQ(*set.row_spans(20), (std::vector<HT_Pixel_Span>{{20, 30}}));
}

}  // namespace
