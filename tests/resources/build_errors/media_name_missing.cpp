// A paper-tray list one name short.
#include "resources/media_match_names.h"

constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Letter_Paper_Tray", u"A4_Paper_Tray",     u"A3_Paper_Tray",     u"A2_Paper_Tray",
    u"ANSI_B_Paper_Tray", u"ANSI_C_Paper_Tray", u"ARCH_A_Paper_Tray",
};
