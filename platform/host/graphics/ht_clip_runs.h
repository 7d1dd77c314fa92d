// A row of pixels clipped by a region: the span of the row merged with the
// region's spans of that row.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/graphics/ht_runs.h"

// Calls emit(first, last) for each run of columns first .. last, in order,
// of the columns from .. to of row y that the clip region holds.
template <typename Emit>
void HT_For_Clip_Runs(const HT_Contour_Set_Data& clip, long long y, long long from, long long to,
                      Emit&& emit) {
  const std::vector<HT_Pixel_Span>* spans = clip.row_spans(y);
  if (spans == nullptr || from < -HT_EXACT_PIXEL_LIMIT || to > HT_EXACT_PIXEL_LIMIT) {
    const auto inside = [&](long long x) {
      return clip.point_inside(HT_DCI_Float_Point{static_cast<float>(x), static_cast<float>(y), 0});
    };
    HT_For_Runs(from, to + 1, inside,
                [&](long long begin, long long end) { emit(begin, end - 1); });
    return;
  }
  auto span = std::lower_bound(spans->begin(), spans->end(), from,
                               [](const HT_Pixel_Span& s, long long x) { return s.last < x; });
  for (; span != spans->end() && span->first <= to; ++span) {
    emit(std::max(span->first, from), std::min(span->last, to));
  }
}
