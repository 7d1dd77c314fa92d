// The fill queue: every fill's rows band by band, each band's fills in the
// order queued, until the plot is cancelled.
#include "platform/host/graphics/ht_fill_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_plot_abort.h"

namespace {

using Drawn = std::tuple<int, long long, long long>;  // fill, first row, last row

// Fill 0 on rows 0 .. 200, fill 1 on rows 10 .. 20, fill 2 on rows 64 .. 130.
void QueueThreeFills(HT_Fill_Queue& queue) {
  const struct {
    long long top;
    long long bottom;
  } fills[] = {{0, 200}, {10, 20}, {64, 130}};
  const HT_DCI_Point points[3] = {};
  const HT_Rendition rendition;
  queue.set_limits(100, 1000);
  for (const auto& fill : fills) {
    ASSERT_TRUE(queue.add(rendition, points, 3, fill.top, fill.bottom));
  }
}

TEST(HtFillQueue, DrawsEachBandsRowsOfEveryFillInTheOrderQueued) {
  HT_Fill_Queue queue;
  EXPECT_FALSE(queue.on());
  queue.set_limits(100, 1000);
  EXPECT_TRUE(queue.on());
  const struct {
    long long top;
    long long bottom;
  } fills[] = {{70, 200}, {0, 63}, {64, 64}, {5, 70}, {130, 130}, {0, 0}};
  HT_Rendition rendition;
  for (int k = 0; k < 6; ++k) {
    rendition.set_color(0xFF000000, static_cast<std::uint8_t>(k));
    const HT_DCI_Point points[] = {{k, 0, 0}, {k, 1, 0}, {k, 2, 0}};
    ASSERT_TRUE(queue.add(rendition, points, 1 + k % 3, fills[k].top, fills[k].bottom));
  }
  EXPECT_EQ(queue.size(), 6u);
  std::vector<Drawn> drawn;
  queue.draw_in_bands([&](std::size_t index, const HT_Fill_Queue::Fill& fill,
                          const HT_DCI_Point* first_point, long long first, long long last) {
    const int k = fill.rendition.color_index();
    EXPECT_EQ(index, static_cast<std::size_t>(k));
    EXPECT_EQ(fill.count, 1 + k % 3);
    EXPECT_EQ(first_point[0].x, k);
    EXPECT_EQ(first_point[fill.count - 1].y, fill.count - 1);
    drawn.emplace_back(k, first, last);
    if (k == 0 && first == 70) {  // queued while drawing: left for the next time
      ASSERT_TRUE(queue.add(rendition, first_point, 1, 0, 0));
    }
  });
  const std::vector<Drawn> expected = {
      {1, 0, 63},    {3, 5, 63},    {5, 0, 0},    // rows 0 .. 63
      {0, 70, 127},  {2, 64, 64},   {3, 64, 70},  // rows 64 .. 127
      {0, 128, 191}, {4, 130, 130},               // rows 128 .. 191
      {0, 192, 200},                              // rows 192 .. 255
  };
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(queue.size(), 1u);
  int later = 0;
  queue.draw_in_bands([&](std::size_t, const HT_Fill_Queue::Fill&, const HT_DCI_Point*, long long,
                          long long) { ++later; });
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(queue.empty());
}

// A band of many fills takes long: a cancel stops the drawing before the next
// fill, in the band or above it, and drops what was queued.
TEST(HtFillQueue, DrawsNoFurtherFillOnceThePlotIsCancelled) {
  // Drawn, uncancelled: 0 and 1 in rows 0 .. 63, 0 and 2 in rows 64 .. 127,
  // 0 and 2 in rows 128 .. 191, 0 in rows 192 .. 255.
  const struct {
    const char* when;
    std::size_t cancelled_after;
    std::vector<Drawn> drawn;
  } cases[] = {
      {"before the first fill", 0, {}},
      {"in the middle of a band", 1, {{0, 0, 63}}},
      {"at the end of a band", 2, {{0, 0, 63}, {1, 10, 20}}},
      {"in a later band", 5, {{0, 0, 63}, {1, 10, 20}, {0, 64, 127}, {2, 64, 127}, {0, 128, 191}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    HT_Fill_Queue queue;
    QueueThreeFills(queue);
    HT_Plot_Abort abort;
    if (c.cancelled_after == 0) abort.request_cancel();
    std::vector<Drawn> drawn;
    queue.draw_in_bands(
        [&](std::size_t index, const HT_Fill_Queue::Fill&, const HT_DCI_Point*, long long first,
            long long last) {
          drawn.emplace_back(static_cast<int>(index), first, last);
          if (drawn.size() == c.cancelled_after) abort.request_cancel();
        },
        &abort);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_TRUE(queue.empty());
  }
}

// Without room to sort the fills by band, each is drawn whole in turn, and a
// cancel still drops those not yet drawn.
TEST(HtFillQueue, DrawsFillsWholeWithoutRoomToSortThemAndStopsOnCancel) {
  const struct {
    int polls_before_cancel;  // 0: never cancelled
    std::vector<Drawn> drawn;
  } cases[] = {
      {0, {{0, 0, 200}, {1, 10, 20}, {2, 64, 130}}},
      {1, {}},
      {2, {{0, 0, 200}}},
      {3, {{0, 0, 200}, {1, 10, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.polls_before_cancel);
    HT_Fill_Queue queue;
    QueueThreeFills(queue);
    HT_Plot_Abort abort;
    abort.cancel_after(c.polls_before_cancel);
    std::vector<Drawn> drawn;
    HT_Fail_Allocation(1);
    queue.draw_in_bands(
        [&](std::size_t index, const HT_Fill_Queue::Fill&, const HT_DCI_Point*, long long first,
            long long last) { drawn.emplace_back(static_cast<int>(index), first, last); },
        &abort);
    const bool refused = HT_Allocation_Failed();
    HT_Fail_Allocation(0);
    EXPECT_TRUE(refused) << "the sorting room was asked for";
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_TRUE(queue.empty());
  }
}

TEST(HtFillQueue, IsFullAtEitherLimit) {
  const HT_DCI_Point points[4] = {};
  HT_Rendition rendition;
  HT_Fill_Queue queue;
  queue.set_limits(2, 5);
  ASSERT_TRUE(queue.add(rendition, points, 4, 0, 0));
  EXPECT_FALSE(queue.full());
  ASSERT_TRUE(queue.add(rendition, points, 1, 0, 0));
  EXPECT_TRUE(queue.full());  // 2 fills, 5 points
  queue.set_limits(3, 6);
  EXPECT_FALSE(queue.full());
  queue.set_limits(3, 5);
  EXPECT_TRUE(queue.full());
}

}  // namespace
