// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Letter_卷筒纸",
    u"A4_卷筒纸_纵向",
    u"A4_卷筒纸_横向",
    u"A3_卷筒纸_纵向",
    u"A3_卷筒纸_横向",
    u"A2_卷筒纸_纵向",
    u"ANSI_B_卷筒纸_纵向",
    u"ANSI_B_卷筒纸_横向",
    u"ANSI_C_卷筒纸_纵向",
    u"ARCH_A_卷筒纸_纵向",
    u"ARCH_A_卷筒纸_横向",
    u"ARCH_B_卷筒纸_纵向",
};

constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Letter_节纸卷筒纸",
    u"A4_节纸卷筒纸",
    u"A3_节纸卷筒纸",
    u"A2_节纸卷筒纸",
    u"ANSI_B_节纸卷筒纸",
    u"ANSI_C_节纸卷筒纸",
    u"ARCH_A_节纸卷筒纸",
    u"ARCH_B_节纸卷筒纸",
};

constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Letter_无边距卷筒纸_纵向",
    u"A4_无边距卷筒纸_纵向",
    u"A4_无边距卷筒纸_横向",
    u"A3_无边距卷筒纸_纵向",
    u"A3_无边距卷筒纸_横向",
    u"A2_无边距卷筒纸_纵向",
    u"ANSI_B_无边距卷筒纸_横向",
    u"ANSI_C_无边距卷筒纸_纵向",
    u"ARCH_A_无边距卷筒纸_横向",
    u"ARCH_B_无边距卷筒纸_纵向",
};

constexpr MediaNames<3> kManualFeedMediaNames{
    u"Letter_手动进纸",
    u"A4_手动进纸",
    u"A3_手动进纸",
    u"A2_手动进纸",
    u"ANSI_B_手动进纸",
    u"ANSI_C_手动进纸",
    u"ARCH_A_手动进纸",
    u"ARCH_B_手动进纸",
};

constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Letter_纸盒",
    u"A4_纸盒",
    u"A3_纸盒",
    u"A2_纸盒",
    u"ANSI_B_纸盒",
    u"ANSI_C_纸盒",
    u"ARCH_A_纸盒",
    u"ARCH_B_纸盒",
};
// clang-format on
