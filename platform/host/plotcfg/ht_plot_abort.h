// The abort object the host hands a plot through its shoebox: the person
// cancels the plot (Ctrl-C in the host program), or a device does when its
// output fails.
#pragma once

#include <atomic>

#include "platform/host/plotcfg/ht_shoebox.h"

#pragma GCC visibility push(default)

class HT_Plot_Abort : public HT_Abort {
 public:
  // HT_ABORT_QUERY answers 1 once the plot is cancelled; HT_ABORT_CANCEL
  // cancels it. Other requests answer 0.
  int check(int request) override;
  // Cancels the plot; safe to call from a signal handler.
  void request_cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  // How many times the plot was asked whether it is cancelled.
  int polls() const { return polls_; }
  // Test hook: the `polls`-th query from now (1 = the next) and every later
  // one find the plot cancelled; 0 disarms.
  void cancel_after(int polls) { countdown_ = polls; }

 private:
  std::atomic<bool> cancelled_{false};
  int countdown_ = 0;
  int polls_ = 0;
};

#pragma GCC visibility pop
