// The pixels of a clip region row by row: for each integer device row, the
// runs of integer columns whose pixel the region holds, by the very rule of
// HT_Contour_Set_Data::point_inside, so that a row is clipped by merging runs
// instead of asking for every pixel.
#pragma once

#include <cstddef>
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

// The row spans of one region, each row worked out when asked for. The rows
// asked last are kept, up to kKeptRows (any kKeptRows rows in a row each in a
// place of its own), so that the fills of a band share each row's work; all
// tables together keep at most kKeptBytesLimit bytes, however tall or ragged
// the regions and however many are alive. A row without room to be kept is
// worked out at each call.
class HT_Row_Span_Table {
 public:
  static constexpr long long kKeptRows = 64;
  static constexpr std::size_t kKeptBytesLimit = std::size_t{16} << 20;

  HT_Row_Span_Table() = default;
  // A copy keeps no rows.
  HT_Row_Span_Table(const HT_Row_Span_Table&) {}
  HT_Row_Span_Table& operator=(const HT_Row_Span_Table&);
  ~HT_Row_Span_Table();

  // Row y's spans; null when they cannot be told exactly (a point that is
  // no number, a row beyond the limit). Valid until the next call or clear.
  const std::vector<HT_Pixel_Span>* row(const std::vector<HT_Float_XY>& points,
                                        const std::vector<int>& sizes, long long y);
  void clear();

  // The bytes all tables keep now.
  static std::size_t kept_bytes();

 private:
  struct Kept_Row {
    long long y = 0;
    bool known = false;
    std::vector<HT_Pixel_Span> spans;
  };
  enum class State { kUnknown, kExact, kInexact };
  State state_ = State::kUnknown;
  long long first_row_ = 0;
  long long last_row_ = -1;
  std::vector<Kept_Row> kept_;
  std::vector<HT_Pixel_Span> row_;  // where a row is worked out
  std::vector<HT_Pixel_Span> empty_;
  std::vector<double> crossings_;
};

#pragma GCC visibility pop
