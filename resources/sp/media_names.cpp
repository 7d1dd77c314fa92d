// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Carta_Papel_en_rollo",
    u"A4_Papel_en_rollo_Vertical",
    u"A4_Papel_en_rollo_Horizontal",
    u"A3_Papel_en_rollo_Vertical",
    u"A3_Papel_en_rollo_Horizontal",
    u"A2_Papel_en_rollo_Vertical",
    u"ANSI_B_Papel_en_rollo_Vertical",
    u"ANSI_B_Papel_en_rollo_Horizontal",
    u"ANSI_C_Papel_en_rollo_Vertical",
    u"ARCH_A_Papel_en_rollo_Vertical",
    u"ARCH_A_Papel_en_rollo_Horizontal",
    u"ARCH_B_Papel_en_rollo_Vertical",
};

// Eight names, one for each save-roll row, as kNamedMediaRows[1] requires. The constructor appends
// UserDefined at index 8, so the device matches against nine names.
constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Carta_Rollo_ahorro_de_papel",
    u"A4_Rollo_ahorro_de_papel",
    u"A3_Rollo_ahorro_de_papel",
    u"A2_Rollo_ahorro_de_papel",
    u"ANSI_B_Rollo_ahorro_de_papel",
    u"ANSI_C_Rollo_ahorro_de_papel",
    u"ARCH_A_Rollo_ahorro_de_papel",
    u"ARCH_B_Rollo_ahorro_de_papel",
};

// Ten names for kNamedMediaRows[2]. Name i belongs to row i of the borderless media table, so
// reordering the names pairs them with the wrong rows; UserDefined lands at index 10.
constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Carta_Rollo_sin_márgenes_Vertical",
    u"A4_Rollo_sin_márgenes_Vertical",
    u"A4_Rollo_sin_márgenes_Horizontal",
    u"A3_Rollo_sin_márgenes_Vertical",
    u"A3_Rollo_sin_márgenes_Horizontal",
    u"A2_Rollo_sin_márgenes_Vertical",
    u"ANSI_B_Rollo_sin_márgenes_Horizontal",
    u"ANSI_C_Rollo_sin_márgenes_Vertical",
    u"ARCH_A_Rollo_sin_márgenes_Horizontal",
    u"ARCH_B_Rollo_sin_márgenes_Vertical",
};

// Eight names for manual feed. A seventh-name-short or ninth-name-extra list fails the
// static_assert in the consteval constructor instead of shifting rows.
constexpr MediaNames<3> kManualFeedMediaNames{
    u"Carta_Alimentación_manual",
    u"A4_Alimentación_manual",
    u"A3_Alimentación_manual",
    u"A2_Alimentación_manual",
    u"ANSI_B_Alimentación_manual",
    u"ANSI_C_Alimentación_manual",
    u"ARCH_A_Alimentación_manual",
    u"ARCH_B_Alimentación_manual",
};

// These texts must stay identical to the media names in the Spanish build's DRC file, which names
// its media with them.
constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Carta_Bandeja_de_papel",
    u"A4_Bandeja_de_papel",
    u"A3_Bandeja_de_papel",
    u"A2_Bandeja_de_papel",
    u"ANSI_B_Bandeja_de_papel",
    u"ANSI_C_Bandeja_de_papel",
    u"ARCH_A_Bandeja_de_papel",
    u"ARCH_B_Bandeja_de_papel",
};
// clang-format on
