/*
 * Implements the host's standard factory, each creator building its object with new and handing
 * ownership to the caller. The creators that take an error handler pass it to the object they
 * build, the custom-data creators wrap the given value, and wide-text arguments become HT_String
 * values. The capabilities loader is the one creator that builds nothing. The three-text creators
 * ignore their texts and always build the standard capabilities or configuration.
 */
#include "platform/host/plotcfg/ht_plotter_class_factory.h"

#include "platform/host/plotcfg/ht_plotter_definition.h"

HT_Plotter_Class_Factory::~HT_Plotter_Class_Factory() = default;

HT_Std_Plotter_Class_Factory::HT_Std_Plotter_Class_Factory() = default;

HT_Std_Plotter_Class_Factory::~HT_Std_Plotter_Class_Factory() = default;

// Every call answers null, whatever handler is passed; callers must test the result before use.
HT_Caps_Loader* HT_Std_Plotter_Class_Factory::HD_Create_Caps_Loader(
    HT_Smart_Pointer<HT_Error_Handler> handler) const {
  handler.release();
  return nullptr;
}

HT_Long_Custom_Data* HT_Std_Plotter_Class_Factory::HD_Create_Long_Custom_Data(long value) const {
  return new HT_Long_Custom_Data(value);
}

HT_Double_Custom_Data* HT_Std_Plotter_Class_Factory::HD_Create_Double_Custom_Data(
    double value) const {
  return new HT_Double_Custom_Data(value);
}

HT_Boolean_Custom_Data* HT_Std_Plotter_Class_Factory::HD_Create_Boolean_Custom_Data(
    int value) const {
  // The flag arrives as an int and is handed to the boolean data unchanged; this creator does not
  // reduce it to 0 or 1.
  return new HT_Boolean_Custom_Data(value);
}

HT_String_Custom_Data* HT_Std_Plotter_Class_Factory::HD_Create_String_Custom_Data(
    const WCHAR* value) const {
  // The wide text becomes an HT_String before it reaches the data object's constructor.
  return new HT_String_Custom_Data(HT_String(value));
}

HT_Custom_Capability_Value* HT_Std_Plotter_Class_Factory::HD_Create_Custom_Capability_Value(
    const WCHAR* text) const {
  return new HT_Custom_Capability_Value(HT_String(text));
}

HT_Custom_Capability* HT_Std_Plotter_Class_Factory::HD_Create_Custom_Capability(
    const WCHAR* name, const HT_Custom_Capability_Value* value) const {
  // The name becomes an HT_String, while the value pointer goes to the capability's constructor as
  // given.
  return new HT_Custom_Capability(HT_String(name), value);
}

HT_Custom_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Custom_Capabilities() const {
  return new HT_Custom_Capabilities();
}

HT_Custom_Config_Item* HT_Std_Plotter_Class_Factory::HD_Create_Custom_Config_Item(
    const WCHAR* name, const HT_Custom_Data* data) const {
  // Like the custom capability, the name is wrapped in an HT_String and the data pointer is passed
  // on as given.
  return new HT_Custom_Config_Item(HT_String(name), data);
}

HT_Custom_Configurations* HT_Std_Plotter_Class_Factory::HD_Create_Custom_Configurations() const {
  return new HT_Custom_Configurations();
}

HT_InitTerm_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_InitTerm_Capabilities() const {
  return new HT_InitTerm_Capabilities();
}

HT_InitTerm_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_InitTerm_Configuration() const {
  return new HT_InitTerm_Configuration();
}

HT_Plotter_IO_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_IO_Configuration()
    const {
  return new HT_Plotter_IO_Configuration();
}

HT_Plotter_IO_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_IO_Capabilities()
    const {
  return new HT_Plotter_IO_Capabilities();
}

HT_Plotter_IO* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_IO(
    HT_Smart_Pointer<HT_Error_Handler> handler) const {
  // The I/O object receives the handler in its constructor.
  HT_Plotter_IO* io = new HT_Plotter_IO(handler);
  handler.release();
  return io;
}

HT_Linetype_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Linetype_Capabilities() const {
  return new HT_Linetype_Capabilities();
}

HT_Media_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Media_Capabilities() const {
  return new HT_Media_Capabilities();
}

HT_Media_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_Media_Configuration() const {
  return new HT_Media_Configuration();
}

HT_Model* HT_Std_Plotter_Class_Factory::HD_Create_Model() const {
  return new HT_Model();
}

HT_Family* HT_Std_Plotter_Class_Factory::HD_Create_Family() const {
  return new HT_Family();
}

// Answers a meta-capabilities object with no family or model set; its driver flags start at 0.
HT_Meta_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Meta_Capabilities() const {
  return new HT_Meta_Capabilities();
}

HT_Pen_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Pen_Capabilities() const {
  return new HT_Pen_Capabilities();
}

HT_Pen_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_Pen_Configuration() const {
  return new HT_Pen_Configuration();
}

HT_Raster_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Raster_Capabilities() const {
  return new HT_Raster_Capabilities();
}

HT_ResColorMem_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_ResColorMem_Capabilities()
    const {
  return new HT_ResColorMem_Capabilities();
}

HT_ResColorMem_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_ResColorMem_Configuration()
    const {
  return new HT_ResColorMem_Configuration();
}

// The three file names are unused: every call builds the same standard capabilities, with all
// eight parts empty.
HT_Plotter_Capabilities* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_Capabilities(
    const WCHAR*, const WCHAR*, const WCHAR*) const {
  return new HT_Std_Plotter_Capabilities();
}

HT_Plotter_Configuration* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_Configuration(
    const WCHAR*, const WCHAR*, const WCHAR*) const {
  // As with the capabilities, the texts are ignored and the configuration starts with no parts
  // set.
  return new HT_Std_Plotter_Configuration();
}

HT_Plotter_Definition* HT_Std_Plotter_Class_Factory::HD_Create_Plotter_Definition(
    HT_Smart_Pointer<HT_Error_Handler> handler) const {
  // The definition is the standard one, built with the handler passed in. The header declares
  // HT_Plotter_Definition only forward, so its full type comes from the include at the top of this
  // file.
  HT_Plotter_Definition* definition = new HT_Std_Plotter_Definition(handler);
  handler.release();
  return definition;
}

HT_Shoebox* HT_Std_Plotter_Class_Factory::HD_Create_Shoebox() const {
  return new HT_Shoebox();
}

HT_CAD_Shoebox* HT_Std_Plotter_Class_Factory::HD_Create_CAD_Shoebox() const {
  return new HT_CAD_Shoebox();
}
