// A cut-method list one label short.
#include "resources/option_lists.h"

constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Standard",
    u"Thin Paper",
    u"Thick Paper, Fast",
};
