/*
 * Raises the host's out-of-memory HT_Error, carrying where the copy failed.
 */
#include "platform/host/plotcfg/ht_plotcfg_support.h"

#include "platform/host/plotcfg/ht_exception.h"

void HT_Throw_Out_Of_Memory(const char16_t* where) {
  throw HT_Error(nullptr, HT_MESSAGE_OUT_OF_MEMORY, where, u"", u"");
}
