// The edges of a clip region sorted once by the rows they reach, walked from
// row to row, so that working out a row visits only the edges that reach it
// instead of all of the region's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_host_allocator.h"

#pragma GCC visibility push(default)

class HT_Contour_Edge_Walk {
 public:
  // An edge, from point `first_point` to the next one, reaching rows top ..
  // bottom.
  struct Edge {
    std::uint32_t first_point;
    std::int32_t top;
    std::int32_t bottom;
  };
  // An edge that reaches the row, and whether it crosses the row (one end
  // above it, the other not), at x.
  struct Edge_At_Row {
    Edge edge;
    bool crosses;
    double x;
  };
  // Its room, as all the walk's, from the host's allocator, whose test hook
  // can refuse it.
  using Edges_At_Row = std::vector<Edge_At_Row, HT_Host_Allocator<Edge_At_Row>>;

  // Takes the edges of the contours (each closed, of `sizes` points in
  // turn) with rows within first_row .. last_row, which lie within
  // -2^31 .. 2^31 - 2; false, keeping none, when memory runs out or the
  // points are too many to number.
  bool reset(const std::vector<HT_Float_XY>& points, const std::vector<int>& sizes,
             long long first_row, long long last_row);
  void clear();

  // The edges that reach row y (first_row .. last_row), those that cross it
  // in the order of their crossings, the others after them. Moving up or
  // down costs the edges reaching the rows passed, a jump at most a look at
  // every edge that begins at or below y. Valid until the next call.
  const Edges_At_Row& row(const std::vector<HT_Float_XY>& points, long long y);

 private:
  void Up(long long y);
  void Down(long long y);
  void Order(const std::vector<HT_Float_XY>& points, long long y);

  std::vector<Edge, HT_Host_Allocator<Edge>> by_top_;
  std::vector<std::uint32_t, HT_Host_Allocator<std::uint32_t>> by_bottom_;  // places in by_top_
  Edges_At_Row at_row_;  // the edges reaching row at_
  long long first_row_ = 0;
  long long at_ = 0;
};

#pragma GCC visibility pop
