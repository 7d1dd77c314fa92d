/*
 * Stores each added contour closed, in one flat point array with a list of contour sizes. It tests
 * a point by walking every edge of every contour, and any new contour drops the cached row spans.
 */
#include "platform/host/graphics/ht_rendition.h"

#include "platform/host/graphics/ht_contour_edge.h"

void HT_Contour_Set_Data::add_contour(const HT_Float_XY* points, int count) {
  if (points == nullptr || count <= 0) return;
  points_.insert(points_.end(), points, points + count);
  const HT_Float_XY& first = points[0];
  const HT_Float_XY& last = points[count - 1];
  // A single point is never treated as closed: count 1 stores the point twice, giving size 2.
  const bool closed = count > 1 && first.x == last.x && first.y == last.y;
  if (!closed) points_.push_back(first);
  contour_sizes_.push_back(closed ? count : count + 1);
  // The cached spans were worked out from the old points, so they are discarded.
  row_spans_.clear();
}

bool HT_Contour_Set_Data::point_inside(const HT_DCI_Float_Point& point) const {
  const double x = point.x;
  const double y = point.y;
  bool inside = false;
  std::size_t first = 0;
  for (const int size : contour_sizes_) {
    // A contour of size n has n-1 edges, the last one back to its first point, because the closing
    // point is stored.
    for (int i = 0; i + 1 < size; ++i) {
      const HT_Float_XY& a = points_[first + static_cast<std::size_t>(i)];
      const HT_Float_XY& b = points_[first + static_cast<std::size_t>(i + 1)];
      const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
      // Checked before the crossing test so a point on any edge is inside regardless of the
      // even-odd count.
      if (HT_On_Edge(ax, ay, bx, by, x, y)) return true;
      // Crossings of a ray to the right, each edge counted half-open in y.
      if ((ay > y) != (by > y) && x < HT_Edge_Crossing(ax, ay, bx, by, y)) inside = !inside;
    }
    first += static_cast<std::size_t>(size);
  }
  return inside;
}
