#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"API Call Procedure Violation",
    .memory_write = u"Failed to write to memory.",
    .bad_handle = u"Incorrect handle used.",
    .unknown_cause = u"An error has occurred. The cause cannot be identified.",
    .spooler = u"Spooler Error",
    .other = u"Other Error",
};
// clang-format on
