// The edge walk of HT_Polygon_Spans gives, row for row, the spans of the
// former scan-line fill, whatever rows are asked and in whatever jumps.
#include "platform/host/graphics/ht_polygon_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/host/row_spans_reference.h"

void PrintTo(const HT_Pixel_Span& span, std::ostream* out) {
  *out << span.first << ".." << span.last;
}

namespace {

using Polygon = std::vector<HT_DCI_Point>;

std::string Describe(const Polygon& polygon) {
  std::string text;
  for (const HT_DCI_Point& point : polygon) {
    text += "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
  }
  return text;
}

// Compares the rows asked, in that order, with the reference; stops at the
// first row that differs.
void ExpectRowsAsReference(HT_Polygon_Spans& walk, const Polygon& polygon,
                           const std::vector<long long>& rows) {
  std::vector<HT_Pixel_Span> spans;
  std::vector<HT_Pixel_Span> expected;
  std::vector<double> crossings;
  for (const long long y : rows) {
    walk.row(y, spans);
    ReferenceRowSpans(polygon.data(), static_cast<int>(polygon.size()), y, expected, crossings);
    if (spans != expected) {
      ADD_FAILURE() << "polygon " << Describe(polygon) << " row " << y
                    << "\n  walk: " << testing::PrintToString(spans)
                    << "\n  reference: " << testing::PrintToString(expected);
      return;
    }
  }
}

// Every row from above the top to below the bottom; then rows with skips of
// up to `skip` rows, going back now and then to an earlier row. The walk is
// reused from polygon to polygon, as a fill reuses it.
void ExpectSameAsReference(HT_Polygon_Spans& walk, const Polygon& polygon, std::mt19937& random,
                           int skip = 5) {
  walk.reset(polygon.data(), static_cast<int>(polygon.size()));
  ASSERT_LE(walk.top(), walk.bottom()) << Describe(polygon);
  std::vector<long long> rows;
  for (long long y = walk.top() - 1; y <= walk.bottom() + 1; ++y) rows.push_back(y);
  ExpectRowsAsReference(walk, polygon, rows);

  rows.clear();
  std::uniform_int_distribution<int> step(1, skip);
  std::uniform_int_distribution<int> back(0, 7);
  for (long long y = walk.top() - 2; y <= walk.bottom() + 1; y += step(random)) {
    if (back(random) == 0) y -= step(random);
    rows.push_back(y);
  }
  ExpectRowsAsReference(walk, polygon, rows);
}

TEST(HtPolygonSpans, RowsAreThoseOfTheScanLineFill) {
  const std::vector<Polygon> table = {
      // Horizontal edges: on the top, the bottom and half-way.
      {{0, 0}, {5, 0}, {5, 3}, {0, 3}},
      {{2, 0}, {7, 0}, {11, 6}, {-3, 6}},
      {{0, 0}, {6, 0}, {6, 3}, {10, 3}, {10, 7}, {0, 7}},
      {{0, 0}, {8, 0}, {8, 4}, {6, 4}, {6, 2}, {2, 2}, {2, 4}, {0, 4}},
      {{0, 5}, {3, 5}, {3, 5}, {9, 5}, {4, 0}},
      // Integer crossings, on every row and every other.
      {{0, 0}, {4, 8}, {8, 0}},
      {{0, 0}, {6, 3}, {0, 6}},
      {{0, 0}, {9, 3}, {3, 6}},
      // Slivers: one pixel tall or wide, needles without a pixel inside.
      {{0, 0}, {10, 1}, {20, 0}},
      {{0, 0}, {1, 20}, {0, 40}},
      {{0, 0}, {1000, 1}, {1000, 2}},
      {{0, 0}, {3, 100}, {4, 100}},
      {{0, 0}, {10, 3}, {11, 3}},
      {{0, 0}, {1, 7}, {2, 13}},
      {{5, 0}, {5, 9}, {6, 9}},
      // Degenerate: a point, a point thrice, lines, collinear points.
      {{5, 5}},
      {{5, 5}, {5, 5}, {5, 5}},
      {{0, 0}, {7, 3}},
      {{2, 0}, {2, 5}},
      {{0, 2}, {9, 2}},
      {{0, 0}, {3, 3}, {9, 9}},
      {{0, 0}, {9, 9}, {3, 3}},
      {{0, 0}, {0, 4}, {0, 2}, {0, 8}},
      // Off the window and negative.
      {{-50, -30}, {40, 10}, {-10, 70}},
      {{-900, -400}, {-20, -3}, {-700, -1}},
      {{-5, 3}, {30000, 4}, {-30000, 9}},
      // Concave and self-intersecting.
      {{0, -10}, {6, 8}, {-9, -3}, {9, -3}, {-6, 8}},
      {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
      {{0, 0}, {10, 5}, {0, 10}, {4, 5}},
      {{0, 0}, {12, 0}, {12, 9}, {9, 2}, {6, 9}, {3, 2}, {0, 9}},
      {{0, 0}, {20, 3}, {1, 6}, {19, 9}, {2, 12}, {18, 15}, {0, 18}},
      {{0, 0}, {7, 0}, {7, 7}, {0, 7}, {0, 2}, {5, 2}, {5, 5}, {2, 5}, {2, 0}},
  };
  std::mt19937 random(7);
  HT_Polygon_Spans walk;
  for (const Polygon& polygon : table) ExpectSameAsReference(walk, polygon, random);
}

TEST(HtPolygonSpans, RandomPolygonsHaveTheRowsOfTheScanLineFill) {
  std::mt19937 random(20240613);
  const auto point = [&random](int centre_x, int centre_y, int reach) {
    std::uniform_int_distribution<int> offset(-reach, reach);
    return HT_DCI_Point{centre_x + offset(random), centre_y + offset(random), 0};
  };
  std::uniform_int_distribution<int> anywhere(-20000, 20000);
  HT_Polygon_Spans walk;
  // Small triangles over the whole range, as a page holds them.
  for (int i = 0; i < 3000; ++i) {
    const int x = anywhere(random), y = anywhere(random);
    ExpectSameAsReference(walk, {point(x, y, 200), point(x, y, 200), point(x, y, 200)}, random);
  }
  // Triangles across the whole range.
  for (int i = 0; i < 100; ++i) {
    ExpectSameAsReference(walk, {point(0, 0, 20000), point(0, 0, 20000), point(0, 0, 20000)},
                          random, 400);
  }
  // Tiny triangles: coincident points, collinear points and integer
  // crossings at every turn.
  for (int i = 0; i < 3000; ++i) {
    ExpectSameAsReference(walk, {point(0, 0, 4), point(0, 0, 4), point(0, 0, 4)}, random);
  }
  // Polygons of up to 12 points that cross themselves.
  std::uniform_int_distribution<int> points(4, 12);
  for (int i = 0; i < 1000; ++i) {
    Polygon polygon(points(random));
    for (HT_DCI_Point& corner : polygon) corner = point(0, 0, i % 2 == 0 ? 6 : 300);
    ExpectSameAsReference(walk, polygon, random);
  }
}

// Sorted, apart, each first <= last, and within the polygon's columns.
void ExpectSane(const std::vector<HT_Pixel_Span>& spans, long long left, long long right) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_LE(spans[i].first, spans[i].last);
    EXPECT_GE(spans[i].first, left);
    EXPECT_LE(spans[i].last, right);
    if (i > 0) {
      EXPECT_GT(spans[i].first, spans[i - 1].last + 1);
    }
  }
}

