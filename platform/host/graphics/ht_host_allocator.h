// A standard-library allocator over the host's allocator: containers whose
// room the allocation-failure test hook (HT_Fail_Allocation) can refuse. A
// refusal throws std::bad_alloc, as the standard allocator's does.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

#include "platform/host/graphics/ht_object.h"

template <typename T>
struct HT_Host_Allocator {
  using value_type = T;

  HT_Host_Allocator() = default;
  template <typename U>
  HT_Host_Allocator(const HT_Host_Allocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw std::bad_array_new_length();
    void* memory = HT_Allocate(count * sizeof(T));
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t) noexcept { HT_Free(memory); }

  template <typename U>
  friend bool operator==(const HT_Host_Allocator&, const HT_Host_Allocator<U>&) noexcept {
    return true;
  }
};
