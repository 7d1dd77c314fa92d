// Fills a plotter definition's capabilities from the plotter's files.
#pragma once

#include "platform/host/plotcfg/ht_smart_pointer.h"

class HT_Plotter_Definition;

#pragma GCC visibility push(default)

class HT_Caps_Loader {
 public:
  enum Load_Policy {
    REPLACE_ALL = 0,  // what the files list replaces what the capabilities held
    ADD_MISSING = 1,  // the files add only what the capabilities lack
  };

  virtual ~HT_Caps_Loader();
  // A callee that takes the definition by value gives its reference back.
  virtual bool Load(HT_Smart_Pointer<HT_Plotter_Definition> definition, Load_Policy policy) = 0;
};

#pragma GCC visibility pop
