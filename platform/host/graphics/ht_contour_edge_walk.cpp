/*
 * Builds on reset a list of edges sorted by first row and an index of them by last row, then
 * answers each row query from the previous row: Up admits edges beginning in between and drops
 * ended ones, Down does the reverse or restarts from the first row when that visits fewer edges,
 * and Order computes crossings and re-sorts. Edges hold point indices, so row must get the same
 * points reset took.
 */
#include "platform/host/graphics/ht_contour_edge_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "platform/host/graphics/ht_contour_edge.h"

namespace {

using Edge = HT_Contour_Edge_Walk::Edge;
using Edge_At_Row = HT_Contour_Edge_Walk::Edge_At_Row;

bool TopBelow(const Edge& edge, long long y) {
  return edge.top < y;
}

bool BeforeCrossing(const Edge_At_Row& a, const Edge_At_Row& b) {
  return a.x < b.x;
}

}  // namespace

bool HT_Contour_Edge_Walk::reset(const std::vector<HT_Float_XY>& points,
                                 const std::vector<int>& sizes, long long first_row,
                                 long long last_row) {
  clear();
  first_row_ = first_row;
  // at_ one before first_row marks an empty active set, so the first row call walks Up from the
  // start.
  at_ = first_row - 1;
  // Edge point indices are kept in 32 bits, so more points than that cannot be numbered.
  if (points.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  const auto low = static_cast<double>(first_row);
  const auto high = static_cast<double>(last_row);
  try {
    std::size_t count = 0;
    for (const int size : sizes) count += static_cast<std::size_t>(std::max(size - 1, 0));
    by_top_.reserve(count);
    std::size_t first = 0;
    for (const int size : sizes) {
      for (int i = 0; i + 1 < size; ++i) {
        const std::size_t at = first + static_cast<std::size_t>(i);
        const double ay = points[at].y;
        const double by = points[at + 1].y;
        // A row holds the edge when it lies within the edge's ends.
        const double top = std::clamp(std::ceil(std::min(ay, by)), low, high + 1);
        const double bottom = std::clamp(std::floor(std::max(ay, by)), low - 1, high);
        // An edge from y 2.2 to 2.8 gives top 3 and bottom 2 and reaches no row; one from 2.5 to
        // 3.5 reaches row 3 only. The clamp keeps far ends in 32 bits and makes edges outside the
        // range fail here.
        if (top > bottom) continue;
        by_top_.push_back({static_cast<std::uint32_t>(at), static_cast<std::int32_t>(top),
                           static_cast<std::int32_t>(bottom)});
      }
      first += static_cast<std::size_t>(size);
    }
    std::stable_sort(by_top_.begin(), by_top_.end(),
                     [](const Edge& a, const Edge& b) { return a.top < b.top; });
    // by_bottom_ holds positions in by_top_, so by_top_ must not be reordered after this.
    by_bottom_.resize(by_top_.size());
    for (std::size_t i = 0; i < by_bottom_.size(); ++i) {
      by_bottom_[i] = static_cast<std::uint32_t>(i);
    }
    std::stable_sort(by_bottom_.begin(), by_bottom_.end(), [&](std::uint32_t a, std::uint32_t b) {
      return by_top_[a].bottom < by_top_[b].bottom;
    });
  } catch (const std::bad_alloc&) {
    clear();
    return false;
  }
  return true;
}

void HT_Contour_Edge_Walk::clear() {
  by_top_ = {};
  by_bottom_ = {};
  at_row_ = {};
  at_ = first_row_ - 1;
}

const HT_Contour_Edge_Walk::Edges_At_Row& HT_Contour_Edge_Walk::row(
    const std::vector<HT_Float_XY>& points, long long y) {
  if (y > at_) {
    Up(y);
  } else if (y < at_) {
    Down(y);
  }
  Order(points, y);
  return at_row_;
}

void HT_Contour_Edge_Walk::Up(long long y) {
  // Edges ending above y leave; then edges whose top lies in at_ + 1 .. y join, unless they also
  // end before y.
  std::erase_if(at_row_, [y](const Edge_At_Row& e) { return e.edge.bottom < y; });
  const auto from = std::lower_bound(by_top_.begin(), by_top_.end(), at_ + 1, TopBelow);
  const auto to = std::lower_bound(from, by_top_.end(), y + 1, TopBelow);
  for (auto edge = from; edge != to; ++edge) {
    if (edge->bottom >= y) at_row_.push_back({*edge, false, 0});
  }
  at_ = y;
}

void HT_Contour_Edge_Walk::Down(long long y) {
  const auto bottom_below = [this](std::uint32_t place, long long row) {
    return by_top_[place].bottom < row;
  };
  const auto from = std::lower_bound(by_bottom_.begin(), by_bottom_.end(), y, bottom_below);
  // Edges whose bottom lies in y .. at_ - 1 ended between the two rows and may reach y again.
  const auto to = std::lower_bound(from, by_bottom_.end(), at_, bottom_below);
  // begun counts the edges with top at most y, which is what a restart from the first row would
  // visit.
  const auto begun = std::lower_bound(by_top_.begin(), by_top_.end(), y + 1, TopBelow);
  // Starting again from the first row may look at fewer edges.
  if (static_cast<std::size_t>(begun - by_top_.begin()) <=
      at_row_.size() + static_cast<std::size_t>(to - from)) {
    at_row_.clear();
    at_ = first_row_ - 1;
    Up(y);
    return;
  }
  // Active edges all end at or below at_, which is above y, so once those starting below y leave,
  // the rest reach y.
  std::erase_if(at_row_, [y](const Edge_At_Row& e) { return e.edge.top > y; });
  for (auto place = from; place != to; ++place) {
    const Edge& edge = by_top_[*place];
    if (edge.top <= y) at_row_.push_back({edge, false, 0});
  }
  at_ = y;
}

void HT_Contour_Edge_Walk::Order(const std::vector<HT_Float_XY>& points, long long y) {
  const auto row = static_cast<double>(y);
  for (Edge_At_Row& e : at_row_) {
    const HT_Float_XY& a = points[e.edge.first_point];
    const HT_Float_XY& b = points[e.edge.first_point + 1];
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
    // The half-open test counts a vertex lying on the row with only one of its two edges when the
    // contour passes through it, keeping the crossing parity right.
    e.crosses = (ay > row) != (by > row);
    // Non-crossing edges get HUGE_VAL, so the sort puts them after every crossing edge.
    e.x = e.crosses ? HT_Edge_Crossing(ax, ay, bx, by, row) : HUGE_VAL;
  }
  // Insertion sort, as the order changes little from row to row; once it
  // has moved more than a few places an edge, a sort.
  const std::size_t count = at_row_.size();
  // With 10 edges the insertion sort gives up after more than 56 moves and falls back to
  // std::sort.
  const std::size_t most_moves = 4 * count + 16;
  std::size_t moves = 0;
  for (std::size_t i = 1; i < count; ++i) {
    if (!BeforeCrossing(at_row_[i], at_row_[i - 1])) continue;
    const Edge_At_Row e = at_row_[i];
    std::size_t j = i;
    do {
      at_row_[j] = at_row_[j - 1];
      --j;
    } while (j > 0 && BeforeCrossing(e, at_row_[j - 1]));
    at_row_[j] = e;
    moves += i - j;
    if (moves > most_moves) {
      std::sort(at_row_.begin(), at_row_.end(), BeforeCrossing);
      return;
    }
  }
}
