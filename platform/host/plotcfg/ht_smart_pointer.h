// A counted reference to a host object, counted in the shared pool. The
// object is deleted through its virtual destructor when the last reference
// is given back. A callee that receives one by value gives its reference
// back with release() before it returns.
#pragma once

#include <utility>

#include "platform/host/graphics/ht_reference_pool.h"

template <class T>
class HT_Smart_Pointer {
 public:
  HT_Smart_Pointer() = default;
  HT_Smart_Pointer(std::nullptr_t) {}  // NOLINT
  explicit HT_Smart_Pointer(T* object) : object_(object) { take(); }
  HT_Smart_Pointer(const HT_Smart_Pointer& other) : object_(other.object_) { take(); }
  HT_Smart_Pointer(HT_Smart_Pointer&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  HT_Smart_Pointer(const HT_Smart_Pointer<U>& other) : object_(other.get()) {  // NOLINT
    take();
  }
  ~HT_Smart_Pointer() { release(); }

  HT_Smart_Pointer& operator=(HT_Smart_Pointer other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // Gives this reference back; the pointer is null afterwards.
  void release() {
    T* object = std::exchange(object_, nullptr);
    if (object != nullptr && HT_Reference_Pool::remove(key(object))) delete object;
  }

  // Replaces the object held, giving back the old reference.
  void reset(T* object = nullptr) { *this = HT_Smart_Pointer(object); }

  // References held on `object` in the pool.
  static int count(const T* object) { return object ? HT_Reference_Pool::count(key(object)) : 0; }

 private:
  static const void* key(const T* object) { return dynamic_cast<const void*>(object); }
  void take() {
    if (object_ != nullptr) HT_Reference_Pool::add(key(object_));
  }

  T* object_ = nullptr;
};
