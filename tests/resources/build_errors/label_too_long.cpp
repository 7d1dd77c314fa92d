// A label of 60 characters: one more than its field holds.
#include "resources/option_lists.h"

constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Photo-realistic",
    u"Vivid, with a label that runs on far beyond its sixty units.",
};
