#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"API 调用顺序错误",
    .memory_write = u"写入内存失败。",
    .bad_handle = u"使用了错误的句柄。",
    .unknown_cause = u"发生错误。无法确定原因。",
    .spooler = u"后台打印程序错误",
    .other = u"其他错误",
};
// clang-format on
