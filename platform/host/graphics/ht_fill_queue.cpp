#include "platform/host/graphics/ht_fill_queue.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "platform/host/graphics/ht_host_allocator.h"

bool HT_Fill_Queue::add(const HT_Rendition& rendition, const HT_DCI_Point* points, int count,
                        long long top, long long bottom, bool clipped) {
  try {
    fills_.push_back(Fill{rendition, points_.size(), count, top, bottom, clipped});
  } catch (const std::bad_alloc&) {
    return false;
  }
  try {
    points_.insert(points_.end(), points, points + count);
  } catch (const std::bad_alloc&) {
    fills_.pop_back();
    return false;
  }
  return true;
}

void HT_Fill_Queue::draw_in_bands(const Row_Drawer& draw, HT_Abort* abort) {
  if (fills_.empty()) return;
  const auto cancelled = [abort] { return abort != nullptr && abort->check(HT_ABORT_QUERY) != 0; };
  const std::vector<Fill> fills = std::move(fills_);
  const std::vector<HT_DCI_Point> points = std::move(points_);
  fills_.clear();
  points_.clear();

  // The fills by the band of their top row, each band's in the order queued,
  // bands counted from the lowest; all the room the drawing needs is taken
  // first, from the host's allocator. Without it the fills are drawn one by
  // one.
  long long low_band = fills[0].top / kBandRows;
  long long high_band = low_band;
  for (const Fill& fill : fills) {
    low_band = std::min(low_band, fill.top / kBandRows);
    high_band = std::max(high_band, fill.bottom / kBandRows);
  }
  const auto slot = [&](const Fill& fill) {
    return static_cast<std::size_t>(fill.top / kBandRows - low_band);
  };
  using Places = std::vector<std::size_t, HT_Host_Allocator<std::size_t>>;
  Places starts;
  Places by_band;
  Places carried;
  Places reaching;
  try {
    starts.assign(static_cast<std::size_t>(high_band - low_band) + 2, 0);
    by_band.resize(fills.size());
    carried.reserve(fills.size());
    reaching.reserve(fills.size());
    for (const Fill& fill : fills) ++starts[slot(fill) + 1];
    for (std::size_t band = 1; band < starts.size(); ++band) starts[band] += starts[band - 1];
    Places next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < fills.size(); ++i) by_band[next[slot(fills[i])]++] = i;
  } catch (const std::bad_alloc&) {
    for (std::size_t i = 0; i < fills.size() && !cancelled(); ++i) {
      draw(i, fills[i], points.data() + fills[i].first_point, fills[i].top, fills[i].bottom);
    }
    return;
  }

  // The fills that reach the band, in the order queued: those carried from
  // the bands below merged with those that begin in it.
  for (long long band = low_band; band <= high_band; ++band) {
    const auto at = static_cast<std::size_t>(band - low_band);
    const auto begins = by_band.begin() + static_cast<std::ptrdiff_t>(starts[at]);
    const auto ends = by_band.begin() + static_cast<std::ptrdiff_t>(starts[at + 1]);
    reaching.clear();
    std::merge(carried.begin(), carried.end(), begins, ends, std::back_inserter(reaching));
    carried.clear();
    const long long first = band * kBandRows;
    const long long last = first + kBandRows - 1;
    for (const std::size_t i : reaching) {
      if (cancelled()) return;
      const Fill& fill = fills[i];
      draw(i, fill, points.data() + fill.first_point, std::max(fill.top, first),
           std::min(fill.bottom, last));
      if (fill.bottom > last) carried.push_back(i);
    }
  }
}
