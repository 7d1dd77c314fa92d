/*
 * Implements the plotter description classes: member-wise clones of family and model,
 * range-checked slot access on a model, and a meta-capabilities copy that clones its family and
 * model instead of sharing them. Every stored family or model passes through HT_Counted_Copy, so a
 * null argument empties the slot and a clone answering null throws the host's out-of-memory
 * HT_Error.
 */
#include "platform/host/plotcfg/ht_meta_capabilities.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

namespace {
// Shared default text that get_text hands back out of range; it lives at namespace scope, so the
// returned reference stays valid.
const HT_String kNoText;
}

HT_Family* HT_Family::clone() const {
  return new HT_Family(*this);
}

HT_Model* HT_Model::clone() const {
  return new HT_Model(*this);
}

int HT_Model::get_value(int slot) const {
  // With kValueCount 4, slots 0 to 3 read the array; slot 4 or -1 answers 0.
  return slot >= 0 && slot < kValueCount ? values_[static_cast<std::size_t>(slot)] : 0;
}

void HT_Model::set_value(int slot, int value) {
  if (slot >= 0 && slot < kValueCount) values_[static_cast<std::size_t>(slot)] = value;
}

const HT_String& HT_Model::get_text(int slot) const {
  return slot >= 0 && slot < kTextCount ? texts_[static_cast<std::size_t>(slot)] : kNoText;
}

void HT_Model::set_text(int slot, const HT_String& text) {
  if (slot >= 0 && slot < kTextCount) texts_[static_cast<std::size_t>(slot)] = text;
}

HT_Meta_Capabilities::HT_Meta_Capabilities(const HT_Meta_Capabilities& other)
    : HT_Object(other),
      driver_version_(other.driver_version_),
      driver_flags_(other.driver_flags_),
      driver_path_name_(other.driver_path_name_),
      maker_line_(other.maker_line_),
      family_(HT_Counted_Copy(other.family_.get(), u"HT_Meta_Capabilities")),
      model_(HT_Counted_Copy(other.model_.get(), u"HT_Meta_Capabilities")) {}

HT_Meta_Capabilities* HT_Meta_Capabilities::clone() const {
  return new HT_Meta_Capabilities(*this);
}

void HT_Meta_Capabilities::set_family(const HT_Family* family) {
  family_ = HT_Counted_Copy(family, u"HT_Meta_Capabilities::set_family");
}

void HT_Meta_Capabilities::set_model(const HT_Model* model) {
  model_ = HT_Counted_Copy(model, u"HT_Meta_Capabilities::set_model");
}
