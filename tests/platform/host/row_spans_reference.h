// The host's former scan-line fill of a polygon row, each row on its own: a
// division per edge in double and two sorts. The reference the edge walk of
// HT_Polygon_Spans must match, and the yardstick of its benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/host/graphics/ht_polygon_spans.h"

inline void ReferenceRowSpans(const HT_DCI_Point* points, int count, long long y,
                              std::vector<HT_Pixel_Span>& spans, std::vector<double>& crossings) {
  spans.clear();
  crossings.clear();
  for (int i = 0; i < count; ++i) {
    const HT_DCI_Point& a = points[i];
    const HT_DCI_Point& b = points[(i + 1) % count];
    if (a.y == b.y) {
      if (a.y == y) spans.push_back({std::min<long long>(a.x, b.x), std::max<long long>(a.x, b.x)});
      continue;
    }
    const long long low = std::min(a.y, b.y);
    const long long high = std::max(a.y, b.y);
    if (y < low || y > high) continue;
    const double x = a.x + static_cast<double>(y - a.y) * (static_cast<double>(b.x) - a.x) /
                               (static_cast<double>(b.y) - a.y);
    if (x == std::floor(x)) spans.push_back({static_cast<long long>(x), static_cast<long long>(x)});
    if (y < high) crossings.push_back(x);
  }
  std::sort(crossings.begin(), crossings.end());
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const double first = std::ceil(crossings[i]);
    const double last = std::floor(crossings[i + 1]);
    if (first <= last)
      spans.push_back({static_cast<long long>(first), static_cast<long long>(last)});
  }
  std::sort(spans.begin(), spans.end(),
            [](const HT_Pixel_Span& a, const HT_Pixel_Span& b) { return a.first < b.first; });
  std::size_t merged = 0;
  for (const HT_Pixel_Span& span : spans) {
    if (merged > 0 && span.first <= spans[merged - 1].last + 1) {
      spans[merged - 1].last = std::max(spans[merged - 1].last, span.last);
    } else {
      spans[merged++] = span;
    }
  }
  spans.resize(merged);
}
