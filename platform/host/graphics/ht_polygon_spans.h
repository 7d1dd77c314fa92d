// The pixel spans of a polygon row by row, by walking its edges from row to
// row in exact integer steps.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_pixel_span.h"

#pragma GCC visibility push(default)

// The pixel spans of a polygon row by row: the inside by the even-odd rule
// (crossings counted half-open in y) and every pixel on an edge, merged. An
// edge crosses row y at a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); a pair of
// crossings c0 <= c1 holds the pixels ceil(c0) .. floor(c1).
class HT_Polygon_Spans {
 public:
  // Takes the polygon; the points need not outlive the call.
  void reset(const HT_DCI_Point* points, int count);
  // The lowest and highest rows with pixels; top() > bottom() when none.
  long long top() const { return top_; }
  long long bottom() const { return bottom_; }
  // The sorted, merged spans of row y. Rows come in increasing order, from
  // anywhere and skipping freely; a row at or before the last one asked
  // starts the walk again.
  void row(long long y, std::vector<HT_Pixel_Span>& spans);

 private:
  // A non-horizontal edge from row low to row high, and where it crosses
  // the row it was last moved to: x + r / rise, 0 <= r < rise.
  struct Edge {
    long long low;
    long long high;
    long long x_low;   // at row low
    long long run;     // x at high minus x at low
    long long rise;    // high - low, > 0
    long long step;    // floor(run / rise)
    long long step_r;  // run - step * rise
    long long x;
    long long r;
  };
  // Pixels a crossing pair cannot give: horizontal edges, and vertices above
  // both their neighbours, which end their edges without a crossing.
  struct Run {
    long long y;
    HT_Pixel_Span span;
  };

  void restart();
  static void MoveTo(Edge& edge, long long y);
  // Starts the edges that reach row y.
  void Admit(long long y);
  // Adds the runs of row y to its crossing spans, merged.
  void AddRuns(long long y, std::vector<HT_Pixel_Span>& spans);

  std::vector<Edge> edges_;   // by low
  std::vector<Run> runs_;     // by row, then first
  std::vector<Edge> active_;  // crossing the last row asked, by crossing
  std::size_t next_edge_ = 0;
  std::size_t next_run_ = 0;
  long long next_low_ = 0;      // low of edges_[next_edge_]
  long long next_run_row_ = 0;  // row of runs_[next_run_]
  long long last_row_ = 0;
  bool walking_ = false;
  long long top_ = 0;
  long long bottom_ = -1;
};

#pragma GCC visibility pop
