// Static checks of record layouts, compiled with -m32 only.
#pragma once

#include <cstddef>

static_assert(sizeof(void*) == 4, "layout checks are compiled for the 32-bit build (-m32)");

// The field `field` of `Record` starts at byte `offset` and is `width` bytes.
#define LAYOUT_FIELD(Record, field, offset, width)                                  \
  static_assert(offsetof(Record, field) == (offset), #Record "." #field " offset"); \
  static_assert(sizeof(Record::field) == (width), #Record "." #field " width")

#define LAYOUT_SIZE(Record, size) static_assert(sizeof(Record) == (size), #Record " size")
