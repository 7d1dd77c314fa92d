// The host's error handler, which the host hands to the objects it creates;
// held by counted references.
#pragma once

#include "platform/host/graphics/ht_counted.h"

#pragma GCC visibility push(default)

class HT_Error_Handler : public HT_Counted {
 public:
  HT_Error_Handler();
  ~HT_Error_Handler() override;
};

#pragma GCC visibility pop
