// The pixels of a clip region row by row: for each integer device row, the
// runs of integer columns whose pixel the region holds, by the very rule of
// HT_Contour_Set_Data::point_inside, so that a row is clipped by merging runs
// instead of asking for every pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_pixel_span.h"

#pragma GCC visibility push(default)

// Pixel coordinates up to this size pass through a float unchanged, as
// point_inside takes them; beyond it rows and columns are asked per pixel.
inline constexpr long long HT_EXACT_PIXEL_LIMIT = 1LL << 24;

// Row y's pixels inside the contours (each closed, of `sizes` points in
// turn), sorted and apart, within columns -HT_EXACT_PIXEL_LIMIT ..
// HT_EXACT_PIXEL_LIMIT. The points must be numbers and |y| within the limit.
void HT_Contour_Row_Spans(const std::vector<HT_Float_XY>& points, const std::vector<int>& sizes,
                          long long y, std::vector<HT_Pixel_Span>& spans,
                          std::vector<double>& crossings);

// The row spans of one region, each row worked out when first asked for and
// kept, in a table over the region's rows.
class HT_Row_Span_Table {
 public:
  // Row y's spans; null when they cannot be told exactly (a point that is
  // no number, a row beyond the limit). Valid until the next call or clear.
  const std::vector<HT_Pixel_Span>* row(const std::vector<HT_Float_XY>& points,
                                        const std::vector<int>& sizes, long long y);
  void clear();

 private:
  enum class State { kUnknown, kTable, kOneRow, kInexact };
  State state_ = State::kUnknown;
  long long first_row_ = 0;
  long long last_row_ = -1;
  std::vector<std::vector<HT_Pixel_Span>> rows_;
  std::vector<std::uint8_t> known_;
  // Regions taller than a table is worth keep only the row asked last.
  long long one_row_ = 0;
  bool one_row_known_ = false;
  std::vector<HT_Pixel_Span> one_;
  std::vector<HT_Pixel_Span> empty_;
  std::vector<double> crossings_;
};

#pragma GCC visibility pop
