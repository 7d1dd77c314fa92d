/*
 * Gives counted host objects their destructor, defined out of line here.
 */
#include "platform/host/graphics/ht_counted.h"

HT_Counted::~HT_Counted() = default;
