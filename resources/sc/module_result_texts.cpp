#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"API 调用顺序错误"},
    {kModuleResultMemoryWrite, u"写入内存失败。"},
    {kModuleResultBadHandle, u"使用了错误的句柄。"},
    {kModuleResultUnknownCause, u"发生错误。无法确定原因。"},
    {kModuleResultSpooler, u"后台打印程序错误"},
};

const WCHAR kModuleOtherErrorText[] = u"其他错误";
