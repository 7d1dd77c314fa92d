// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Lettre_US_Papier_rouleau",
    u"A4_Papier_rouleau_Portrait",
    u"A4_Papier_rouleau_Paysage",
    u"A3_Papier_rouleau_Portrait",
    u"A3_Papier_rouleau_Paysage",
    u"A2_Papier_rouleau_Portrait",
    u"ANSI_B_Papier_rouleau_Portrait",
    u"ANSI_B_Papier_rouleau_Paysage",
    u"ANSI_C_Papier_rouleau_Portrait",
    u"ARCH_A_Papier_rouleau_Portrait",
    u"ARCH_A_Papier_rouleau_Paysage",
    u"ARCH_B_Papier_rouleau_Portrait",
};

// Paper-saving roll sizes carry no orientation, so each size gets a single row: eight names from
// Letter to ARCH B, in the same size order as the other sources.
constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Lettre_US_Rouleau_économie_papier",
    u"A4_Rouleau_économie_papier",
    u"A3_Rouleau_économie_papier",
    u"A2_Rouleau_économie_papier",
    u"ANSI_B_Rouleau_économie_papier",
    u"ANSI_C_Rouleau_économie_papier",
    u"ARCH_A_Rouleau_économie_papier",
    u"ARCH_B_Rouleau_économie_papier",
};

// Borderless roll offers both orientations only for A4 and A3. Letter, A2, ANSI C and ARCH B come
// in portrait, and ANSI B and ARCH A in landscape, which gives ten names.
constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Lettre_US_Rouleau_sans_marges_Portrait",
    u"A4_Rouleau_sans_marges_Portrait",
    u"A4_Rouleau_sans_marges_Paysage",
    u"A3_Rouleau_sans_marges_Portrait",
    u"A3_Rouleau_sans_marges_Paysage",
    u"A2_Rouleau_sans_marges_Portrait",
    u"ANSI_B_Rouleau_sans_marges_Paysage",
    u"ANSI_C_Rouleau_sans_marges_Portrait",
    u"ARCH_A_Rouleau_sans_marges_Paysage",
    u"ARCH_B_Rouleau_sans_marges_Portrait",
};

// Manual feed lists the same eight sizes as the paper-saving roll, one name each. A name's
// position picks its table row, so reordering shifts every later row.
constexpr MediaNames<3> kManualFeedMediaNames{
    u"Lettre_US_Alimentation_manuelle",
    u"A4_Alimentation_manuelle",
    u"A3_Alimentation_manuelle",
    u"A2_Alimentation_manuelle",
    u"ANSI_B_Alimentation_manuelle",
    u"ANSI_C_Alimentation_manuelle",
    u"ARCH_A_Alimentation_manuelle",
    u"ARCH_B_Alimentation_manuelle",
};

// The paper tray repeats those eight sizes in the same order, so position 2 is A3 here as in the
// manual-feed and paper-saving lists.
constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Lettre_US_Bac_papier",
    u"A4_Bac_papier",
    u"A3_Bac_papier",
    u"A2_Bac_papier",
    u"ANSI_B_Bac_papier",
    u"ANSI_C_Bac_papier",
    u"ARCH_A_Bac_papier",
    u"ARCH_B_Bac_papier",
};
// clang-format on
