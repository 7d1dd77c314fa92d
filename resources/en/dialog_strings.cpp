#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Custom Properties Error",
    .definitions_incorrect = u"The contents of the definition file are incorrect.\nDefaults will be used.",
    .quality_fast = u"Quality Selection: Fast",
    .quality_high = u"Quality Selection: High",
};
// clang-format on
