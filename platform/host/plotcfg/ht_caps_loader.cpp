/*
 * Gives the abstract loader's virtual destructor its out-of-line definition.
 */
#include "platform/host/plotcfg/ht_caps_loader.h"

HT_Caps_Loader::~HT_Caps_Loader() = default;
