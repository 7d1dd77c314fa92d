/*
 * Tests of the counting allocator that raw buffers (HT_Allocate and HT_Free) and objects derived
 * from HT_Object or HT_Counted share. HT_Fail_Allocation(n) arms a countdown that makes the nth
 * allocation return null once. HT_Allocation_Failed reports whether that has happened since
 * arming, and HT_Live_Allocations counts blocks not yet freed. Probe objects record constructor
 * and destructor runs in a shared Lifetimes. The fixture compares the live count at the start and
 * end of each test, so every test frees what it took.
 */
#include "platform/host/graphics/ht_object.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/host/graphics/ht_counted.h"

namespace {

// Counters shared by probes, read by tests after new or delete.
struct Lifetimes {
  int constructed = 0;
  int destroyed = 0;
};

class Probe : public HT_Object {
 public:
  // Counts only when the constructor runs, which a failed allocation skips.
  explicit Probe(Lifetimes& lifetimes) : lifetimes_(lifetimes) { ++lifetimes_.constructed; }
  ~Probe() override { ++lifetimes_.destroyed; }

 private:
  Lifetimes& lifetimes_;
};

// Same probe on the HT_Counted base, so both bases can be checked against one countdown.
class CountedProbe : public HT_Counted {
 public:
  explicit CountedProbe(Lifetimes& lifetimes) : lifetimes_(lifetimes) { ++lifetimes_.constructed; }
  ~CountedProbe() override { ++lifetimes_.destroyed; }

 private:
  Lifetimes& lifetimes_;
};

// Disarms the hook whatever a test leaves armed, and shows that the test
// gave back every allocation it made.
class AllocationTest : public testing::Test {
 protected:
  void SetUp() override {
    HT_Fail_Allocation(0);
    // Read after disarming, so this baseline and the end check use the same unarmed state.
    live_at_start_ = HT_Live_Allocations();
  }
  void TearDown() override {
    HT_Fail_Allocation(0);
    // A block a test did not free shows here as a higher count.
    EXPECT_EQ(HT_Live_Allocations(), live_at_start_);
  }

  long live_at_start_ = 0;
};

TEST_F(AllocationTest, NthAllocationFailsOnce) {
  for (int nth : {1, 2, 5}) {
    SCOPED_TRACE(nth);
    HT_Fail_Allocation(nth);
    EXPECT_FALSE(HT_Allocation_Failed());
    std::vector<void*> blocks;
    // Three allocations beyond the failing one. For nth 2 that is five calls, the second null, so
    // the live count rises by four, which is nth + 2.
    for (int i = 1; i <= nth + 3; ++i) {
      void* block = HT_Allocate(16);
      EXPECT_EQ(block == nullptr, i == nth) << "allocation " << i;
      // The failure flag turns on at the failing call and stays on for the later successful ones.
      EXPECT_EQ(HT_Allocation_Failed(), i >= nth) << "allocation " << i;
      blocks.push_back(block);
    }
    EXPECT_EQ(HT_Live_Allocations(), live_at_start_ + nth + 2);
    // The list holds the null block too; freeing null changes nothing, as a later test shows.
    for (void* block : blocks) HT_Free(block);
    EXPECT_EQ(HT_Live_Allocations(), live_at_start_);
  }
}

TEST_F(AllocationTest, DisarmingAndRearming) {
  HT_Fail_Allocation(2);
  // Arming with 0 disarms an earlier countdown, so both allocations succeed.
  HT_Fail_Allocation(0);
  void* a = HT_Allocate(8);
  void* b = HT_Allocate(8);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  EXPECT_FALSE(HT_Allocation_Failed());

  HT_Fail_Allocation(1);
  EXPECT_EQ(HT_Allocate(8), nullptr);
  EXPECT_TRUE(HT_Allocation_Failed());
  // Arming again forgets the failure that has happened.
  HT_Fail_Allocation(1);
  EXPECT_FALSE(HT_Allocation_Failed());
  // A negative count leaves the hook disarmed: the flag stays off and the next allocation
  // succeeds.
  HT_Fail_Allocation(-3);
  EXPECT_FALSE(HT_Allocation_Failed());
  void* c = HT_Allocate(8);
  EXPECT_NE(c, nullptr);
  for (void* block : {a, b, c}) HT_Free(block);
}

TEST_F(AllocationTest, FailedNewRunsNoConstructor) {
  Lifetimes lifetimes;
  HT_Fail_Allocation(1);
  // The failed new yields null instead of throwing, without running the constructor or counting a
  // block.
  Probe* probe = new Probe(lifetimes);
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(lifetimes.constructed, 0);
  EXPECT_TRUE(HT_Allocation_Failed());
  EXPECT_EQ(HT_Live_Allocations(), live_at_start_);

  // The countdown fires once, so the very next new succeeds.
  CountedProbe* counted = new CountedProbe(lifetimes);
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(lifetimes.constructed, 1);
  EXPECT_EQ(HT_Live_Allocations(), live_at_start_ + 1);
  delete counted;
  EXPECT_EQ(lifetimes.destroyed, 1);
}

// Raw buffers and objects draw on one allocator, so the countdown sees both.
TEST_F(AllocationTest, CountdownCountsObjectsAndBuffersAlike) {
  Lifetimes lifetimes;
  // Count 3: the buffer is the first allocation, `first` the second, `second` the third and so
  // null, and `third` the fourth succeeds; two constructors run.
  HT_Fail_Allocation(3);
  void* buffer = HT_Allocate(32);
  Probe* first = new Probe(lifetimes);
  CountedProbe* second = new CountedProbe(lifetimes);
  Probe* third = new Probe(lifetimes);
  EXPECT_NE(buffer, nullptr);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(lifetimes.constructed, 2);

  // Deleting through the base gives the memory back to the same allocator.
  HT_Object* base = third;
  delete base;
  delete first;
  HT_Free(buffer);
  EXPECT_EQ(lifetimes.destroyed, 2);
}

TEST_F(AllocationTest, FreeingNullChangesNothing) {
  HT_Free(nullptr);
  // Deleting a null Probe pointer runs no destructor and frees nothing.
  delete static_cast<Probe*>(nullptr);
  EXPECT_EQ(HT_Live_Allocations(), live_at_start_);
}

TEST_F(AllocationTest, ZeroSizeStillGivesABlock) {
  // Even a zero-byte request gives a distinct block that must be freed and is counted as live.
  void* block = HT_Allocate(0);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(HT_Live_Allocations(), live_at_start_ + 1);
  HT_Free(block);
}

}  // namespace
