#include "platform/host/plotcfg/ht_rescolormem.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

HT_ResColorMem* HT_ResColorMem::clone() const {
  return new HT_ResColorMem(*this);
}

HT_ResColorMem_Capabilities::HT_ResColorMem_Capabilities(const HT_ResColorMem_Capabilities& other)
    : HT_Object(other), entries_(HT_Copy_List(other.entries_, u"HT_ResColorMem_Capabilities")) {}

HT_ResColorMem_Capabilities* HT_ResColorMem_Capabilities::clone() const {
  return new HT_ResColorMem_Capabilities(*this);
}

HT_Smart_Pointer<HT_ResColorMem> HT_ResColorMem_Capabilities::get_entry(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return {};
  return entries_[static_cast<std::size_t>(index)];
}

int HT_ResColorMem_Capabilities::find(const char16_t* name) const {
  for (std::size_t i = 0; name != nullptr && i < entries_.size(); ++i) {
    if (entries_[i]->get_name().str() == name) return static_cast<int>(i);
  }
  return -1;
}

void HT_ResColorMem_Capabilities::add(const HT_ResColorMem* entry) {
  if (entry != nullptr) {
    entries_.push_back(HT_Counted_Copy(entry, u"HT_ResColorMem_Capabilities::add"));
  }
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
  current_ = HT_Counted_Copy(entry, u"HT_ResColorMem_Configuration::select");
  selected_index_ = index;
}
