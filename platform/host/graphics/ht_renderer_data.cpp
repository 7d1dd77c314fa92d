/*
 * Gives the renderer base empty stage hooks, which the *_all methods chain in a fixed order, plus
 * a bounded action table. The device subclass adds its own options. establish_all optimises both
 * option sets before establishing the configuration. end_picture_all draws the queued fills before
 * end_picture.
 */
#include "platform/host/graphics/ht_renderer_data.h"

#include "platform/host/graphics/ht_standard_draw.h"

HT_Renderer_Data::HT_Renderer_Data() = default;

HT_Renderer_Data::~HT_Renderer_Data() = default;

int HT_Renderer_Data::get_default_zero() {
  return 0;
}

HT_Renderer_Options& HT_Renderer_Data::current_renderer_options() {
  return renderer_options_;
}

const HT_Renderer_Options& HT_Renderer_Data::current_renderer_options() const {
  return renderer_options_;
}

void HT_Renderer_Data::optimize_current_options() {}

void HT_Renderer_Data::optimize_current_renderer_options() {}

HT_Device_Options* HT_Renderer_Data::current_options() {
  return nullptr;
}

int HT_Renderer_Data::establish_configuration() {
  return 0;
}

int HT_Renderer_Data::establish_all() {
  optimize_current_options();
  optimize_current_renderer_options();
  return establish_configuration();
}

void HT_Renderer_Data::begin_picture(HT_Document_Info*) {}

void HT_Renderer_Data::begin_picture_all(HT_Document_Info* info) {
  begin_picture(info);
}

void HT_Renderer_Data::end_picture() {}

void HT_Renderer_Data::end_picture_all() {
  // The queued fills reach the device while its picture is still open, and end_picture comes only
  // after them.
  HD_Flush_Fills(this);
  end_picture();
}

void HT_Renderer_Data::update(void*) {}

void HT_Renderer_Data::update_all() {
  update(nullptr);
}

void HT_Renderer_Data::empty_notification() {}

void HT_Renderer_Data::set_standard_actions(bool) {
  // The argument is not read; every entry goes back to null object, null function, disabled.
  actions_.fill(HT_Action_Entry{});
}

// An index outside the table reads as an empty entry, and what is written
// there is discarded.
HT_Action_Entry& HT_Renderer_Data::action(int index) {
  if (index < 0 || index >= kActionCount) {
    // Reset on each out-of-range call, so a read after an earlier stray write still sees an empty
    // entry.
    discarded_ = HT_Action_Entry{};
    return discarded_;
  }
  return actions_[static_cast<std::size_t>(index)];
}

const HT_Action_Entry& HT_Renderer_Data::action(int index) const {
  static const HT_Action_Entry kNone{};
  return index < 0 || index >= kActionCount ? kNone : actions_[static_cast<std::size_t>(index)];
}

void HT_Renderer_Data::install_action(int index, void* object, HT_Action_Function function) {
  // The installed entry is enabled (1). An out-of-range index writes into the discarded entry, so
  // nothing is installed.
  action(index) = HT_Action_Entry{object, function, 0, 1};
}

HT_Device_Data::HT_Device_Data() = default;

HT_Device_Data::~HT_Device_Data() = default;

void HT_Device_Data::optimize_current_options() {
  // Only marks the options; no other field is changed.
  device_options_.optimized = true;
}

HT_Device_Options* HT_Device_Data::current_options() {
  return &device_options_;
}
