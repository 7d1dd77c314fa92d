// The two questions a clip region asks of each of its edges, for a point and
// for a row of pixels alike: both must give the same answers bit for bit.
#pragma once

#include <algorithm>

// Which side of the line through a and b the point (x, y) lies on: zero on
// the line. For a fixed y its sign never changes direction along x.
inline double HT_Edge_Side(double ax, double ay, double bx, double by, double x, double y) {
  return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
}

// The point lies on the edge: on its line and within its bounds.
inline bool HT_On_Edge(double ax, double ay, double bx, double by, double x, double y) {
  return HT_Edge_Side(ax, ay, bx, by, x, y) == 0 && x >= std::min(ax, bx) &&
         x <= std::max(ax, bx) && y >= std::min(ay, by) && y <= std::max(ay, by);
}

// The x at which the edge crosses the row y; only for an edge with one end
// above y and the other not.
inline double HT_Edge_Crossing(double ax, double ay, double bx, double by, double y) {
  return ax + (y - ay) * (bx - ax) / (by - ay);
}
