/*
 * Keeps a copy of each reported exception as the latest one and counts every report.
 */
#include "platform/host/plotcfg/ht_error_handler.h"

HT_Error_Handler::HT_Error_Handler() = default;

HT_Error_Handler::~HT_Error_Handler() = default;

void HT_Error_Handler::report(const HT_Exception& error) {
  last_ = std::make_shared<HT_Exception>(error);
  ++report_count_;
}
