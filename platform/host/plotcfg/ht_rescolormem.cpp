/*
 * Holds the copying and lookup of resolution, colour and memory combinations. The capabilities
 * keep a named list of entries that can be read by index or found by name. The configuration
 * records the selected index and its own copy of the chosen entry, so the selection stays valid
 * when the capabilities list changes.
 */
#include "platform/host/plotcfg/ht_rescolormem.h"

#include <climits>

#include "platform/host/plotcfg/ht_plotcfg_support.h"

HT_ResColorMem* HT_ResColorMem::clone() const {
  return new HT_ResColorMem(*this);
}

HT_ResColorMem_Capabilities::HT_ResColorMem_Capabilities(const HT_ResColorMem_Capabilities& other)
    : HT_Object(other), entries_(other.entries_, u"HT_ResColorMem_Capabilities") {}

HT_ResColorMem_Capabilities* HT_ResColorMem_Capabilities::clone() const {
  return new HT_ResColorMem_Capabilities(*this);
}

HT_Smart_Pointer<HT_ResColorMem> HT_ResColorMem_Capabilities::get_entry(int index) const {
  // A negative or past-the-end index answers an empty pointer: with 3 entries, index 3 gives null.
  if (index < 0 || static_cast<std::size_t>(index) >= entries().size()) return {};
  return entries()[static_cast<std::size_t>(index)];
}

int HT_ResColorMem_Capabilities::find(const char16_t* name) const {
  const std::size_t at = name != nullptr ? entries_.position(name) : entries_.npos;
  // A null name or a name not found gives -1, and so does a position above INT_MAX, which an int
  // cannot hold.
  return at == entries_.npos || at > INT_MAX ? -1 : static_cast<int>(at);
}

void HT_ResColorMem_Capabilities::add(const HT_ResColorMem* entry) {
  entries_.append(entry, u"HT_ResColorMem_Capabilities::add");
}

HT_ResColorMem_Configuration::HT_ResColorMem_Configuration(
    const HT_ResColorMem_Configuration& other)
    : HT_Object(other),
      selected_index_(other.selected_index_),
      current_(HT_Counted_Copy(other.current_.get(), u"HT_ResColorMem_Configuration")) {}

HT_ResColorMem_Configuration* HT_ResColorMem_Configuration::clone() const {
  return new HT_ResColorMem_Configuration(*this);
}

void HT_ResColorMem_Configuration::select(int index, const HT_ResColorMem* entry) {
  // Neither the index nor the entry is checked against the capabilities, so the caller must pass a
  // matching pair.
  current_ = HT_Counted_Copy(entry, u"HT_ResColorMem_Configuration::select");
  selected_index_ = index;
}
