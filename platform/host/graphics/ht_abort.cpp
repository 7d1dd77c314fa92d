/*
 * Defines the abort interface's virtual destructor out of line, defaulted.
 */
#include "platform/host/graphics/ht_abort.h"

HT_Abort::~HT_Abort() = default;
