// A plotter definition: what the plotter is (meta capabilities), what it can
// do (capabilities), how it is set up (configuration), the shoebox of the
// current plot, and the plug-in's dialogs.
#pragma once

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_palette.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_meta_capabilities.h"
#include "platform/host/plotcfg/ht_plotter_capabilities.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_plotter_configuration.h"
#include "platform/host/plotcfg/ht_shoebox.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"
#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

class HT_Plotter_Definition {
 public:
  virtual ~HT_Plotter_Definition();
  virtual HT_Smart_Pointer<HT_Meta_Capabilities> get_meta_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_Capabilities> get_plotter_capabilities() const = 0;
  // Bidirectional communication with the plotter.
  virtual HT_Smart_Pointer<HT_Plotter_Capabilities> get_bidi_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_Configuration> get_plotter_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_Configuration> get_bidi_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_Object> get_plotter_validator() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_Class_Factory> get_class_factory() const = 0;
  virtual HT_Smart_Pointer<HT_Shoebox> get_shoebox() const = 0;
  virtual HT_Smart_Pointer<HT_Error_Handler> get_error_handler() const = 0;
  // Take ownership of the object given.
  virtual void set_meta_capabilities(HT_Meta_Capabilities* meta) = 0;
  virtual void set_plotter_capabilities(HT_Plotter_Capabilities* capabilities) = 0;
  virtual void set_plotter_configuration(HT_Plotter_Configuration* configuration) = 0;
  // Keeps a copy; the caller deletes what it passed.
  virtual void set_shoebox(const HT_Shoebox* shoebox) = 0;
  // The platform's own printer settings dialog.
  virtual bool DevmodeConfigure(HWND parent) = 0;
  virtual bool Custom_Config_UI_Available() = 0;
  // The plug-in's Custom Properties dialog; true when closed with OK.
  virtual bool CustomConfigure(HWND parent) = 0;
  virtual bool Longplot_UI_Available() = 0;
  virtual bool LongplotUI(HWND parent) = 0;
  virtual bool get_driver_hints_helpfile(HT_String& help_file, HT_String& topic) = 0;
  // Fills the palette with the colours the device prints as they are.
  virtual bool get_true_device_colors(HT_Smart_Pointer<HT_Palette> palette) const = 0;
};

// The host's standard definition. This host offers no bidirectional
// communication, no validators, no platform printer dialog and no long-plot
// settings: those operations answer null or false. The dialogs and the help
// file belong to a plug-in's own definition.
class HT_Std_Plotter_Definition : public HT_Plotter_Definition, public HT_Object {
 public:
  explicit HT_Std_Plotter_Definition(HT_Smart_Pointer<HT_Error_Handler> handler);
  ~HT_Std_Plotter_Definition() override;

  HT_Smart_Pointer<HT_Meta_Capabilities> get_meta_capabilities() const override;
  HT_Smart_Pointer<HT_Plotter_Capabilities> get_plotter_capabilities() const override;
  HT_Smart_Pointer<HT_Plotter_Capabilities> get_bidi_capabilities() const override;
  HT_Smart_Pointer<HT_Plotter_Configuration> get_plotter_configuration() const override;
  HT_Smart_Pointer<HT_Plotter_Configuration> get_bidi_configuration() const override;
  HT_Smart_Pointer<HT_Object> get_plotter_validator() const override;
  HT_Smart_Pointer<HT_Plotter_Class_Factory> get_class_factory() const override;
  HT_Smart_Pointer<HT_Shoebox> get_shoebox() const override;
  HT_Smart_Pointer<HT_Error_Handler> get_error_handler() const override;
  void set_meta_capabilities(HT_Meta_Capabilities* meta) override;
  void set_plotter_capabilities(HT_Plotter_Capabilities* capabilities) override;
  void set_plotter_configuration(HT_Plotter_Configuration* configuration) override;
  void set_shoebox(const HT_Shoebox* shoebox) override;
  bool DevmodeConfigure(HWND parent) override;
  bool Custom_Config_UI_Available() override;
  bool CustomConfigure(HWND parent) override;
  bool Longplot_UI_Available() override;
  bool LongplotUI(HWND parent) override;
  bool get_driver_hints_helpfile(HT_String& help_file, HT_String& topic) override;
  bool get_true_device_colors(HT_Smart_Pointer<HT_Palette> palette) const override;

 protected:
  // The factory of the definition's classes.
  HT_Smart_Pointer<HT_Plotter_Class_Factory> m_cf;

 private:
  HT_Smart_Pointer<HT_Error_Handler> handler_;
  HT_Smart_Pointer<HT_Meta_Capabilities> meta_;
  HT_Smart_Pointer<HT_Plotter_Capabilities> capabilities_;
  HT_Smart_Pointer<HT_Plotter_Configuration> configuration_;
  HT_Smart_Pointer<HT_Shoebox> shoebox_;
};

#pragma GCC visibility pop
