#include "platform/host/graphics/ht_contour_row_spans.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <new>

#include "platform/host/graphics/ht_contour_edge.h"

namespace {

constexpr long long kLimit = HT_EXACT_PIXEL_LIMIT;
// A row finds its place by a mask.
static_assert(std::has_single_bit(static_cast<unsigned long long>(HT_Row_Span_Table::kKeptRows)));

std::atomic<std::size_t> g_kept_bytes{0};

// Takes `bytes` from the limit all tables share; false, taking nothing, when
// they do not fit.
bool TakeBytes(std::size_t bytes) {
  std::size_t kept = g_kept_bytes.load(std::memory_order_relaxed);
  do {
    if (bytes > HT_Row_Span_Table::kKeptBytesLimit - kept) return false;
  } while (!g_kept_bytes.compare_exchange_weak(kept, kept + bytes, std::memory_order_relaxed));
  return true;
}

void GiveBytes(std::size_t bytes) {
  g_kept_bytes.fetch_sub(bytes, std::memory_order_relaxed);
}

// Room for `count` elements in the empty vector, their bytes taken from the
// shared limit; false, with none, when they do not fit.
template <typename T>
bool Reserve(std::vector<T>& vector, std::size_t count) {
  if (!TakeBytes(count * sizeof(T))) return false;
  try {
    vector.reserve(count);
  } catch (const std::bad_alloc&) {
    GiveBytes(count * sizeof(T));
    return false;
  }
  g_kept_bytes.fetch_add((vector.capacity() - count) * sizeof(T), std::memory_order_relaxed);
  return true;
}

// Empties the vector and gives its bytes back to the shared limit.
template <typename T>
void Release(std::vector<T>& vector) {
  GiveBytes(vector.capacity() * sizeof(T));
  std::vector<T>().swap(vector);
}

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

HT_Row_Span_Table& HT_Row_Span_Table::operator=(const HT_Row_Span_Table& other) {
  if (this != &other) clear();
  return *this;
}

HT_Row_Span_Table::~HT_Row_Span_Table() {
  clear();
}

const std::vector<HT_Pixel_Span>* HT_Row_Span_Table::row(const std::vector<HT_Float_XY>& points,
                                                         const std::vector<int>& sizes,
                                                         long long y) {
  if (state_ == State::kUnknown) {
    state_ = State::kExact;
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
    if (state_ == State::kExact && low <= high) {
      // No pixel outside the region's rows is on an edge or between two.
      first_row_ = std::max(Whole(std::ceil(low)), -kLimit);
      last_row_ = std::min(Whole(std::floor(high)), kLimit);
    }
  }
  if (state_ == State::kInexact || y < -kLimit || y > kLimit) return nullptr;
  if (y < first_row_ || y > last_row_) return &empty_;
  try {
    // A place for each row of the region, up to kKeptRows: any kKeptRows
    // rows in a row have places of their own.
    const std::size_t places =
        std::bit_ceil(static_cast<std::size_t>(std::min(last_row_ - first_row_ + 1, kKeptRows)));
    if (kept_.empty() && Reserve(kept_, places)) kept_.resize(places);
    if (kept_.empty()) {
      HT_Contour_Row_Spans(points, sizes, y, row_, crossings_);
      return &row_;
    }
    Kept_Row& kept = kept_[static_cast<std::size_t>(y - first_row_) & (places - 1)];
    if (kept.known && kept.y == y) return &kept.spans;
    kept.known = false;
    HT_Contour_Row_Spans(points, sizes, y, row_, crossings_);
    // The row and the place trade their room, as the shared limit allows.
    const std::size_t held = kept.spans.capacity() * sizeof(HT_Pixel_Span);
    const std::size_t wanted = row_.capacity() * sizeof(HT_Pixel_Span);
    if (wanted > held && !TakeBytes(wanted - held)) return &row_;
    if (wanted < held) GiveBytes(held - wanted);
    kept.spans.swap(row_);
    kept.y = y;
    kept.known = true;
    return &kept.spans;
  } catch (const std::bad_alloc&) {
    // Without room for the spans the pixels are asked one by one.
    return nullptr;
  }
}

void HT_Row_Span_Table::clear() {
  for (Kept_Row& kept : kept_) Release(kept.spans);
  Release(kept_);
  state_ = State::kUnknown;
  first_row_ = 0;
  last_row_ = -1;
  row_ = {};
  crossings_ = {};
}

std::size_t HT_Row_Span_Table::kept_bytes() {
  return g_kept_bytes.load(std::memory_order_relaxed);
}
