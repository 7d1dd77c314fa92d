/*
 * Holds one table of known page sizes for each paper source and returns the table of a source by
 * its number. Each row gives a display name, a paper-size code, the paper's width and height, and
 * the printable width and height. Lengths are in 1/360 inch, so the Letter roll row's 3060 by 3960
 * is 8.5 by 11 inches. Every table ends with a UserDefined row that has the custom code 256 and
 * zero lengths. The tables are indexed in the order of the paper-source constants, and static
 * assertions tie each table's length to the number of names the media-name resources give it, plus
 * one for UserDefined.
 */
#include "driver/device/media_tables.h"

#include <iterator>

#include "resources/media_match_names.h"

namespace {

// clang-format off
const Media_Table_Row kRollPaper[] = {
    {u"Letter Roll Paper",               1, 3060, 3960, 2976, 3876},
    {u"A4 Roll Paper Portrait",          9, 2976, 4209, 2892, 4125},
    {u"A4 Roll Paper Landscape",       256, 4209, 2976, 4125, 2892},
    {u"A3 Roll Paper Portrait",          8, 4209, 5953, 4125, 5869},
    {u"A3 Roll Paper Landscape",       256, 5953, 4209, 5869, 4125},
    {u"A2 Roll Paper Portrait",        257, 5953, 8419, 5869, 8335},
    {u"ANSI B Roll Paper Portrait",    262, 3960, 6120, 3876, 6036},
    {u"ANSI B Roll Paper Landscape",   256, 6120, 3960, 6036, 3876},
    {u"ANSI C Roll Paper Portrait",    261, 6120, 7920, 6036, 7836},
    {u"ARCH A Roll Paper Portrait",    256, 3240, 4320, 3156, 4236},
    {u"ARCH A Roll Paper Landscape",   256, 4320, 3240, 4236, 3156},
    {u"ARCH B Roll Paper Portrait",    256, 4320, 6480, 4236, 6396},
    {u"UserDefined",                   256,    0,    0,    0,    0},
};

// Here the printable height equals the paper height, while the printable width is 84 less: Letter
// is 3060 by 3960 with 2976 by 3960 printable.
const Media_Table_Row kSaveRollPaper[] = {
    {u"Letter Save Roll Paper",          1, 3060, 3960, 2976, 3960},
    {u"A4 Save Roll Paper",              9, 2976, 4209, 2892, 4209},
    {u"A3 Save Roll Paper",              8, 4209, 5953, 4125, 5953},
    {u"A2 Save Roll Paper",            257, 5953, 8419, 5869, 8419},
    {u"ANSI B Save Roll Paper",        262, 3960, 6120, 3876, 6120},
    {u"ANSI C Save Roll Paper",        261, 6120, 7920, 6036, 7920},
    {u"ARCH A Save Roll Paper",        256, 3240, 4320, 3156, 4320},
    {u"ARCH B Save Roll Paper",        256, 4320, 6480, 4236, 6480},
    {u"UserDefined",                   256,    0,    0,    0,    0},
};

// Every row uses the custom code 256, and the printable area is larger than the paper: Letter
// prints 3144 by 3988 on 3060 by 3960, which is 84 wider and 28 taller.
const Media_Table_Row kRollBorderless[] = {
    {u"Letter Roll Borderless Portrait",  256, 3060, 3988, 3144, 3988},
    {u"A4 Roll Borderless Portrait",      256, 2976, 4238, 3060, 4238},
    {u"A4 Roll Borderless Landscape",     256, 4209, 3005, 4293, 3005},
    {u"A3 Roll Borderless Portrait",      256, 4209, 5981, 4293, 5981},
    {u"A3 Roll Borderless Landscape",     256, 5953, 4238, 6037, 4238},
    {u"A2 Roll Borderless Portrait",      256, 5953, 8447, 6037, 8447},
    {u"ANSI B Roll Borderless Landscape", 256, 6120, 3988, 6204, 3988},
    {u"ANSI C Roll Borderless Portrait",  256, 6120, 7948, 6204, 7948},
    {u"ARCH A Roll Borderless Landscape", 256, 4320, 3268, 4404, 3268},
    {u"ARCH B Roll Borderless Portrait",  256, 4320, 6508, 4404, 6508},
    {u"UserDefined",                      256,    0,    0,    0,    0},
};

// The printable width is 84 less and the printable height 240 less than the paper: A4 is 2976 by
// 4209 with 2892 by 3969 printable.
const Media_Table_Row kManualFeed[] = {
    {u"Letter Manual Feed",              1, 3060, 3960, 2976, 3720},
    {u"A4 Manual Feed",                  9, 2976, 4209, 2892, 3969},
    {u"A3 Manual Feed",                  8, 4209, 5953, 4125, 5713},
    {u"A2 Manual Feed",                257, 5953, 8419, 5869, 8179},
    {u"ANSI B Manual Feed",            262, 3960, 6120, 3876, 5880},
    {u"ANSI C Manual Feed",            261, 6120, 7920, 6036, 7680},
    {u"ARCH A Manual Feed",            256, 3240, 4320, 3156, 4080},
    {u"ARCH B Manual Feed",            256, 4320, 6480, 4236, 6240},
    {u"UserDefined",                   256,    0,    0,    0,    0},
};

// The lengths match the manual-feed table row for row; only the names differ.
const Media_Table_Row kPaperTray[] = {
    {u"Letter Paper Tray",               1, 3060, 3960, 2976, 3720},
    {u"A4 Paper Tray",                   9, 2976, 4209, 2892, 3969},
    {u"A3 Paper Tray",                   8, 4209, 5953, 4125, 5713},
    {u"A2 Paper Tray",                 257, 5953, 8419, 5869, 8179},
    {u"ANSI B Paper Tray",             262, 3960, 6120, 3876, 5880},
    {u"ANSI C Paper Tray",             261, 6120, 7920, 6036, 7680},
    {u"ARCH A Paper Tray",             256, 3240, 4320, 3156, 4080},
    {u"ARCH B Paper Tray",             256, 4320, 6480, 4236, 6240},
    {u"UserDefined",                   256,    0,    0,    0,    0},
};
// clang-format on

const Media_Table kTables[kPaperSourceCount] = {
    {kRollPaper, static_cast<int>(std::size(kRollPaper))},
    {kSaveRollPaper, static_cast<int>(std::size(kSaveRollPaper))},
    {kRollBorderless, static_cast<int>(std::size(kRollBorderless))},
    {kManualFeed, static_cast<int>(std::size(kManualFeed))},
    {kPaperTray, static_cast<int>(std::size(kPaperTray))},
};

// Every language names each row but "UserDefined".
static_assert(std::size(kRollPaper) == kNamedMediaRows[kPaperSourceRoll] + 1);
static_assert(std::size(kSaveRollPaper) == kNamedMediaRows[kPaperSourceSaveRoll] + 1);
static_assert(std::size(kRollBorderless) == kNamedMediaRows[kPaperSourceRollBorderless] + 1);
static_assert(std::size(kManualFeed) == kNamedMediaRows[kPaperSourceManualFeed] + 1);
static_assert(std::size(kPaperTray) == kNamedMediaRows[kPaperSourceTray] + 1);
// Keeps the number of sources the resources name equal to the number of tables.
static_assert(kMediaSourceCount == kPaperSourceCount);

}  // namespace

// A source below 0 or from 5 up falls back to the roll-paper table, so -1 and 7 both give table 0.
const Media_Table& MediaTableOf(int paper_source) {
  return kTables[paper_source >= 0 && paper_source < kPaperSourceCount ? paper_source : 0];
}
