// The host's error handler, which the host hands to the objects it creates
// (held by counted references). Objects that handle a failure themselves
// instead of throwing it report it here.
#pragma once

#include <memory>

#include "platform/host/graphics/ht_counted.h"
#include "platform/host/plotcfg/ht_exception.h"

#pragma GCC visibility push(default)

class HT_Error_Handler : public HT_Counted {
 public:
  HT_Error_Handler();
  ~HT_Error_Handler() override;

  // Keeps the error as the last one reported; a host may also show it.
  virtual void report(const HT_Exception& error);
  int report_count() const { return report_count_; }
  // The last error reported; null when none was.
  const HT_Exception* last_report() const { return last_.get(); }

 private:
  std::shared_ptr<HT_Exception> last_;
  int report_count_ = 0;
};

#pragma GCC visibility pop
