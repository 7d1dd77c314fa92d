#include "platform/host/graphics/ht_fill_queue.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

bool HT_Fill_Queue::add(const HT_Rendition& rendition, const HT_DCI_Point* points, int count,
                        long long top, long long bottom) {
  try {
    fills_.push_back(Fill{rendition, points_.size(), count, top, bottom});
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

void HT_Fill_Queue::draw_in_bands(const Row_Drawer& draw) {
  if (fills_.empty()) return;
  const std::vector<Fill> fills = std::move(fills_);
  const std::vector<HT_DCI_Point> points = std::move(points_);
  fills_.clear();
  points_.clear();

  // The fills by the band of their top row, each band's in the order queued.
  long long last_band = 0;
  for (const Fill& fill : fills) last_band = std::max(last_band, fill.bottom / kBandRows);
  std::vector<std::size_t> starts(static_cast<std::size_t>(last_band) + 2, 0);
  for (const Fill& fill : fills) ++starts[static_cast<std::size_t>(fill.top / kBandRows) + 1];
  for (std::size_t band = 1; band < starts.size(); ++band) starts[band] += starts[band - 1];
  std::vector<std::size_t> by_band(fills.size());
  {
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < fills.size(); ++i) {
      by_band[next[static_cast<std::size_t>(fills[i].top / kBandRows)]++] = i;
    }
  }

  // The fills that reach the band, in the order queued: those carried from
  // the bands below merged with those that begin in it.
  std::vector<std::size_t> carried;
  std::vector<std::size_t> reaching;
  for (long long band = 0; band <= last_band; ++band) {
    const auto at = static_cast<std::size_t>(band);
    const auto begins = by_band.begin() + static_cast<std::ptrdiff_t>(starts[at]);
    const auto ends = by_band.begin() + static_cast<std::ptrdiff_t>(starts[at + 1]);
    reaching.clear();
    std::merge(carried.begin(), carried.end(), begins, ends, std::back_inserter(reaching));
    carried.clear();
    const long long first = band * kBandRows;
    const long long last = first + kBandRows - 1;
    for (const std::size_t i : reaching) {
      const Fill& fill = fills[i];
      draw(fill, points.data() + fill.first_point, std::max(fill.top, first),
           std::min(fill.bottom, last));
      if (fill.bottom > last) carried.push_back(i);
    }
  }
}
