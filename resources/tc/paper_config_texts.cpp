#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"紙張設定",
    .color_density = u"色彩濃度",
    .drying_time = u"列印頭每趟乾燥時間",
    .drying_time_unit = u"(0.1秒)",
    .paper_feed = u"進紙調整",
    .paper_feed_unit = u"(0.01%)",
    .paper_thickness = u"紙張厚度",
    .paper_thickness_unit = u"(0.1公釐)",
    .paper_suction = u"紙張吸附力",
    .suction_scale = u"標準         -1     -2     -3      -4",
    .cut_method = u"裁紙方式",
    .platen_gap = u"壓紙板間隙",
    .eject_roller = u"出紙滾輪類型",
    .reset_to_defaults = u"還原預設值",
    .ok = u"確定",
    .cancel = u"取消",
};
// clang-format on
