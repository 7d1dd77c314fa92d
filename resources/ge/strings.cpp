#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0407;

const ResourceString kLanguageStrings[] = {
    {1, u" Treiber - von TALVO : Benutzerdefinierte Eigenschaften"},
    {2, u" - von %s"},
    {3, u"Weiß"},
    {4, u"Rot"},
    {5, u"Gelb"},
    {6, u"Grün"},
    {7, u"Cyan"},
    {8, u"Blau"},
    {9, u"Magenta"},
    {10, u"Schwarz"},
    {11, u"Weitere Farben"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
