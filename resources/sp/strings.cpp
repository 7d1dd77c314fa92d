#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0C0A;

const ResourceString kLanguageStrings[] = {
    {1, u" Controlador - de TALVO : Propiedades personalizadas"},
    {2, u" - de %s"},
    {3, u"Blanco"},
    {4, u"Rojo"},
    {5, u"Amarillo"},
    {6, u"Verde"},
    {7, u"Cian"},
    {8, u"Azul"},
    {9, u"Magenta"},
    {10, u"Negro"},
    {11, u"Otros colores"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
