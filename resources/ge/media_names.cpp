// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Letter_Rollenpapier",
    u"A4_Rollenpapier_Hochformat",
    u"A4_Rollenpapier_Querformat",
    u"A3_Rollenpapier_Hochformat",
    u"A3_Rollenpapier_Querformat",
    u"A2_Rollenpapier_Hochformat",
    u"ANSI_B_Rollenpapier_Hochformat",
    u"ANSI_B_Rollenpapier_Querformat",
    u"ANSI_C_Rollenpapier_Hochformat",
    u"ARCH_A_Rollenpapier_Hochformat",
    u"ARCH_A_Rollenpapier_Querformat",
    u"ARCH_B_Rollenpapier_Hochformat",
};

// The twelve roll-paper names give A4, A3, ANSI B and ARCH A both orientations, but these eight
// paper-saving names carry none and keep one row per size.
constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Letter_Rolle_Papiersparmodus",
    u"A4_Rolle_Papiersparmodus",
    u"A3_Rolle_Papiersparmodus",
    u"A2_Rolle_Papiersparmodus",
    u"ANSI_B_Rolle_Papiersparmodus",
    u"ANSI_C_Rolle_Papiersparmodus",
    u"ARCH_A_Rolle_Papiersparmodus",
    u"ARCH_B_Rolle_Papiersparmodus",
};

// Borderless gives only A4 and A3 both orientations. ANSI B and ARCH A appear in landscape alone,
// for ten rows in all.
constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Letter_Rolle_randlos_Hochformat",
    u"A4_Rolle_randlos_Hochformat",
    u"A4_Rolle_randlos_Querformat",
    u"A3_Rolle_randlos_Hochformat",
    u"A3_Rolle_randlos_Querformat",
    u"A2_Rolle_randlos_Hochformat",
    u"ANSI_B_Rolle_randlos_Querformat",
    u"ANSI_C_Rolle_randlos_Hochformat",
    u"ARCH_A_Rolle_randlos_Querformat",
    u"ARCH_B_Rolle_randlos_Hochformat",
};

// Manual feed has the eight sizes of the paper-saving list in the same order. The position of a
// name selects its row, so insertions move the rows after it.
constexpr MediaNames<3> kManualFeedMediaNames{
    u"Letter_Manuelle_Zufuhr",
    u"A4_Manuelle_Zufuhr",
    u"A3_Manuelle_Zufuhr",
    u"A2_Manuelle_Zufuhr",
    u"ANSI_B_Manuelle_Zufuhr",
    u"ANSI_C_Manuelle_Zufuhr",
    u"ARCH_A_Manuelle_Zufuhr",
    u"ARCH_B_Manuelle_Zufuhr",
};

// The paper tray holds the same eight sizes, again from Letter to ARCH B.
constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Letter_Papierfach",
    u"A4_Papierfach",
    u"A3_Papierfach",
    u"A2_Papierfach",
    u"ANSI_B_Papierfach",
    u"ANSI_C_Papierfach",
    u"ARCH_A_Papierfach",
    u"ARCH_B_Papierfach",
};
// clang-format on
