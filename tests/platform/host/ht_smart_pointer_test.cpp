/*
 * Tests a reference-counting smart pointer whose counts are read through its static count and
 * through HT_Reference_Pool, so every pointer to one object, through any of its bases, sees the
 * same number. The tests cover copy, move, self-assignment, release, reset, conversion between
 * bases, null pointers, and the pool's own add and remove. The fixture resets the destructor
 * counter and records live allocations before each test. After the test it requires the allocation
 * count to be back where it started.
 */
#include "platform/host/plotcfg/ht_smart_pointer.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/host/graphics/ht_counted.h"
#include "platform/host/graphics/ht_reference_pool.h"
#include "platform/host/plotcfg/ht_error_handler.h"

namespace {

// Incremented by each Shape destructor and reset in SetUp, so a test reads only the destructions
// it caused.
int destroyed = 0;

class Shape : public HT_Counted {
 public:
  ~Shape() override { ++destroyed; }
  int sides = 4;
};

// A second base, so a pointer to it differs from a pointer to the whole.
class Listener {
 public:
  virtual ~Listener() = default;
  int heard = 0;
};

// Listener is the second base, so a Listener* into a Label has a different address from the
// Label*. The counts must still agree.
class Label : public Shape, public Listener {
 public:
  int value = 7;
};

using ShapePtr = HT_Smart_Pointer<Shape>;
using ListenerPtr = HT_Smart_Pointer<Listener>;
using LabelPtr = HT_Smart_Pointer<Label>;

// Each test starts with nothing destroyed and must give back everything it
// allocated.
class SmartPointerTest : public testing::Test {
 protected:
  void SetUp() override {
    destroyed = 0;
    // TearDown compares against this value, so an object a test leaves referenced, or frees twice,
    // shows up as a changed allocation count.
    live_at_start_ = HT_Live_Allocations();
  }
  void TearDown() override { EXPECT_EQ(HT_Live_Allocations(), live_at_start_); }

