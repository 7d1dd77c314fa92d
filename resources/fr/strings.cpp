#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x040C;

const ResourceString kLanguageStrings[] = {
    {1, u" Pilote - par TALVO : Propriétés personnalisées"},
    {2, u" - par %s"},
    {3, u"Blanc"},
    {4, u"Rouge"},
    {5, u"Jaune"},
    {6, u"Vert"},
    {7, u"Cyan"},
    {8, u"Bleu"},
    {9, u"Magenta"},
    {10, u"Noir"},
    {11, u"Autres couleurs"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
