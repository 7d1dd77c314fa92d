#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"API 呼叫程序錯誤"},
    {kModuleResultMemoryWrite, u"寫入記憶體失敗。"},
    {kModuleResultBadHandle, u"使用了錯誤的控制代碼。"},
    {kModuleResultUnknownCause, u"發生錯誤。無法識別原因。"},
    {kModuleResultSpooler, u"多工緩衝處理器錯誤"},
};

const WCHAR kModuleOtherErrorText[] = u"其他錯誤";
