// The factory through which the host and plug-ins create plot-configuration
// objects. Each creator answers a new object owned by the caller, or null
// when memory runs out.
#pragma once

#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_caps_loader.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_meta_capabilities.h"
#include "platform/host/plotcfg/ht_plotter_capabilities.h"
#include "platform/host/plotcfg/ht_plotter_configuration.h"
#include "platform/host/plotcfg/ht_plotter_io.h"
#include "platform/host/plotcfg/ht_plotter_parts.h"
#include "platform/host/plotcfg/ht_rescolormem.h"
#include "platform/host/plotcfg/ht_shoebox.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"
#include "platform/windows/win_types.h"

// Declared only, not defined, so this header need not include the plotter definition; the factory
// deals only in pointers to it.
class HT_Plotter_Definition;

#pragma GCC visibility push(default)

// Every creator is pure virtual, so a subclass must provide all of them, even those it has nothing
// to build for, which can answer null.
class HT_Plotter_Class_Factory {
 public:
  // Virtual, so deleting a factory through this interface runs the subclass destructor.
  virtual ~HT_Plotter_Class_Factory();
  // Takes the error handler as a counted pointer passed by value; the I/O and plotter-definition
  // creators follow the same pattern.
  virtual HT_Caps_Loader* HD_Create_Caps_Loader(
      HT_Smart_Pointer<HT_Error_Handler> handler) const = 0;
  // Four creators build custom data values, one per value kind: long, double, boolean held as an
  // int, and wide text.
  virtual HT_Long_Custom_Data* HD_Create_Long_Custom_Data(long value) const = 0;
  virtual HT_Double_Custom_Data* HD_Create_Double_Custom_Data(double value) const = 0;
  virtual HT_Boolean_Custom_Data* HD_Create_Boolean_Custom_Data(int value) const = 0;
  virtual HT_String_Custom_Data* HD_Create_String_Custom_Data(const WCHAR* value) const = 0;
  // A custom capability value is built from text alone; a custom capability pairs a name with such
  // a value.
  virtual HT_Custom_Capability_Value* HD_Create_Custom_Capability_Value(
      const WCHAR* text) const = 0;
  virtual HT_Custom_Capability* HD_Create_Custom_Capability(
      const WCHAR* name, const HT_Custom_Capability_Value* value) const = 0;
  // In the standard factory, creators with no arguments answer a default-constructed object.
  virtual HT_Custom_Capabilities* HD_Create_Custom_Capabilities() const = 0;
  // A config item pairs a name with a custom data value, the configuration counterpart of a custom
  // capability.
  virtual HT_Custom_Config_Item* HD_Create_Custom_Config_Item(const WCHAR* name,
                                                              const HT_Custom_Data* data) const = 0;
  virtual HT_Custom_Configurations* HD_Create_Custom_Configurations() const = 0;
  // Most parts have two creators, one for capabilities and one for configuration; linetype and
  // raster have only a capabilities creator.
  virtual HT_InitTerm_Capabilities* HD_Create_InitTerm_Capabilities() const = 0;
  virtual HT_InitTerm_Configuration* HD_Create_InitTerm_Configuration() const = 0;
  virtual HT_Plotter_IO_Configuration* HD_Create_Plotter_IO_Configuration() const = 0;
  virtual HT_Plotter_IO_Capabilities* HD_Create_Plotter_IO_Capabilities() const = 0;
  // The only creator besides the loader and the definition that takes an error handler.
  virtual HT_Plotter_IO* HD_Create_Plotter_IO(HT_Smart_Pointer<HT_Error_Handler> handler) const = 0;
  virtual HT_Linetype_Capabilities* HD_Create_Linetype_Capabilities() const = 0;
  virtual HT_Media_Capabilities* HD_Create_Media_Capabilities() const = 0;
  virtual HT_Media_Configuration* HD_Create_Media_Configuration() const = 0;
  // Family and model are the parts of the meta capabilities; they are created separately and
  // attached through the meta object's setters, which keep copies.
  virtual HT_Model* HD_Create_Model() const = 0;
  virtual HT_Family* HD_Create_Family() const = 0;
  virtual HT_Meta_Capabilities* HD_Create_Meta_Capabilities() const = 0;
  virtual HT_Pen_Capabilities* HD_Create_Pen_Capabilities() const = 0;
  virtual HT_Pen_Configuration* HD_Create_Pen_Configuration() const = 0;
  virtual HT_Raster_Capabilities* HD_Create_Raster_Capabilities() const = 0;
  virtual HT_ResColorMem_Capabilities* HD_Create_ResColorMem_Capabilities() const = 0;
  virtual HT_ResColorMem_Configuration* HD_Create_ResColorMem_Configuration() const = 0;
  // The three texts name the plotter's files; the standard classes ignore them.
  virtual HT_Plotter_Capabilities* HD_Create_Plotter_Capabilities(const WCHAR* a, const WCHAR* b,
                                                                  const WCHAR* c) const = 0;
  virtual HT_Plotter_Configuration* HD_Create_Plotter_Configuration(const WCHAR* a, const WCHAR* b,
                                                                    const WCHAR* c) const = 0;
  // Builds the plotter definition, whose type this header knows only by the forward declaration
  // above.
  virtual HT_Plotter_Definition* HD_Create_Plotter_Definition(
      HT_Smart_Pointer<HT_Error_Handler> handler) const = 0;
  // Two shoebox creators, plain and CAD; neither takes arguments.
  virtual HT_Shoebox* HD_Create_Shoebox() const = 0;
  virtual HT_CAD_Shoebox* HD_Create_CAD_Shoebox() const = 0;
};

