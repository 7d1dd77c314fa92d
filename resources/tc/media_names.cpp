// The media names of the build's language: one list a paper source, a name
// a row of its media table ("UserDefined" is added to every list).
#include "resources/media_match_names.h"

// clang-format off
constexpr MediaNames<0> kRollPaperMediaNames{
    u"Letter_捲筒紙",
    u"A4_捲筒紙_直向",
    u"A4_捲筒紙_橫向",
    u"A3_捲筒紙_直向",
    u"A3_捲筒紙_橫向",
    u"A2_捲筒紙_直向",
    u"ANSI_B_捲筒紙_直向",
    u"ANSI_B_捲筒紙_橫向",
    u"ANSI_C_捲筒紙_直向",
    u"ARCH_A_捲筒紙_直向",
    u"ARCH_A_捲筒紙_橫向",
    u"ARCH_B_捲筒紙_直向",
};

constexpr MediaNames<1> kSaveRollPaperMediaNames{
    u"Letter_省紙捲筒紙",
    u"A4_省紙捲筒紙",
    u"A3_省紙捲筒紙",
    u"A2_省紙捲筒紙",
    u"ANSI_B_省紙捲筒紙",
    u"ANSI_C_省紙捲筒紙",
    u"ARCH_A_省紙捲筒紙",
    u"ARCH_B_省紙捲筒紙",
};

constexpr MediaNames<2> kRollBorderlessMediaNames{
    u"Letter_無邊界捲筒紙_直向",
    u"A4_無邊界捲筒紙_直向",
    u"A4_無邊界捲筒紙_橫向",
    u"A3_無邊界捲筒紙_直向",
    u"A3_無邊界捲筒紙_橫向",
    u"A2_無邊界捲筒紙_直向",
    u"ANSI_B_無邊界捲筒紙_橫向",
    u"ANSI_C_無邊界捲筒紙_直向",
    u"ARCH_A_無邊界捲筒紙_橫向",
    u"ARCH_B_無邊界捲筒紙_直向",
};

constexpr MediaNames<3> kManualFeedMediaNames{
    u"Letter_手動進紙",
    u"A4_手動進紙",
    u"A3_手動進紙",
    u"A2_手動進紙",
    u"ANSI_B_手動進紙",
    u"ANSI_C_手動進紙",
    u"ARCH_A_手動進紙",
    u"ARCH_B_手動進紙",
};

constexpr MediaNames<4> kPaperTrayMediaNames{
    u"Letter_紙匣",
    u"A4_紙匣",
    u"A3_紙匣",
    u"A2_紙匣",
    u"ANSI_B_紙匣",
    u"ANSI_C_紙匣",
    u"ARCH_A_紙匣",
    u"ARCH_B_紙匣",
};
// clang-format on
