#include "platform/host/graphics/ht_contour_row_spans.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "platform/host/graphics/ht_contour_edge.h"

namespace {

constexpr long long kLimit = HT_EXACT_PIXEL_LIMIT;
// A row finds its block by a shift and its place in it by a mask.
static_assert(std::has_single_bit(static_cast<unsigned long long>(HT_Row_Span_Table::kBlockRows)));
static_assert(HT_Row_Span_Table::kBlockRows <= 64, "a block's known rows are the bits of a word");
constexpr int kBlockShift =
    std::countr_zero(static_cast<unsigned long long>(HT_Row_Span_Table::kBlockRows));
static_assert(kLimit <= INT32_MAX, "kept columns fit 32 bits");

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

// No pixel of row y lies on the edge a-b, which crosses the row at
// `crossing`: its side, turned to grow along the whole row, is below zero at
// the column before the crossing and above it at the column after. Mostly
// so, told by two looks instead of AddEdgeRun's bisections.
inline bool OffThePixels(double ax, double ay, double bx, double by, double y, double crossing) {
  const double after = std::ceil(crossing);
  const double turn = by > ay ? -1.0 : 1.0;
  return turn * HT_Edge_Side(ax, ay, bx, by, after - 1, y) < 0 &&
         turn * HT_Edge_Side(ax, ay, bx, by, after, y) > 0;
}

// The pixels of row y on the edge a-b, whose rows y lies within, and where
// the edge crosses the row, if it does.
inline void AddEdge(double ax, double ay, double bx, double by, double y, bool crosses,
                    double crossing, std::vector<double>& crossings,
                    std::vector<HT_Pixel_Span>& spans) {
  if (crosses) {
    crossings.push_back(crossing);
    if (OffThePixels(ax, ay, bx, by, y, crossing)) return;
  }
  AddEdgeRun(ax, ay, bx, by, y, spans);
}

// The row's spans from its crossings and the pixels on its edges, which
// `spans` holds. A pixel x is inside when an odd number of crossings c have
// x < c: from the k-th crossing (sorted) to the next, n - k of them.
void FinishRow(std::vector<double>& crossings, std::vector<HT_Pixel_Span>& spans) {
  const std::size_t runs = spans.size();
  if (!std::is_sorted(crossings.begin(), crossings.end())) {
    std::sort(crossings.begin(), crossings.end());
  }
  const std::size_t n = crossings.size();
  for (std::size_t k = 1 - n % 2; k <= n; k += 2) {
    const long long from = k == 0 ? -kLimit : std::max(Whole(std::ceil(crossings[k - 1])), -kLimit);
    const long long to = k == n ? kLimit : std::min(Whole(std::ceil(crossings[k])) - 1, kLimit);
    if (from <= to) spans.push_back({from, to});
  }
  // Both parts come sorted but for edge runs out of the crossings' order.
  const auto middle = spans.begin() + static_cast<std::ptrdiff_t>(runs);
  if (!std::is_sorted(spans.begin(), middle, HT_Span_Begins_Before)) {
    std::sort(spans.begin(), middle, HT_Span_Begins_Before);
  }
  std::inplace_merge(spans.begin(), middle, spans.end(), HT_Span_Begins_Before);
  HT_Merge_Sorted_Spans(spans);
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
      const bool crosses = (ay > row) != (by > row);
      AddEdge(ax, ay, bx, by, row, crosses, crosses ? HT_Edge_Crossing(ax, ay, bx, by, row) : 0,
              crossings, spans);
    }
    first += static_cast<std::size_t>(size);
  }
  FinishRow(crossings, spans);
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
  if (state_ == State::kUnknown) Start(points, sizes);
  if (state_ == State::kInexact || y < -kLimit || y > kLimit) return nullptr;
  if (y < first_row_ || y > last_row_) return &empty_;
  const auto place = static_cast<std::size_t>(y & (kBlockRows - 1));
  if (Block* block = Find(y >> kBlockShift); block != nullptr && (block->known >> place & 1) != 0) {
    const std::vector<Kept_Span>& kept = block->rows[place];
    try {
      row_.resize(kept.size());
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    std::transform(kept.begin(), kept.end(), row_.begin(), [](const Kept_Span& span) {
      return HT_Pixel_Span{span.first, span.last};
    });
    return &row_;
  }
  try {
    WorkOut(points, sizes, y);
  } catch (const std::bad_alloc&) {
    // A walk cut short cannot go on; without room for the spans the pixels
    // are asked one by one.
    walk_.clear();
    walking_ = false;
    return nullptr;
  }
  Keep(y);
  return &row_;
}

void HT_Row_Span_Table::Start(const std::vector<HT_Float_XY>& points,
                              const std::vector<int>& sizes) {
  state_ = State::kExact;
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  for (const HT_Float_XY& point : points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      state_ = State::kInexact;
      return;
    }
    low = std::min<double>(low, point.y);
    high = std::max<double>(high, point.y);
  }
  if (low > high) return;
  // No pixel outside the region's rows is on an edge or between two.
  first_row_ = std::max(Whole(std::ceil(low)), -kLimit);
  last_row_ = std::min(Whole(std::floor(high)), kLimit);
  // Without room for the walk every row looks at every edge.
  if (first_row_ <= last_row_) walking_ = walk_.reset(points, sizes, first_row_, last_row_);
}

