#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0410;

const ResourceString kLanguageStrings[] = {
    {1, u" Driver - di TALVO : Proprietà personalizzate"},
    {2, u" - di %s"},
    {3, u"Bianco"},
    {4, u"Rosso"},
    {5, u"Giallo"},
    {6, u"Verde"},
    {7, u"Ciano"},
    {8, u"Blu"},
    {9, u"Magenta"},
    {10, u"Nero"},
    {11, u"Altri colori"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
