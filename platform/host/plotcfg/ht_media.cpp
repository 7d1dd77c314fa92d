/*
 * Implements the plotter's media sizes, paper sources and media descriptions, and the capabilities
 * object that groups them. Each object clones through its copy constructor. The lists copy through
 * HT_Named_List, and the size list through HT_Counted_Copy, so a cloned capabilities object holds
 * its own size list. Sizes, sources and media are appended rather than replaced, so a lookup by
 * name finds the first one added.
 */
#include "platform/host/plotcfg/ht_media.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

HT_Media_Size::HT_Media_Size(const HT_String& name, float width, float height, int units,
                             const HT_Printable_Area& printable_area)
    : name_(name), width_(width), height_(height), units_(units), printable_area_(printable_area) {}

HT_Media_Size* HT_Media_Size::clone() const {
  return new HT_Media_Size(*this);
}

HT_Media_Size_List::HT_Media_Size_List(const HT_Media_Size_List& other)
    : HT_Object(other),
      sizes_(other.sizes_, u"HT_Media_Size_List"),
      default_name_(other.default_name_) {}

HT_Media_Size_List* HT_Media_Size_List::clone() const {
  return new HT_Media_Size_List(*this);
}

HT_Smart_Pointer<HT_Media_Size> HT_Media_Size_List::find(const char16_t* name) const {
  return sizes_.find(name);
}

HT_Smart_Pointer<HT_Media_Size> HT_Media_Size_List::get_default() const {
  // An empty default name means there is no default. Otherwise the name is looked up on every
  // call, so a default set before its size is added gives null until that size is added.
  return default_name_.empty() ? HT_Smart_Pointer<HT_Media_Size>() : find(default_name_.c_str());
}

void HT_Media_Size_List::add(const HT_Media_Size* size) {
  // append, unlike add_or_replace in the custom lists, keeps duplicate names; find then returns
  // the first of them.
  sizes_.append(size, u"HT_Media_Size_List::add");
}

HT_Media_Source* HT_Media_Source::clone() const {
  return new HT_Media_Source(*this);
}

HT_Media_Description* HT_Media_Description::clone() const {
  return new HT_Media_Description(*this);
}

HT_Media_Capabilities::HT_Media_Capabilities() {
  // Calling clear gives a new object a size list at once, as well as empty source and media lists.
  clear();
}

HT_Media_Capabilities::HT_Media_Capabilities(const HT_Media_Capabilities& other)
    : HT_Object(other),
      sources_(other.sources_, u"HT_Media_Capabilities"),
      media_(other.media_, u"HT_Media_Capabilities"),
      sizes_(HT_Counted_Copy(other.sizes_.get(), u"HT_Media_Capabilities")) {}

HT_Media_Capabilities* HT_Media_Capabilities::clone() const {
  return new HT_Media_Capabilities(*this);
}

HT_Smart_Pointer<HT_Media_Description> HT_Media_Capabilities::find_media(
    const char16_t* name) const {
  return media_.find(name);
}

HT_Smart_Pointer<HT_Media_Source> HT_Media_Capabilities::find_source(const char16_t* name) const {
  return sources_.find(name);
}

void HT_Media_Capabilities::add_source(const HT_Media_Source* source) {
  sources_.append(source, u"HT_Media_Capabilities::add_source");
}

void HT_Media_Capabilities::add_media(const HT_Media_Description* media) {
  media_.append(media, u"HT_Media_Capabilities::add_media");
}

void HT_Media_Capabilities::clear() {
  sources_.clear();
  media_.clear();
  HT_Media_Size_List empty;
  // The size list is replaced with a copy of an empty local list rather than cleared in place, so
  // pointers already taken with get_media_sizes keep the old sizes.
  sizes_ = HT_Counted_Copy(&empty, u"HT_Media_Capabilities");
}

HT_Media_Configuration* HT_Media_Configuration::clone() const {
  return new HT_Media_Configuration(*this);
}
