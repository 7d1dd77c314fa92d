// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Lettera_Carta_in_rotolo",
    u"A4_Carta_in_rotolo_Verticale",
    u"A4_Carta_in_rotolo_Orizzontale",
    u"A3_Carta_in_rotolo_Verticale",
    u"A3_Carta_in_rotolo_Orizzontale",
    u"A2_Carta_in_rotolo_Verticale",
    u"ANSI_B_Carta_in_rotolo_Verticale",
    u"ANSI_B_Carta_in_rotolo_Orizzontale",
    u"ANSI_C_Carta_in_rotolo_Verticale",
    u"ARCH_A_Carta_in_rotolo_Verticale",
    u"ARCH_A_Carta_in_rotolo_Orizzontale",
    u"ARCH_B_Carta_in_rotolo_Verticale",
};

// Paper-saving roll names have no orientation suffix, so each of the eight sizes, Letter to ARCH
// B, takes one row, while the plain roll list needs twelve.
constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Lettera_Rotolo_risparmio_carta",
    u"A4_Rotolo_risparmio_carta",
    u"A3_Rotolo_risparmio_carta",
    u"A2_Rotolo_risparmio_carta",
    u"ANSI_B_Rotolo_risparmio_carta",
    u"ANSI_C_Rotolo_risparmio_carta",
    u"ARCH_A_Rotolo_risparmio_carta",
    u"ARCH_B_Rotolo_risparmio_carta",
};

// Borderless roll lists ten names: A4 and A3 in both orientations, ANSI B and ARCH A only in
// landscape, and the rest only in portrait.
constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Lettera_Rotolo_senza_margini_Verticale",
    u"A4_Rotolo_senza_margini_Verticale",
    u"A4_Rotolo_senza_margini_Orizzontale",
    u"A3_Rotolo_senza_margini_Verticale",
    u"A3_Rotolo_senza_margini_Orizzontale",
    u"A2_Rotolo_senza_margini_Verticale",
    u"ANSI_B_Rotolo_senza_margini_Orizzontale",
    u"ANSI_C_Rotolo_senza_margini_Verticale",
    u"ARCH_A_Rotolo_senza_margini_Orizzontale",
    u"ARCH_B_Rotolo_senza_margini_Verticale",
};

// Manual feed repeats the eight paper-saving sizes in the same order. Because a name's position
// selects its table row, keep new sizes aligned with the other lists.
constexpr MediaNames<3> kManualFeedMediaNames{
    u"Lettera_Alimentazione_manuale",
    u"A4_Alimentazione_manuale",
    u"A3_Alimentazione_manuale",
    u"A2_Alimentazione_manuale",
    u"ANSI_B_Alimentazione_manuale",
    u"ANSI_C_Alimentazione_manuale",
    u"ARCH_A_Alimentazione_manuale",
    u"ARCH_B_Alimentazione_manuale",
};

// The paper tray has the same eight sizes in the same order, so position 4 is ANSI B here too.
constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Lettera_Cassetto_carta",
    u"A4_Cassetto_carta",
    u"A3_Cassetto_carta",
    u"A2_Cassetto_carta",
    u"ANSI_B_Cassetto_carta",
    u"ANSI_C_Cassetto_carta",
    u"ARCH_A_Cassetto_carta",
    u"ARCH_B_Cassetto_carta",
};
// clang-format on
