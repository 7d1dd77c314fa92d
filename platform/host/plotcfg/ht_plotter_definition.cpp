/*
 * The standard plotter definition keeps its meta capabilities, capabilities, configuration,
 * shoebox and error handler in smart pointers, and its getters hand back what those pointers hold.
 * The meta capabilities, capabilities and configuration setters adopt the object they are given
 * through reset. The shoebox setter instead stores its own copy. The bidirectional, validator,
 * dialog, help-file and device-colour operations are fixed stubs that answer null or false. The
 * class factory m_cf is protected and only read here, so it stays as default-constructed unless a
 * derived definition fills it.
 */
#include "platform/host/plotcfg/ht_plotter_definition.h"

#include <utility>

#include "platform/host/plotcfg/ht_plotcfg_support.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"

HT_Plotter_Definition::~HT_Plotter_Definition() = default;

HT_Std_Plotter_Definition::HT_Std_Plotter_Definition(HT_Smart_Pointer<HT_Error_Handler> handler)
    : handler_(std::move(handler)) {}

HT_Std_Plotter_Definition::~HT_Std_Plotter_Definition() = default;

HT_Smart_Pointer<HT_Meta_Capabilities> HT_Std_Plotter_Definition::get_meta_capabilities() const {
  return meta_;
}
HT_Smart_Pointer<HT_Plotter_Capabilities> HT_Std_Plotter_Definition::get_plotter_capabilities()
    const {
  return capabilities_;
}
HT_Smart_Pointer<HT_Plotter_Capabilities> HT_Std_Plotter_Definition::get_bidi_capabilities() const {
  // An empty pointer, so callers must test the result before using bidirectional capabilities.
  return {};
}
HT_Smart_Pointer<HT_Plotter_Configuration> HT_Std_Plotter_Definition::get_plotter_configuration()
    const {
  return configuration_;
}
HT_Smart_Pointer<HT_Plotter_Configuration> HT_Std_Plotter_Definition::get_bidi_configuration()
    const {
  return {};
}
HT_Smart_Pointer<HT_Object> HT_Std_Plotter_Definition::get_plotter_validator() const {
  return {};
}
HT_Smart_Pointer<HT_Plotter_Class_Factory> HT_Std_Plotter_Definition::get_class_factory() const {
  // This class never assigns m_cf, so the result is whatever a derived class put there.
  return m_cf;
}
HT_Smart_Pointer<HT_Shoebox> HT_Std_Plotter_Definition::get_shoebox() const {
  return shoebox_;
}
HT_Smart_Pointer<HT_Error_Handler> HT_Std_Plotter_Definition::get_error_handler() const {
  return handler_;
}

void HT_Std_Plotter_Definition::set_meta_capabilities(HT_Meta_Capabilities* meta) {
  // reset makes the definition the owner of the object, replacing the one held before.
  meta_.reset(meta);
}
void HT_Std_Plotter_Definition::set_plotter_capabilities(HT_Plotter_Capabilities* capabilities) {
  capabilities_.reset(capabilities);
}
void HT_Std_Plotter_Definition::set_plotter_configuration(HT_Plotter_Configuration* configuration) {
  configuration_.reset(configuration);
}
void HT_Std_Plotter_Definition::set_shoebox(const HT_Shoebox* shoebox) {
  // HT_Counted_Copy gives the definition a copy of its own, because the caller keeps and deletes
  // the shoebox it passed; the label is this method's name.
  shoebox_ = HT_Counted_Copy(shoebox, u"HT_Std_Plotter_Definition::set_shoebox");
}

// Each UI stub answers false and ignores the window, so callers take it that no dialog ran and
// nothing changed.
bool HT_Std_Plotter_Definition::DevmodeConfigure(HWND) {
  return false;
}
bool HT_Std_Plotter_Definition::Custom_Config_UI_Available() {
  return false;
}
bool HT_Std_Plotter_Definition::CustomConfigure(HWND) {
  return false;
}
bool HT_Std_Plotter_Definition::Longplot_UI_Available() {
  return false;
}
bool HT_Std_Plotter_Definition::LongplotUI(HWND) {
  return false;
}
// Both strings are left untouched when the answer is false.
bool HT_Std_Plotter_Definition::get_driver_hints_helpfile(HT_String&, HT_String&) {
  return false;
}
// The palette is not filled, and the answer false tells the caller so.
bool HT_Std_Plotter_Definition::get_true_device_colors(HT_Smart_Pointer<HT_Palette>) const {
  return false;
}
