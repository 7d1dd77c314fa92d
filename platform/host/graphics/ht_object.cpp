/*
 * Routes host allocations through malloc and free and counts the live ones. A test hook can make a
 * chosen run of allocations fail.
 */
#include "platform/host/graphics/ht_object.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<int> fail_countdown{0};
std::atomic<int> fail_count{0};
std::atomic<bool> failed{false};
std::atomic<long> live{0};

bool ShouldFail() {
  int current = fail_countdown.load();
  // Counts down to 1 with compare-exchange, so concurrent callers each take one step. At 1 every
  // call fails until the count runs out, so arming (3, 2) fails the third and fourth allocations.
  while (current > 1) {
    if (fail_countdown.compare_exchange_weak(current, current - 1)) return false;
  }
  if (current != 1) return false;
  if (--fail_count <= 0) fail_countdown = 0;
  failed = true;
  return true;
}
}  // namespace

void* HT_Allocate(std::size_t size) noexcept {
  if (ShouldFail()) return nullptr;
  // Zero bytes ask for one, so a success always gives a pointer to free.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory != nullptr) ++live;
  return memory;
}

void HT_Free(void* memory) noexcept {
  if (memory == nullptr) return;
  --live;
  std::free(memory);
}

void* HT_Object::operator new(std::size_t size) noexcept {
  return HT_Allocate(size);
}

void HT_Object::operator delete(void* memory) noexcept {
  HT_Free(memory);
}

HT_Object::~HT_Object() = default;

void HT_Fail_Allocation(int nth, int count) noexcept {
  failed = false;
  fail_count = count;
  fail_countdown = nth > 0 && count > 0 ? nth : 0;
}

bool HT_Allocation_Failed() noexcept {
  return failed;
}

long HT_Live_Allocations() noexcept {
  return live;
}
