// The texts of the dialog templates, given by each language folder. The
// layout of every template (its controls, their ids, kinds, places and
// sizes) is the same in every build; only these texts differ.
#pragma once

#include "resources/text_fields.h"

// Paper Config (template 133).
struct PaperConfigTexts {
  RequiredText caption;               // "Paper Config"
  RequiredText color_density;         // group box
  RequiredText drying_time;           // group box: drying time per head pass
  RequiredText drying_time_unit;      // "(0.1sec.)"
  RequiredText paper_feed;            // group box: paper feed adjustment
  RequiredText paper_feed_unit;       // "(0.01%)"
  RequiredText paper_thickness;       // group box
  RequiredText paper_thickness_unit;  // "(0.1mm)"
  RequiredText paper_suction;         // group box
  RequiredText suction_scale;         // "Standard", then -1 to -4 under the slider's five places
  RequiredText cut_method;            // group box
  RequiredText platen_gap;            // group box
  RequiredText eject_roller;          // group box: eject roller type
  RequiredText reset_to_defaults;     // button
  RequiredText ok;
  RequiredText cancel;
};

extern const PaperConfigTexts kPaperConfigTexts;
