/*
 * Turns a polygon into pixel spans row by row. reset splits the polygon into edges sorted by their
 * low row and into single-row runs. row walks the edges crossing each asked row, stepping them
 * exactly from one row to the next and computing them outright after a skip. It then pairs the
 * crossings after an insertion sort and merges in that row's runs.
 */
#include "platform/host/graphics/ht_polygon_spans.h"

#include <algorithm>
#include <climits>

namespace {

// Two crossings in the same open pixel interval give the same pixels in
// either order, so a crossing sorts by its floor, and after the integers.
long long SortKey(long long x, long long r) {
  // A crossing at exactly 3 keys 6, anything strictly between 3 and 4 keys 7, and 4 keys 8.
  return 2 * x + (r != 0 ? 1 : 0);
}

}  // namespace

void HT_Polygon_Spans::reset(const HT_DCI_Point* points, int count) {
  edges_.clear();
  runs_.clear();
  top_ = 0;
  bottom_ = -1;
  if (points == nullptr || count < 1) {
    restart();
    return;
  }
  top_ = bottom_ = points[0].y;
  for (int i = 0; i < count; ++i) {
    const HT_DCI_Point& a = points[i];
    const HT_DCI_Point& b = points[(i + 1) % count];
    const HT_DCI_Point& before = points[(i + count - 1) % count];
    top_ = std::min<long long>(top_, a.y);
    bottom_ = std::max<long long>(bottom_, a.y);
    // A peak vertex gets its own pixel, because both of its edges stop short of row a.y.
    if (before.y < a.y && b.y < a.y) runs_.push_back({a.y, {a.x, a.x}});
    // Horizontal edges become runs only, which also keeps rise above 0 for the divisions below.
    if (a.y == b.y) {
      runs_.push_back({a.y, {std::min<long long>(a.x, b.x), std::max<long long>(a.x, b.x)}});
      continue;
    }
    const HT_DCI_Point& low = a.y < b.y ? a : b;
    const HT_DCI_Point& high = a.y < b.y ? b : a;
    Edge edge{};
    edge.low = low.y;
    edge.high = high.y;
    edge.x_low = low.x;
    edge.run = static_cast<long long>(high.x) - low.x;
    edge.rise = edge.high - edge.low;
    edge.step = edge.run / edge.rise;
    edge.step_r = edge.run % edge.rise;
    // C++ division truncates toward zero, and this turns it into floor: run -5 over rise 2 gives
    // -2 remainder -1, adjusted to step -3 and step_r 1.
    if (edge.step_r < 0) {
      edge.step -= 1;
      edge.step_r += edge.rise;
    }
    edges_.push_back(edge);
  }
  std::sort(edges_.begin(), edges_.end(),
            [](const Edge& a, const Edge& b) { return a.low < b.low; });
  std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
    return a.y != b.y ? a.y < b.y : a.span.first < b.span.first;
  });
  restart();
}

void HT_Polygon_Spans::restart() {
  active_.clear();
  next_edge_ = 0;
  next_run_ = 0;
  next_low_ = edges_.empty() ? LLONG_MAX : edges_[0].low;
  // LLONG_MAX means nothing is left, so the checks in row never fire.
  next_run_row_ = runs_.empty() ? LLONG_MAX : runs_[0].y;
  walking_ = false;
}

// The crossing at row y computed directly; (y - low) * run reaches 2^64 for
// coordinates at the ends of the int range.
void HT_Polygon_Spans::MoveTo(Edge& edge, long long y) {
  const __int128 offset = static_cast<__int128>(y - edge.low) * edge.run;
  auto quotient = static_cast<long long>(offset / edge.rise);
  auto remainder = static_cast<long long>(offset % edge.rise);
  if (remainder < 0) {
    quotient -= 1;
    remainder += edge.rise;
  }
  edge.x = edge.x_low + quotient;
  edge.r = remainder;
}

void HT_Polygon_Spans::row(long long y, std::vector<HT_Pixel_Span>& spans) {
  spans.clear();
  if (walking_ && y <= last_row_) restart();
  const bool next_row = walking_ && y == last_row_ + 1;
  last_row_ = y;
  walking_ = true;

  Edge* const active = active_.data();
  const std::size_t count = active_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Edge& edge = active[i];
    // Edges are half-open in y: an edge does not cross its high row.
    if (edge.high <= y) continue;
    if (next_row) {
      // Without a branch: the carry follows the slope's fraction, which
      // the branch predictor cannot.
      const long long r = edge.r + edge.step_r;
      // step_r and r are both below rise, so there is at most one carry: rise 3, step_r 2 and r 2
      // give r 4, carry 1 and a new r of 1.
      const long long carry = r >= edge.rise ? 1 : 0;
      edge.x += edge.step + carry;
      // -carry is all ones when carry is 1, so rise is subtracted only then.
      edge.r = r - (edge.rise & -carry);
    } else {
      MoveTo(edge, y);
    }
    if (kept != i) active[kept] = edge;
    ++kept;
  }
  if (kept != count) active_.resize(kept);
  if (next_low_ <= y) Admit(y);

  // Insertion sort: the order changes little from row to row.
  for (std::size_t i = 1; i < active_.size(); ++i) {
    const long long key = SortKey(active_[i].x, active_[i].r);
    if (SortKey(active_[i - 1].x, active_[i - 1].r) <= key) continue;
    const Edge edge = active_[i];
    std::size_t j = i;
    for (; j > 0 && SortKey(active_[j - 1].x, active_[j - 1].r) > key; --j) {
      active_[j] = active_[j - 1];
    }
    active_[j] = edge;
  }
  // The pairs come sorted; one can only touch the one before.
  for (std::size_t i = 0; i + 1 < active_.size(); i += 2) {
    // The left crossing rounds up unless it is exact: crossings 2 1/3 and 5 give pixels 3..5. A
    // pair within one open interval gives no pixels and is skipped.
    const long long first = active_[i].x + (active_[i].r != 0 ? 1 : 0);
    const long long last = active_[i + 1].x;
    if (first > last) continue;
    if (!spans.empty() && first <= spans.back().last + 1) {
      spans.back().last = last;
    } else {
      spans.push_back({first, last});
    }
  }

  if (next_run_row_ <= y) AddRuns(y, spans);
}

void HT_Polygon_Spans::Admit(long long y) {
  for (; next_edge_ < edges_.size() && edges_[next_edge_].low <= y; ++next_edge_) {
    Edge edge = edges_[next_edge_];
    // After skipped rows an edge may have ended before it is admitted.
    if (edge.high <= y) continue;
    MoveTo(edge, y);
    active_.push_back(edge);
  }
  next_low_ = next_edge_ < edges_.size() ? edges_[next_edge_].low : LLONG_MAX;
}

void HT_Polygon_Spans::AddRuns(long long y, std::vector<HT_Pixel_Span>& spans) {
  while (next_run_ < runs_.size() && runs_[next_run_].y < y) ++next_run_;
  for (; next_run_ < runs_.size() && runs_[next_run_].y == y; ++next_run_) {
    spans.push_back(runs_[next_run_].span);
  }
  next_run_row_ = next_run_ < runs_.size() ? runs_[next_run_].y : LLONG_MAX;
  // Runs can overlap the crossing spans, so the row is sorted and merged again.
  HT_Sort_And_Merge_Spans(spans);
}
