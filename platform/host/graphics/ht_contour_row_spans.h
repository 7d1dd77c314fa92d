// The pixels of a clip region row by row: for each integer device row, the
// runs of integer columns whose pixel the region holds, by the very rule of
// HT_Contour_Set_Data::point_inside, so that a row is clipped by merging runs
// instead of asking for every pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/graphics/ht_contour_edge_walk.h"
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

// The row spans of one region, each row worked out when asked for from the
// region's edges that reach it (sorted once, see HT_Contour_Edge_Walk), and
// kept, so that the fills of a band, and fills that come back to the region
// after other drawing, share each row's work. Rows are kept in blocks of
// kBlockRows rows, a block made when a row of it is first kept, each span in
// 8 bytes; all tables together keep at most kKeptBytesLimit bytes of blocks
// and rows, however tall or ragged the regions and however many are alive.
// A table makes room by giving back its own blocks farthest from the row
// asked, and keeps blocks besides the one it works in only while all tables
// together keep at most half the limit: rows no longer asked for leave room
// for the rows other regions work on. A row without room to be kept is
// worked out at each call. The sorted edges take 16 bytes an edge, and 24
// more an edge that reaches the row last asked, besides the limit.
class HT_Row_Span_Table {
 public:
  static constexpr long long kBlockRows = 64;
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
  // Columns within the limit fit 32 bits.
  struct Kept_Span {
    std::int32_t first;
    std::int32_t last;
  };
  struct Block {
    std::array<std::vector<Kept_Span>, kBlockRows> rows;
    std::uint64_t known = 0;  // a bit a row
  };
  struct Placed_Block {
    long long index;  // rows index * kBlockRows ..
    std::unique_ptr<Block> block;
  };
  enum class State { kUnknown, kExact, kInexact };

  void Start(const std::vector<HT_Float_XY>& points, const std::vector<int>& sizes);
  void WorkOut(const std::vector<HT_Float_XY>& points, const std::vector<int>& sizes, long long y);
  // Where the block of rows `index` is or would be in blocks_.
  std::vector<Placed_Block>::iterator Seek(long long index);
  // The block of rows `index`, null when none is kept.
  Block* Find(long long index);
  // Keeps row_ as row y; false when there is no room.
  bool Keep(long long y);
  Block* MakeBlock(long long index);
  // Takes bytes from the shared limit, giving back blocks other than
  // `index` while they do not fit; false when they still do not.
  bool MakeRoom(std::size_t bytes, long long index);
  // Gives back the block farthest from `index` but that one; false when
  // there is none.
  bool GiveBackFarthest(long long index);
  // Gives the bytes of the block and its rows back to the shared limit.
  static void GiveBack(Block& block);

  State state_ = State::kUnknown;
  long long first_row_ = 0;
  long long last_row_ = -1;
  bool walking_ = false;  // the edge walk holds the edges
  HT_Contour_Edge_Walk walk_;
  std::vector<Placed_Block> blocks_;  // by index
  std::size_t found_ = 0;             // the place in blocks_ last found
  long long working_ = 0;             // the block of the row last worked out
  std::vector<HT_Pixel_Span> row_;    // the row answered
  std::vector<HT_Pixel_Span> empty_;
  std::vector<double> crossings_;
};

#pragma GCC visibility pop
