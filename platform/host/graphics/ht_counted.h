// Base of host objects whose lifetime is shared through counted references
// (see HT_Smart_Pointer): they are destroyed when the last reference goes.
#pragma once

#include "platform/host/graphics/ht_object.h"

#pragma GCC visibility push(default)

class HT_Counted : public HT_Object {
 public:
  ~HT_Counted() override;

 protected:
  HT_Counted() = default;
};

#pragma GCC visibility pop
