// Allocation of host objects. The host's allocator answers null when memory
// runs out instead of throwing; callers test for it.
#pragma once

#include <cstddef>

#pragma GCC visibility push(default)

class HT_Object {
 public:
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;
  virtual ~HT_Object();

 protected:
  HT_Object() = default;
  HT_Object(const HT_Object&) = default;
  HT_Object& operator=(const HT_Object&) = default;
};

// Raw buffers from the host's allocator (null when memory runs out).
void* HT_Allocate(std::size_t size) noexcept;
void HT_Free(void* memory) noexcept;

// Test hook: from the nth allocation from now (1 = the next) on, `count`
// allocations fail; 0 disarms it.
void HT_Fail_Allocation(int nth, int count = 1) noexcept;
// True when the armed failure has happened since it was armed.
bool HT_Allocation_Failed() noexcept;
// How many host allocations are alive, to show that nothing leaked.
long HT_Live_Allocations() noexcept;

#pragma GCC visibility pop