// The host's standard factory. It has no capabilities loader of its own:
// HD_Create_Caps_Loader answers null; a plug-in's factory supplies one.
class HT_Std_Plotter_Class_Factory : public HT_Plotter_Class_Factory, public HT_Object {
 public:
  // Adds no members of its own, so every call depends only on its arguments.
  HT_Std_Plotter_Class_Factory();
  ~HT_Std_Plotter_Class_Factory() override;

  HT_Caps_Loader* HD_Create_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler) const override;
  HT_Long_Custom_Data* HD_Create_Long_Custom_Data(long value) const override;
  HT_Double_Custom_Data* HD_Create_Double_Custom_Data(double value) const override;
  HT_Boolean_Custom_Data* HD_Create_Boolean_Custom_Data(int value) const override;
  HT_String_Custom_Data* HD_Create_String_Custom_Data(const WCHAR* value) const override;
  HT_Custom_Capability_Value* HD_Create_Custom_Capability_Value(const WCHAR* text) const override;
  HT_Custom_Capability* HD_Create_Custom_Capability(
      const WCHAR* name, const HT_Custom_Capability_Value* value) const override;
  HT_Custom_Capabilities* HD_Create_Custom_Capabilities() const override;
  HT_Custom_Config_Item* HD_Create_Custom_Config_Item(const WCHAR* name,
                                                      const HT_Custom_Data* data) const override;
  HT_Custom_Configurations* HD_Create_Custom_Configurations() const override;
  HT_InitTerm_Capabilities* HD_Create_InitTerm_Capabilities() const override;
  HT_InitTerm_Configuration* HD_Create_InitTerm_Configuration() const override;
  HT_Plotter_IO_Configuration* HD_Create_Plotter_IO_Configuration() const override;
  HT_Plotter_IO_Capabilities* HD_Create_Plotter_IO_Capabilities() const override;
  // Passes the handler to the new I/O object's constructor.
  HT_Plotter_IO* HD_Create_Plotter_IO(HT_Smart_Pointer<HT_Error_Handler> handler) const override;
  HT_Linetype_Capabilities* HD_Create_Linetype_Capabilities() const override;
  HT_Media_Capabilities* HD_Create_Media_Capabilities() const override;
  HT_Media_Configuration* HD_Create_Media_Configuration() const override;
  HT_Model* HD_Create_Model() const override;
  HT_Family* HD_Create_Family() const override;
  HT_Meta_Capabilities* HD_Create_Meta_Capabilities() const override;
  HT_Pen_Capabilities* HD_Create_Pen_Capabilities() const override;
  HT_Pen_Configuration* HD_Create_Pen_Configuration() const override;
  HT_Raster_Capabilities* HD_Create_Raster_Capabilities() const override;
  HT_ResColorMem_Capabilities* HD_Create_ResColorMem_Capabilities() const override;
  HT_ResColorMem_Configuration* HD_Create_ResColorMem_Configuration() const override;
  // Answers an HT_Std_Plotter_Capabilities with every part empty; callers fill the parts through
  // its setters.
  HT_Plotter_Capabilities* HD_Create_Plotter_Capabilities(const WCHAR* a, const WCHAR* b,
                                                          const WCHAR* c) const override;
  // Answers an HT_Std_Plotter_Configuration with no parts set.
  HT_Plotter_Configuration* HD_Create_Plotter_Configuration(const WCHAR* a, const WCHAR* b,
                                                            const WCHAR* c) const override;
  // Answers an HT_Std_Plotter_Definition built with the given handler.
  HT_Plotter_Definition* HD_Create_Plotter_Definition(
      HT_Smart_Pointer<HT_Error_Handler> handler) const override;
  HT_Shoebox* HD_Create_Shoebox() const override;
  // Answers a default-constructed HT_CAD_Shoebox.
  HT_CAD_Shoebox* HD_Create_CAD_Shoebox() const override;
};

#pragma GCC visibility pop
