/*
 * Keeps one reference count per address in a process-wide map behind a single mutex. add raises
 * the count, remove lowers it and erases the entry at zero, and count reads it. add and remove
 * ignore null.
 */
#include "platform/host/graphics/ht_reference_pool.h"

#include <mutex>
#include <unordered_map>

namespace {
std::mutex pool_mutex;
std::unordered_map<const void*, int>& Counts() {
  // Allocated once and never freed, so the map is still usable by calls made during static
  // destruction.
  static auto* counts = new std::unordered_map<const void*, int>();
  return *counts;
}
}  // namespace

void HT_Reference_Pool::add(const void* object) {
  if (object == nullptr) return;
  std::lock_guard<std::mutex> lock(pool_mutex);
  ++Counts()[object];
}

bool HT_Reference_Pool::remove(const void* object) {
  if (object == nullptr) return false;
  std::lock_guard<std::mutex> lock(pool_mutex);
  auto& counts = Counts();
  const auto found = counts.find(object);
  if (found == counts.end()) return false;
  // A count still above zero is kept: 2 becomes 1 and remove returns false, while 1 becomes 0 and
  // the entry is erased.
  if (--found->second > 0) return false;
  counts.erase(found);
  return true;
}

int HT_Reference_Pool::count(const void* object) {
  std::lock_guard<std::mutex> lock(pool_mutex);
  const auto found = Counts().find(object);
  return found == Counts().end() ? 0 : found->second;
}