void HT_Row_Span_Table::WorkOut(const std::vector<HT_Float_XY>& points,
                                const std::vector<int>& sizes, long long y) {
  if (!walking_) {
    HT_Contour_Row_Spans(points, sizes, y, row_, crossings_);
    return;
  }
  row_.clear();
  crossings_.clear();
  const auto row = static_cast<double>(y);
  for (const HT_Contour_Edge_Walk::Edge_At_Row& e : walk_.row(points, y)) {
    const HT_Float_XY& a = points[e.edge.first_point];
    const HT_Float_XY& b = points[e.edge.first_point + 1];
    AddEdge(a.x, a.y, b.x, b.y, row, e.crosses, e.x, crossings_, row_);
  }
  FinishRow(crossings_, row_);
}

std::vector<HT_Row_Span_Table::Placed_Block>::iterator HT_Row_Span_Table::Seek(long long index) {
  return std::lower_bound(blocks_.begin(), blocks_.end(), index,
                          [](const Placed_Block& placed, long long i) { return placed.index < i; });
}

HT_Row_Span_Table::Block* HT_Row_Span_Table::Find(long long index) {
  if (found_ < blocks_.size() && blocks_[found_].index == index) return blocks_[found_].block.get();
  const auto at = Seek(index);
  if (at == blocks_.end() || at->index != index) return nullptr;
  found_ = static_cast<std::size_t>(at - blocks_.begin());
  return at->block.get();
}

bool HT_Row_Span_Table::Keep(long long y) {
  const long long index = y >> kBlockShift;
  if (index != working_) {
    working_ = index;
    while (kept_bytes() > kKeptBytesLimit / 2 && GiveBackFarthest(index)) {
    }
  }
  Block* block = Find(index);
  if (block == nullptr) block = MakeBlock(index);
  if (block == nullptr) return false;
  const auto place = static_cast<std::size_t>(y & (kBlockRows - 1));
  std::vector<Kept_Span>& kept = block->rows[place];
  if (!MakeRoom(row_.size() * sizeof(Kept_Span), index)) return false;
  try {
    kept.reserve(row_.size());
  } catch (const std::bad_alloc&) {
    GiveBytes(row_.size() * sizeof(Kept_Span));
    return false;
  }
  g_kept_bytes.fetch_add((kept.capacity() - row_.size()) * sizeof(Kept_Span),
                         std::memory_order_relaxed);
  for (const HT_Pixel_Span& span : row_) {
    kept.push_back({static_cast<std::int32_t>(span.first), static_cast<std::int32_t>(span.last)});
  }
  block->known |= std::uint64_t{1} << place;
  return true;
}

HT_Row_Span_Table::Block* HT_Row_Span_Table::MakeBlock(long long index) {
  if (blocks_.size() == blocks_.capacity()) {
    const std::size_t had = blocks_.capacity();
    const std::size_t more = std::max<std::size_t>(had, 4);
    if (!MakeRoom(more * sizeof(Placed_Block), index)) return nullptr;
    try {
      blocks_.reserve(had + more);
    } catch (const std::bad_alloc&) {
      GiveBytes(more * sizeof(Placed_Block));
      return nullptr;
    }
    g_kept_bytes.fetch_add((blocks_.capacity() - had - more) * sizeof(Placed_Block),
                           std::memory_order_relaxed);
  }
  if (!MakeRoom(sizeof(Block), index)) return nullptr;
  std::unique_ptr<Block> block(new (std::nothrow) Block);
  if (block == nullptr) {
    GiveBytes(sizeof(Block));
    return nullptr;
  }
  const auto at = Seek(index);
  found_ = static_cast<std::size_t>(at - blocks_.begin());
  return blocks_.insert(at, Placed_Block{index, std::move(block)})->block.get();
}

bool HT_Row_Span_Table::MakeRoom(std::size_t bytes, long long index) {
  while (!TakeBytes(bytes)) {
    if (!GiveBackFarthest(index)) return false;
  }
  return true;
}

bool HT_Row_Span_Table::GiveBackFarthest(long long index) {
  if (blocks_.empty()) return false;
  const auto distance = [index](const Placed_Block& placed) {
    return placed.index > index ? placed.index - index : index - placed.index;
  };
  const auto farthest =
      distance(blocks_.back()) > distance(blocks_.front()) ? blocks_.end() - 1 : blocks_.begin();
  if (farthest->index == index) return false;
  GiveBack(*farthest->block);
  blocks_.erase(farthest);
  found_ = 0;
  return true;
}

void HT_Row_Span_Table::GiveBack(Block& block) {
  for (std::vector<Kept_Span>& kept : block.rows) Release(kept);
  GiveBytes(sizeof(Block));
}

void HT_Row_Span_Table::clear() {
  for (Placed_Block& placed : blocks_) GiveBack(*placed.block);
  Release(blocks_);
  walk_.clear();
  walking_ = false;
  state_ = State::kUnknown;
  first_row_ = 0;
  last_row_ = -1;
  found_ = 0;
  working_ = 0;
  row_ = {};
  crossings_ = {};
}

std::size_t HT_Row_Span_Table::kept_bytes() {
  return g_kept_bytes.load(std::memory_order_relaxed);
}
