/*
 * Answers cancel and query requests, counting each query and letting an armed countdown cancel the
 * plot.
 */
#include "platform/host/plotcfg/ht_plot_abort.h"

int HT_Plot_Abort::check(int request) {
  if (request == HT_ABORT_CANCEL) {
    cancelled_ = true;
    return 0;
  }
  if (request != HT_ABORT_QUERY) return 0;
  ++polls_;
  if (countdown_ > 0 && --countdown_ == 0) cancelled_ = true;
  return cancelled_ ? 1 : 0;
}
