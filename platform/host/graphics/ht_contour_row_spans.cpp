#include "platform/host/graphics/ht_contour_row_spans.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/host/graphics/ht_contour_edge.h"

namespace {

constexpr long long kLimit = HT_EXACT_PIXEL_LIMIT;
// A region taller than this keeps no table of its rows.
constexpr long long kTableRows = 1LL << 21;

// A whole number of a double, held to one beyond the limit either way.
long long Whole(double value) {
  constexpr auto reach = static_cast<double>(kLimit + 1);
  return static_cast<long long>(std::clamp(value, -reach, reach));
}

// The first x of lo .. hi for which `reached` holds, hi + 1 if none; it
// must hold from some x on.
template <typename Predicate>
long long FirstWhere(long long lo, long long hi, Predicate reached) {
  ++hi;
  while (lo < hi) {
    const long long mid = lo + (hi - lo) / 2;
    if (reached(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// The pixels of row y on the edge a-b, whose rows y lies within. They are
// one run: along the row the edge's side changes sign once, monotonically,
// rounding included, so the run is found by bisection with HT_Edge_Side
// itself, within the columns of the edge's bounds.
void AddEdgeRun(double ax, double ay, double bx, double by, double y,
                std::vector<HT_Pixel_Span>& spans) {
  const long long lo = std::max(Whole(std::ceil(std::min(ax, bx))), -kLimit);
  const long long hi = std::min(Whole(std::floor(std::max(ax, bx))), kLimit);
  if (lo > hi) return;
  const auto side = [&](long long x) {
    return HT_Edge_Side(ax, ay, bx, by, static_cast<double>(x), y);
  };
  long long first = lo;
  long long last = hi;
  if (ay == by) {
    // The side is the same all along a horizontal edge.
    if (side(lo) != 0) return;
  } else {
    // The side turned to grow along the row.
    const double turn = by > ay ? -1.0 : 1.0;
    first = FirstWhere(lo, hi, [&](long long x) { return turn * side(x) >= 0; });
    last = FirstWhere(first, hi, [&](long long x) { return turn * side(x) > 0; }) - 1;
  }
  if (first <= last) spans.push_back({first, last});
}

}  // namespace

void HT_Contour_Row_Spans(const std::vector<HT_Float_XY>& points, const std::vector<int>& sizes,
                          long long y, std::vector<HT_Pixel_Span>& spans,
                          std::vector<double>& crossings) {
  spans.clear();
  crossings.clear();
  const auto row = static_cast<double>(y);
  std::size_t first = 0;
  for (const int size : sizes) {
    for (int i = 0; i + 1 < size; ++i) {
      const HT_Float_XY& a = points[first + static_cast<std::size_t>(i)];
      const HT_Float_XY& b = points[first + static_cast<std::size_t>(i + 1)];
      const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
      if (row < std::min(ay, by) || row > std::max(ay, by)) continue;
      if ((ay > row) != (by > row)) crossings.push_back(HT_Edge_Crossing(ax, ay, bx, by, row));
      AddEdgeRun(ax, ay, bx, by, row, spans);
    }
    first += static_cast<std::size_t>(size);
  }
  // A pixel x is inside when an odd number of crossings c have x < c: from
  // the k-th crossing (sorted) to the next, n - k of them.
  std::sort(crossings.begin(), crossings.end());
  const std::size_t n = crossings.size();
  for (std::size_t k = 0; k <= n; ++k) {
    if ((n - k) % 2 == 0) continue;
    const long long from = k == 0 ? -kLimit : std::max(Whole(std::ceil(crossings[k - 1])), -kLimit);
    const long long to = k == n ? kLimit : std::min(Whole(std::ceil(crossings[k])) - 1, kLimit);
    if (from <= to) spans.push_back({from, to});
  }
  HT_Sort_And_Merge_Spans(spans);
}

const std::vector<HT_Pixel_Span>* HT_Row_Span_Table::row(const std::vector<HT_Float_XY>& points,
                                                         const std::vector<int>& sizes,
                                                         long long y) {
  try {
    if (state_ == State::kUnknown) {
      state_ = State::kOneRow;
      first_row_ = 0;
      last_row_ = -1;
      double low = HUGE_VAL;
      double high = -HUGE_VAL;
      for (const HT_Float_XY& point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
          state_ = State::kInexact;
          break;
        }
        low = std::min<double>(low, point.y);
        high = std::max<double>(high, point.y);
      }
      if (state_ != State::kInexact && low <= high) {
        // No pixel outside the region's rows is on an edge or between two.
        first_row_ = std::max(Whole(std::ceil(low)), -kLimit);
        last_row_ = std::min(Whole(std::floor(high)), kLimit);
        const long long count = last_row_ - first_row_ + 1;
        if (count > 0 && count <= kTableRows) {
          rows_.resize(static_cast<std::size_t>(count));
          known_.assign(static_cast<std::size_t>(count), 0);
          state_ = State::kTable;
        }
      }
    }
    if (state_ == State::kInexact || y < -kLimit || y > kLimit) return nullptr;
    if (y < first_row_ || y > last_row_) return &empty_;
    if (state_ == State::kOneRow) {
      if (!one_row_known_ || one_row_ != y) {
        one_row_known_ = false;
        HT_Contour_Row_Spans(points, sizes, y, one_, crossings_);
        one_row_ = y;
        one_row_known_ = true;
      }
      return &one_;
    }
    const auto at = static_cast<std::size_t>(y - first_row_);
    if (known_[at] == 0) {
      HT_Contour_Row_Spans(points, sizes, y, rows_[at], crossings_);
      known_[at] = 1;
    }
    return &rows_[at];
  } catch (const std::bad_alloc&) {
    // Without room for the spans the pixels are asked one by one.
    return nullptr;
  }
}

void HT_Row_Span_Table::clear() {
  *this = HT_Row_Span_Table();
}
