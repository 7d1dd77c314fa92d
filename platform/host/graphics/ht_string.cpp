/*
 * Builds the text from UTF-16 code units; a null pointer leaves it empty.
 */
#include "platform/host/graphics/ht_string.h"

HT_String::HT_String(const char16_t* text) {
  if (text != nullptr) text_ = text;
}
