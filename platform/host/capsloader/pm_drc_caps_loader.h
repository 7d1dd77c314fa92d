// The host's capabilities loader: fills a plotter definition's capabilities
// from the plug-in's DRC file (see docs/file-format.md).
#pragma once

#include <string_view>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_caps_loader.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"

#pragma GCC visibility push(default)

class PM_DRC_Caps_Loader : public HT_Caps_Loader, public HT_Object {
 public:
  PM_DRC_Caps_Loader();
  explicit PM_DRC_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler);
  ~PM_DRC_Caps_Loader() override;

  // Reads the DRC file of the plug-in that the definition's meta
  // capabilities name as driver path, and fills the media, the resolution,
  // colour and memory entries, the custom capabilities and the IO features of
  // its capabilities. False, with the reason reported to the error handler,
  // when the definition lacks its parts or the file cannot be read or holds a
  // bad value.
  bool Load(HT_Smart_Pointer<HT_Plotter_Definition> definition, Load_Policy policy) override;

  // The DRC file of a plug-in: its name with ".DRC" in the user-interface
  // language folder beside it (for hosts of interface 10, beside it).
  static HT_String drc_path_of(const HT_String& plugin_path);

 private:
  HT_Smart_Pointer<HT_Error_Handler> handler_;
};

// What Load() does with the DRC file once read: fills the capabilities from
// `file`. Throws the host's HT_Error naming `name`, the line and the fault for
// a value not of its kind, or when the capabilities lack a part.
void PM_Load_DRC_Capabilities(const PM_Object& file, std::u16string_view name,
                              HT_Plotter_Capabilities& caps, HT_Caps_Loader::Load_Policy policy);

#pragma GCC visibility pop
