#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"自定义属性错误",
    .definitions_incorrect = u"定义文件的内容不正确。\n将使用默认值。",
    .quality_fast = u"质量选择：快速",
    .quality_high = u"质量选择：高",
    .export_not_committed = u"在设置自定义属性之前无法导出。\n\n请单击“确定”关闭自定义属性，\n然后重新打开自定义属性进行导出。",
    .export_folder_refused = u"所选文件夹不能用于导出。",
    .export_failed = u"无法将定义文件导出到所选文件夹。",
    .import_same_file = u"无法导入所选文件。",
    .import_wrong_kind = u"无法导入此类型的文件。",
    .import_unreadable = u"无法读取所选文件。",
    .import_incorrect = u"所选文件的内容不正确。",
    .definitions_filter = u"高级定义 (talvo7d.px_)|*.px_||",
    .export_title = u"选择文件夹",
    .import_title = u"选择要导入的高级定义文件",
    .definitions_not_read = u"无法从定义文件读取各纸张的设置。\n这些设置未保存，文件保持不变。",
    .definitions_not_saved = u"无法将各纸张的设置保存到定义文件中。",
    .export_not_saved = u"无法导出：未能将各纸张的设置保存到定义文件中。",
};
// clang-format on
