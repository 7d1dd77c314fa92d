#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"API 呼叫程序錯誤",
    .memory_write = u"寫入記憶體失敗。",
    .bad_handle = u"使用了錯誤的控制代碼。",
    .unknown_cause = u"發生錯誤。無法識別原因。",
    .spooler = u"多工緩衝處理器錯誤",
    .other = u"其他錯誤",
};
// clang-format on
