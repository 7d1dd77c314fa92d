#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"纸张配置",
    .color_density = u"色彩浓度",
    .drying_time = u"打印头每遍干燥时间",
    .drying_time_unit = u"(0.1秒)",
    .paper_feed = u"进纸调整",
    .paper_feed_unit = u"(0.01%)",
    .paper_thickness = u"纸张厚度",
    .paper_thickness_unit = u"(0.1毫米)",
    .paper_suction = u"纸张吸附力",
    .suction_scale = u"标准         -1     -2     -3      -4",
    .cut_method = u"切纸方式",
    .platen_gap = u"压纸板间隙",
    .eject_roller = u"出纸辊类型",
    .reset_to_defaults = u"恢复默认值",
    .ok = u"确定",
    .cancel = u"取消",
};
// clang-format on
