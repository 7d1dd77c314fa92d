// The host's shared pool of reference counts. Objects are keyed by the address
// of their complete object, so every base pointer of one object shares a count.
#pragma once

#pragma GCC visibility push(default)

class HT_Reference_Pool {
 public:
  static void add(const void* object);
  // Gives one reference back; true when it was the last, and the caller then
  // destroys the object.
  static bool remove(const void* object);
  // References held on the object; 0 when it is not in the pool.
  static int count(const void* object);
};

#pragma GCC visibility pop
