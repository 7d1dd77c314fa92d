/*
 * Implements the custom data values, configuration items and capabilities that plug-ins keep in
 * the plotter configuration. Each kind clones through its copy constructor. Items and capabilities
 * pass their values through HT_Counted_Copy, tagged with the caller's name, and the collections
 * hold their elements in HT_Named_List. Names act as keys: add keeps one element per name and find
 * returns a smart pointer to the element held.
 */
#include "platform/host/plotcfg/ht_custom.h"

#include <string>

#include "platform/host/plotcfg/ht_plotcfg_support.h"
#include "platform/windows/utf.h"

HT_Long_Custom_Data* HT_Long_Custom_Data::clone() const {
  return new HT_Long_Custom_Data(*this);
}
HT_String HT_Long_Custom_Data::to_text() const {
  // std::to_string gives the decimal digits, so -42 becomes "-42", which is then converted from
  // UTF-8 to the host's UTF-16 string.
  return HT_String(Utf16FromUtf8(std::to_string(value_)));
}

HT_Double_Custom_Data* HT_Double_Custom_Data::clone() const {
  return new HT_Double_Custom_Data(*this);
}
HT_String HT_Double_Custom_Data::to_text() const {
  char text[64];
  // %.17g prints enough significant digits for any double to read back as the same value, so 0.1
  // becomes "0.10000000000000001"; its longest output fits well within 64 characters.
  std::snprintf(text, sizeof text, "%.17g", value_);
  return HT_String(Utf16FromUtf8(text));
}

HT_Boolean_Custom_Data* HT_Boolean_Custom_Data::clone() const {
  return new HT_Boolean_Custom_Data(*this);
}
HT_String HT_Boolean_Custom_Data::to_text() const {
  // Any non-zero integer reads as on, so 2 and -1 both give "true".
  return value_ != 0 ? u"true" : u"false";
}

HT_String_Custom_Data* HT_String_Custom_Data::clone() const {
  return new HT_String_Custom_Data(*this);
}

HT_Custom_Config_Item::HT_Custom_Config_Item(const HT_String& name, const HT_Custom_Data* data)
    : name_(name), data_(HT_Counted_Copy(data, u"HT_Custom_Config_Item")) {}

// The data is copied again rather than taken from other's pointer, so a later set_data on either
// item leaves the other's value as it was.
HT_Custom_Config_Item::HT_Custom_Config_Item(const HT_Custom_Config_Item& other)
    : HT_Object(other),
      name_(other.name_),
      data_(HT_Counted_Copy(other.data_.get(), u"HT_Custom_Config_Item")) {}

HT_Custom_Config_Item* HT_Custom_Config_Item::clone() const {
  return new HT_Custom_Config_Item(*this);
}

void HT_Custom_Config_Item::set_data(const HT_Custom_Data* data) {
  // Assigning data_ drops the item's hold on its previous data object.
  data_ = HT_Counted_Copy(data, u"HT_Custom_Config_Item::set_data");
}

HT_Custom_Configurations::HT_Custom_Configurations(const HT_Custom_Configurations& other)
    : HT_Object(other), items_(other.items_, u"HT_Custom_Configurations") {}

HT_Custom_Configurations* HT_Custom_Configurations::clone() const {
  return new HT_Custom_Configurations(*this);
}

HT_Smart_Pointer<HT_Custom_Config_Item> HT_Custom_Configurations::find(const char16_t* name) const {
  return items_.find(name);
}

void HT_Custom_Configurations::add(const HT_Custom_Config_Item* item) {
  // add_or_replace keeps one item per name: adding "Speed" twice leaves a single item that holds
  // the second value.
  items_.add_or_replace(item, u"HT_Custom_Configurations::add");
}

HT_Custom_Capability_Value* HT_Custom_Capability_Value::clone() const {
  return new HT_Custom_Capability_Value(*this);
}

HT_Custom_Capability::HT_Custom_Capability(const HT_String& name,
                                           const HT_Custom_Capability_Value* value)
    : name_(name), value_(HT_Counted_Copy(value, u"HT_Custom_Capability")) {}

HT_Custom_Capability::HT_Custom_Capability(const HT_Custom_Capability& other)
    : HT_Object(other),
      name_(other.name_),
      value_(HT_Counted_Copy(other.value_.get(), u"HT_Custom_Capability")) {}

HT_Custom_Capability* HT_Custom_Capability::clone() const {
  return new HT_Custom_Capability(*this);
}

HT_Custom_Capabilities::HT_Custom_Capabilities(const HT_Custom_Capabilities& other)
    : HT_Object(other), capabilities_(other.capabilities_, u"HT_Custom_Capabilities") {}

HT_Custom_Capabilities* HT_Custom_Capabilities::clone() const {
  return new HT_Custom_Capabilities(*this);
}

HT_Smart_Pointer<HT_Custom_Capability> HT_Custom_Capabilities::find(const char16_t* name) const {
  return capabilities_.find(name);
}

void HT_Custom_Capabilities::add(const HT_Custom_Capability* capability) {
  capabilities_.add_or_replace(capability, u"HT_Custom_Capabilities::add");
}
