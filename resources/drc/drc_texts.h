// The texts of the build's language in its DRC file: what the host shows of
// the family and the model, the paper sources and the resolution and colour
// entries. The media names are the build's media match names.
#pragma once

#include "resources/text_fields.h"

struct DrcTexts {
  RequiredText model;        // the model's descriptor
  RequiredText family_info;  // what the family is
  RequiredText model_info;   // what the model takes and does
  RequiredText sources[5];   // paper sources P0 to P4
  // 360 dpi: 256 colours, 256 greys, true colour, greyscale, monochrome;
  // then the same at 720 dpi.
  RequiredText resolutions[10];
};

extern const DrcTexts kDrcTexts;
