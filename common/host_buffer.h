// A buffer from the host's allocator, given back to it on every way out.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/host/graphics/ht_object.h"

struct Host_Free {
  void operator()(void* memory) const { HT_Free(memory); }
};

template <class T>
using Host_Buffer = std::unique_ptr<T[], Host_Free>;

// Room for `count` elements; empty when the host has none. Each caller
// raises its own error for that.
template <class T>
Host_Buffer<T> AllocateHostBuffer(std::size_t count) {
  return Host_Buffer<T>(static_cast<T*>(HT_Allocate(count * sizeof(T))));
}
