/*
 * Implements the standard plotter capabilities: eight part slots, each a counted pointer that
 * starts empty. The setters and the copy constructor store clones made through HT_Counted_Copy, so
 * the object never keeps the caller's pointer. A null argument empties the slot, and a clone that
 * answers null throws the host's out-of-memory HT_Error. The getters return the member as it is,
 * without cloning.
 */
#include "platform/host/plotcfg/ht_plotter_capabilities.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

namespace {
// Location tag for out-of-memory errors raised while copying the whole object; each setter tags
// its errors with its own qualified name instead.
constexpr const char16_t* kCopy = u"HT_Std_Plotter_Capabilities";
}

// The interface's virtual destructor is defined here out of line, so deleting through an
// HT_Plotter_Capabilities pointer runs the derived destructor.
HT_Plotter_Capabilities::~HT_Plotter_Capabilities() = default;

HT_Std_Plotter_Capabilities::HT_Std_Plotter_Capabilities() = default;

// Clones each of the eight parts in turn; a part empty in other stays empty here. If one clone
// fails, HT_Error leaves the constructor and the parts already cloned are destroyed with the
// partial object.
HT_Std_Plotter_Capabilities::HT_Std_Plotter_Capabilities(const HT_Std_Plotter_Capabilities& other)
    : HT_Plotter_Capabilities(other),
      HT_Object(other),
      media_(HT_Counted_Copy(other.media_.get(), kCopy)),
      io_(HT_Counted_Copy(other.io_.get(), kCopy)),
      pen_(HT_Counted_Copy(other.pen_.get(), kCopy)),
      raster_(HT_Counted_Copy(other.raster_.get(), kCopy)),
      linetype_(HT_Counted_Copy(other.linetype_.get(), kCopy)),
      res_color_mem_(HT_Counted_Copy(other.res_color_mem_.get(), kCopy)),
      init_term_(HT_Counted_Copy(other.init_term_.get(), kCopy)),
      custom_(HT_Counted_Copy(other.custom_.get(), kCopy)) {}

HT_Std_Plotter_Capabilities::~HT_Std_Plotter_Capabilities() = default;

// Each getter hands back the held part, empty when it was never set or was set to null.
HT_Smart_Pointer<HT_Media_Capabilities> HT_Std_Plotter_Capabilities::get_media_capabilities()
    const {
  return media_;
}
HT_Smart_Pointer<HT_Plotter_IO_Capabilities> HT_Std_Plotter_Capabilities::get_io_capabilities()
    const {
  return io_;
}
HT_Smart_Pointer<HT_Pen_Capabilities> HT_Std_Plotter_Capabilities::get_phys_pen_capabilities()
    const {
  return pen_;
}
HT_Smart_Pointer<HT_Raster_Capabilities> HT_Std_Plotter_Capabilities::get_raster_capabilities()
    const {
  return raster_;
}
HT_Smart_Pointer<HT_Linetype_Capabilities> HT_Std_Plotter_Capabilities::get_linetype_capabilities()
    const {
  return linetype_;
}
HT_Smart_Pointer<HT_ResColorMem_Capabilities>
HT_Std_Plotter_Capabilities::get_res_color_mem_capabilities() const {
  return res_color_mem_;
}
HT_Smart_Pointer<HT_InitTerm_Capabilities> HT_Std_Plotter_Capabilities::get_init_term_capabilities()
    const {
  return init_term_;
}
HT_Smart_Pointer<HT_Custom_Capabilities> HT_Std_Plotter_Capabilities::get_custom_capabilities()
    const {
  return custom_;
}

void HT_Std_Plotter_Capabilities::set_media_capabilities(const HT_Media_Capabilities* caps) {
  media_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_media_capabilities");
}
void HT_Std_Plotter_Capabilities::set_io_capabilities(const HT_Plotter_IO_Capabilities* caps) {
  io_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_io_capabilities");
}
void HT_Std_Plotter_Capabilities::set_phys_pen_capabilities(const HT_Pen_Capabilities* caps) {
  pen_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_phys_pen_capabilities");
}
void HT_Std_Plotter_Capabilities::set_raster_capabilities(const HT_Raster_Capabilities* caps) {
  raster_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_raster_capabilities");
}
void HT_Std_Plotter_Capabilities::set_linetype_capabilities(const HT_Linetype_Capabilities* caps) {
  linetype_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_linetype_capabilities");
}
void HT_Std_Plotter_Capabilities::set_res_color_mem_capabilities(
    const HT_ResColorMem_Capabilities* caps) {
  res_color_mem_ =
      HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_res_color_mem_capabilities");
}
void HT_Std_Plotter_Capabilities::set_init_term_capabilities(const HT_InitTerm_Capabilities* caps) {
  init_term_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_init_term_capabilities");
}
void HT_Std_Plotter_Capabilities::set_custom_capabilities(const HT_Custom_Capabilities* caps) {
  custom_ = HT_Counted_Copy(caps, u"HT_Std_Plotter_Capabilities::set_custom_capabilities");
}

// The copy holds its own clones of all eight parts; the caller owns the returned object.
HT_Plotter_Capabilities* HT_Std_Plotter_Capabilities::clone() const {
  return new HT_Std_Plotter_Capabilities(*this);
}
