// Helpers of the plot-configuration classes: copies of host objects and the
// host's error for a copy that could not be made.
#pragma once

#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)
// Throws the host's HT_Error for memory that ran out inside `where`.
[[noreturn]] void HT_Throw_Out_Of_Memory(const char16_t* where);
#pragma GCC visibility pop

// A counted copy of `object` (null for null). A copy that cannot be made is
// the host's out-of-memory error.
template <class T>
HT_Smart_Pointer<T> HT_Counted_Copy(const T* object, const char16_t* where) {
  if (object == nullptr) return {};
  T* copy = object->clone();
  if (copy == nullptr) HT_Throw_Out_Of_Memory(where);
  return HT_Smart_Pointer<T>(copy);
}

// Copies of every element of a list of counted references.
template <class List>
List HT_Copy_List(const List& list, const char16_t* where) {
  List copies;
  copies.reserve(list.size());
  for (const auto& element : list) copies.push_back(HT_Counted_Copy(element.get(), where));
  return copies;
}