TEST(HtPolygonSpans, VerticesAtTheEndsOfTheIntRangeGiveSaneSpans) {
  const std::vector<Polygon> table = {
      {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}},
      {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}},
      {{INT_MIN, 0}, {INT_MAX, 1}, {INT_MIN, 2}},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}},
      {{INT_MAX, INT_MAX}},
  };
  for (const Polygon& polygon : table) {
    SCOPED_TRACE(Describe(polygon));
    long long left = polygon[0].x, right = polygon[0].x;
    for (const HT_DCI_Point& corner : polygon) {
      left = std::min<long long>(left, corner.x);
      right = std::max<long long>(right, corner.x);
    }
    HT_Polygon_Spans walk;
    walk.reset(polygon.data(), static_cast<int>(polygon.size()));
    std::vector<long long> rows = {walk.top(), walk.top() + 1, walk.bottom() - 1, walk.bottom()};
    for (long long y = -3; y <= 3; ++y) rows.push_back(y);
    // Rows walked one by one come out as rows reached by a jump.
    std::vector<HT_Pixel_Span> walked;
    std::vector<HT_Pixel_Span> jumped;
    HT_Polygon_Spans jump;
    jump.reset(polygon.data(), static_cast<int>(polygon.size()));
    for (const long long start : rows) {
      for (long long y = start; y < start + 3; ++y) {
        walk.row(y, walked);
        jump.reset(polygon.data(), static_cast<int>(polygon.size()));
        jump.row(y, jumped);
        EXPECT_EQ(walked, jumped) << "row " << y;
        if (y >= walk.top() && y <= walk.bottom()) {
          EXPECT_FALSE(walked.empty()) << "row " << y;
        }
        ExpectSane(walked, left, right);
      }
    }
  }
}

}  // namespace
