/*
 * Implements the standard plotter configuration: six part slots held as counted pointers, plus two
 * flags. As in the capabilities class, the copy constructor and setters store clones made by
 * HT_Counted_Copy, and a null argument empties a slot. A failed clone throws the host's
 * out-of-memory HT_Error, and the getters return the member as it is.
 */
#include "platform/host/plotcfg/ht_plotter_configuration.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

namespace {
// Location tag for errors while copying the whole configuration; each setter uses its own
// qualified name.
constexpr const char16_t* kCopy = u"HT_Std_Plotter_Configuration";
}

// Out-of-line definition of the interface's virtual destructor.
HT_Plotter_Configuration::~HT_Plotter_Configuration() = default;

HT_Std_Plotter_Configuration::HT_Std_Plotter_Configuration() = default;

// Clones each of the six parts and copies the validated and default flags as they are; a part
// empty in other stays empty.
HT_Std_Plotter_Configuration::HT_Std_Plotter_Configuration(
    const HT_Std_Plotter_Configuration& other)
    : HT_Plotter_Configuration(other),
      HT_Object(other),
      media_(HT_Counted_Copy(other.media_.get(), kCopy)),
      io_(HT_Counted_Copy(other.io_.get(), kCopy)),
      res_color_mem_(HT_Counted_Copy(other.res_color_mem_.get(), kCopy)),
      init_term_(HT_Counted_Copy(other.init_term_.get(), kCopy)),
      pen_(HT_Counted_Copy(other.pen_.get(), kCopy)),
      custom_(HT_Counted_Copy(other.custom_.get(), kCopy)),
      validated_(other.validated_),
      default_(other.default_) {}

HT_Std_Plotter_Configuration::~HT_Std_Plotter_Configuration() = default;

// The getters return the held part, empty when unset or set to null.
HT_Smart_Pointer<HT_Media_Configuration> HT_Std_Plotter_Configuration::get_media_configuration()
    const {
  return media_;
}
HT_Smart_Pointer<HT_Plotter_IO_Configuration> HT_Std_Plotter_Configuration::get_io_configuration()
    const {
  return io_;
}
HT_Smart_Pointer<HT_ResColorMem_Configuration>
HT_Std_Plotter_Configuration::get_res_color_mem_configuration() const {
  return res_color_mem_;
}
HT_Smart_Pointer<HT_InitTerm_Configuration>
HT_Std_Plotter_Configuration::get_init_term_configuration() const {
  return init_term_;
}
HT_Smart_Pointer<HT_Pen_Configuration> HT_Std_Plotter_Configuration::get_phys_pen_configuration()
    const {
  return pen_;
}
HT_Smart_Pointer<HT_Custom_Configurations> HT_Std_Plotter_Configuration::get_custom_configuration()
    const {
  return custom_;
}

// Null clears the slot; otherwise the old part is replaced by a clone of config.
void HT_Std_Plotter_Configuration::set_media_configuration(const HT_Media_Configuration* config) {
  media_ = HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_media_configuration");
}
void HT_Std_Plotter_Configuration::set_io_configuration(const HT_Plotter_IO_Configuration* config) {
  io_ = HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_io_configuration");
}
void HT_Std_Plotter_Configuration::set_res_color_mem_configuration(
    const HT_ResColorMem_Configuration* config) {
  res_color_mem_ =
      HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_res_color_mem_configuration");
}
void HT_Std_Plotter_Configuration::set_init_term_configuration(
    const HT_InitTerm_Configuration* config) {
  init_term_ =
      HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_init_term_configuration");
}
void HT_Std_Plotter_Configuration::set_phys_pen_configuration(const HT_Pen_Configuration* config) {
  pen_ = HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_phys_pen_configuration");
}
void HT_Std_Plotter_Configuration::set_custom_configuration(
    const HT_Custom_Configurations* config) {
  custom_ = HT_Counted_Copy(config, u"HT_Std_Plotter_Configuration::set_custom_configuration");
}

// The caller owns the new copy, which holds its own clones of the six parts and the same flag
// values.
HT_Plotter_Configuration* HT_Std_Plotter_Configuration::clone() const {
  return new HT_Std_Plotter_Configuration(*this);
}
