// A run of pixels of one row, as polygon fills and clip regions give them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#pragma GCC visibility push(default)

// Columns first .. last of one row.
struct HT_Pixel_Span {
  long long first;
  long long last;
  friend bool operator==(const HT_Pixel_Span&, const HT_Pixel_Span&) = default;
};

inline bool HT_Span_Begins_Before(const HT_Pixel_Span& a, const HT_Pixel_Span& b) {
  return a.first < b.first;
}

// Merges the spans, sorted by their first column, that overlap or touch.
inline void HT_Merge_Sorted_Spans(std::vector<HT_Pixel_Span>& spans) {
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

// Sorts the spans by their first column and merges those that overlap or
// touch.
inline void HT_Sort_And_Merge_Spans(std::vector<HT_Pixel_Span>& spans) {
  std::sort(spans.begin(), spans.end(), HT_Span_Begins_Before);
  HT_Merge_Sorted_Spans(spans);
}

#pragma GCC visibility pop
