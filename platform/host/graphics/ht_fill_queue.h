// Polygon fills a renderer holds back to draw them band by band: drawn one
// after the other, each fill's rows land all over a page raster much larger
// than the caches; drawn a band of rows at a time, every fill in the order it
// was queued, they land in the same few rows. Each pixel still receives its
// fills in the order they were called.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/host/graphics/ht_abort.h"
#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_rendition.h"

#pragma GCC visibility push(default)

class HT_Fill_Queue {
 public:
  // A queued fill: the rendition as it was when the fill was called, its
  // points, its rows `top` .. `bottom` (0 or more, counted upwards), and
  // whether the rendition's clip region cuts it.
  struct Fill {
    HT_Rendition rendition;
    std::size_t first_point = 0;
    int count = 0;
    long long top = 0;
    long long bottom = 0;
    bool clipped = false;
  };
  // Draws rows `first` .. `last` of fill number `index` (from 0, in the
  // order queued), whose points are `points`.
  using Row_Drawer =
      std::function<void(std::size_t index, const Fill& fill, const HT_DCI_Point* points,
                         long long first, long long last)>;

  static constexpr long long kBandRows = 64;
  static_assert(HT_Row_Span_Table::kBlockRows % kBandRows == 0,
                "a band's rows lie in one block of a clip region's kept rows");
  static constexpr std::size_t kFillLimit = 65536;
  static constexpr std::size_t kPointLimit = 262144;  // 3 MB of points

  // Queueing is off until the limits are set: every fill is drawn when it
  // is called. 0 fills turns it off again.
  void set_limits(std::size_t fills, std::size_t points) {
    fill_limit_ = fills;
    point_limit_ = points;
  }
  bool on() const { return fill_limit_ > 0; }
  bool empty() const { return fills_.empty(); }
  std::size_t size() const { return fills_.size(); }
  // Holds as many fills or points as its limits let it.
  bool full() const { return fills_.size() >= fill_limit_ || points_.size() >= point_limit_; }

  // Queues a copy of the fill; false, with nothing queued, when memory
  // runs out.
  bool add(const HT_Rendition& rendition, const HT_DCI_Point* points, int count, long long top,
           long long bottom, bool clipped = false);

  // Empties the queue, then draws what it held band by band: for each band
  // of kBandRows rows, from row 0 up, every fill with rows in it in the
  // order queued, those rows. A fill's rows are asked in increasing order,
  // so that a drawer can carry what it worked out for a fill to its next
  // band. Without memory to sort them by band the fills are drawn whole, one
  // after the other. What is queued while drawing waits for the next call.
  // The abort object, when given, is asked before each fill of each band: a
  // band of many fills takes long, and once the plot is cancelled the fills
  // not yet drawn are dropped.
  void draw_in_bands(const Row_Drawer& draw, HT_Abort* abort = nullptr);

 private:
  std::vector<Fill> fills_;
  std::vector<HT_DCI_Point> points_;
  std::size_t fill_limit_ = 0;
  std::size_t point_limit_ = 0;
};

#pragma GCC visibility pop
