// The texts of the dialog templates, given by each language folder. The
// layout of every template (its controls, their ids, kinds, places and
// sizes) is the same in every build; only these texts differ.
#pragma once

#include "resources/text_fields.h"

// Custom Properties (template 101).
struct CustomPropertiesTexts {
  RequiredText caption;                 // "TALVO Custom Properties"
  RequiredText print_color_conversion;  // group box
  RequiredText apply_color_conversion;  // check box
  RequiredText convert_all_to_black;    // check box
  RequiredText substitution;            // group box of the three rows
  RequiredText original_screen_color;   // heading of the screen colours
  RequiredText print_converted_color;   // heading of the print colours
  RequiredText apply;                   // check box of each row
  RequiredText print_settings;          // group box
  RequiredText cartridge_option;        // group box
  RequiredText photo_black;             // radio button
  RequiredText matte_black;             // radio button
  RequiredText paper_type;              // label of the paper list
  RequiredText bidirectional;           // check box: bidirectional printing
  RequiredText mode_settings;           // group box
  RequiredText quality;                 // label, replaced when the dialog opens
  RequiredText paper_config;            // button that opens Paper Config
  RequiredText gamma;                   // label of the gamma list
  RequiredText import;                  // button
  RequiredText export_;                 // button
  RequiredText ok;
  RequiredText cancel;
  RequiredText help;
};

extern const CustomPropertiesTexts kCustomPropertiesTexts;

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