  long live_at_start_ = 0;
};

// Trace: first makes the count 1, the copy makes it 2 and the assignment 3. Leaving the block
// drops it back to 1, and assigning an empty pointer gives the last reference back, which runs the
// destructor once.
TEST_F(SmartPointerTest, CopiesCountAndTheLastReferenceDeletes) {
  Shape* shape = new Shape;
  ShapePtr first(shape);
  EXPECT_EQ(ShapePtr::count(shape), 1);
  {
    ShapePtr second(first);
    ShapePtr third;
    third = second;
    EXPECT_EQ(ShapePtr::count(shape), 3);
    EXPECT_EQ(third.get(), shape);
    EXPECT_EQ(third->sides, 4);
  }
  EXPECT_EQ(ShapePtr::count(shape), 1);
  EXPECT_EQ(destroyed, 0);
  first = ShapePtr();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(first);
}

// A move hands the reference over: the source becomes null and the count stays 1 in both steps.
TEST_F(SmartPointerTest, MovesHandOverWithoutCounting) {
  Shape* shape = new Shape;
  ShapePtr first(shape);
  ShapePtr second(std::move(first));
  EXPECT_EQ(first.get(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(ShapePtr::count(shape), 1);

  ShapePtr third;
  third = std::move(second);
  EXPECT_EQ(second.get(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(third.get(), shape);
  EXPECT_EQ(ShapePtr::count(shape), 1);
  EXPECT_EQ(destroyed, 0);
}

// Copying or moving a pointer onto itself must neither drop the object nor add a reference, so the
// count stays 1 and nothing is destroyed.
TEST_F(SmartPointerTest, AssigningToItselfKeepsTheObject) {
  ShapePtr shape(new Shape);
  ShapePtr& same = shape;
  shape = same;
  EXPECT_EQ(ShapePtr::count(shape.get()), 1);
  shape = std::move(same);
  ASSERT_NE(shape.get(), nullptr);
  EXPECT_EQ(ShapePtr::count(shape.get()), 1);
  EXPECT_EQ(destroyed, 0);
}

// A callee handed a reference by value gives it back before it returns.
void Callee(ShapePtr shape, int& count_inside) {
  // The by-value parameter is a second reference, so the count is 2 here. Release gives it back
  // early, and the parameter's destructor then has nothing left to give.
  count_inside = ShapePtr::count(shape.get());
  shape.release();
}

TEST_F(SmartPointerTest, ReleaseGivesOneReferenceBack) {
  ShapePtr shape(new Shape);
  Shape* raw = shape.get();
  int count_inside = 0;
  Callee(shape, count_inside);
  EXPECT_EQ(count_inside, 2);
  EXPECT_EQ(ShapePtr::count(raw), 1);
  EXPECT_EQ(destroyed, 0);

  ShapePtr other(shape);
  other.release();
  EXPECT_EQ(other.get(), nullptr);
  other.release();  // a second release has nothing to give back
  EXPECT_EQ(ShapePtr::count(raw), 1);

  // Releasing the last reference deletes the object, just as assigning an empty pointer does.
  shape.release();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(shape.get(), nullptr);
}

TEST_F(SmartPointerTest, ResetGivesBackTheOldObject) {
  Shape* first = new Shape;
  Shape* second = new Shape;
  ShapePtr shape(first);
  // Resetting to a new object gives back the old one (destroyed becomes 1). Resetting to the
  // object already held keeps the count at 1 instead of raising it or deleting the object.
  shape.reset(second);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(ShapePtr::count(second), 1);
  shape.reset(second);  // the same object again
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(ShapePtr::count(second), 1);
  shape.reset();
  EXPECT_EQ(destroyed, 2);
}

// Pointers to different bases of one object count the same references.
TEST_F(SmartPointerTest, BasesOfOneObjectShareACount) {
  Label* label = new Label;
  Listener* listener = label;
  Shape* shape = label;
  // Without this offset the test would not exercise pointers into different bases.
  ASSERT_NE(static_cast<void*>(listener), static_cast<void*>(label));

  LabelPtr whole(label);
  ListenerPtr as_listener(whole);
  ShapePtr as_shape(shape);
  ListenerPtr from_raw(listener);
  // The four references are whole, as_listener copied from it, as_shape from a raw Shape*, and
  // from_raw from a raw Listener*. All three base views read the same 4.
  EXPECT_EQ(LabelPtr::count(label), 4);
  EXPECT_EQ(ListenerPtr::count(listener), 4);
  EXPECT_EQ(ShapePtr::count(shape), 4);
  EXPECT_EQ(as_listener.get(), listener);

  whole.release();
  as_shape.release();
  from_raw.release();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(as_listener->heard, 0);
  EXPECT_EQ(ListenerPtr::count(listener), 1);

  // The last reference is held through the second base; the whole object goes.
  as_listener.release();
  EXPECT_EQ(destroyed, 1);
  // Once the object is deleted, the pool keeps no count for it.
  EXPECT_EQ(HT_Reference_Pool::count(label), 0);
}

TEST_F(SmartPointerTest, NullPointersTakeNoReference) {
  ShapePtr empty;
  ShapePtr from_null(nullptr);
  ShapePtr from_null_raw(static_cast<Shape*>(nullptr));
  ShapePtr copy(from_null_raw);
  ListenerPtr converted = LabelPtr();
  EXPECT_FALSE(empty);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(converted);
  // Counting null gives 0. Releasing or resetting empty pointers leaves the pool's count for null
  // at 0.
  EXPECT_EQ(ShapePtr::count(nullptr), 0);
  EXPECT_EQ(HT_Reference_Pool::count(nullptr), 0);
  copy.release();
  empty.reset();
  EXPECT_EQ(HT_Reference_Pool::count(nullptr), 0);
}

TEST_F(SmartPointerTest, ObjectsOfTheHostAreCountedToo) {
  HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler);
  HT_Smart_Pointer<HT_Counted> as_counted(handler);
  // Converting to the HT_Counted base shares the handler's count, which makes 2.
  EXPECT_EQ(HT_Smart_Pointer<HT_Counted>::count(as_counted.get()), 2);
  handler.release();
  EXPECT_EQ(HT_Smart_Pointer<HT_Counted>::count(as_counted.get()), 1);
}

// Used directly, the pool counts each add per address. remove returns true only when it takes away
// the last reference, false when references remain or none exist, and adding null records nothing.
TEST(ReferencePool, CountsAddsAndRemoves) {
  int a = 0, b = 0;
  EXPECT_EQ(HT_Reference_Pool::count(&a), 0);
  EXPECT_FALSE(HT_Reference_Pool::remove(&a));
  HT_Reference_Pool::add(&a);
  HT_Reference_Pool::add(&a);
  HT_Reference_Pool::add(&b);
  EXPECT_EQ(HT_Reference_Pool::count(&a), 2);
  EXPECT_FALSE(HT_Reference_Pool::remove(&a));
  EXPECT_TRUE(HT_Reference_Pool::remove(&a));
  EXPECT_EQ(HT_Reference_Pool::count(&a), 0);
  EXPECT_FALSE(HT_Reference_Pool::remove(&a));
  EXPECT_EQ(HT_Reference_Pool::count(&b), 1);
  EXPECT_TRUE(HT_Reference_Pool::remove(&b));
  HT_Reference_Pool::add(nullptr);
  EXPECT_EQ(HT_Reference_Pool::count(nullptr), 0);
}

}  // namespace
