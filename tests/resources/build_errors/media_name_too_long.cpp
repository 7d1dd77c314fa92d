// A media name of 60 characters: one more than its field holds.
#include "resources/media_match_names.h"

constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Letter_Save_Roll_Paper", u"A4_Save_Roll_Paper",
    u"A3_Save_Roll_Paper",     u"A2_Save_Roll_Paper_with_a_name_that_runs_on_beyond_sixty_uni",
    u"ANSI_B_Save_Roll_Paper", u"ANSI_C_Save_Roll_Paper",
    u"ARCH_A_Save_Roll_Paper", u"ARCH_B_Save_Roll_Paper",
};
