#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0409;

const ResourceString kLanguageStrings[] = {
    {1, u" Driver - by TALVO : Custom Properties"},
    {2, u" - by %s"},
    {3, u"White"},
    {4, u"Red"},
    {5, u"Yellow"},
    {6, u"Green"},
    {7, u"Cyan"},
    {8, u"Blue"},
    {9, u"Magenta"},
    {10, u"Black"},
    {11, u"Other Colors"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
