#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0404;

const ResourceString kLanguageStrings[] = {
    {1, u" 驅動程式 - TALVO 出品 : 自訂內容"},
    {2, u" - %s 出品"},
    {3, u"白色"},
    {4, u"紅色"},
    {5, u"黃色"},
    {6, u"綠色"},
    {7, u"青色"},
    {8, u"藍色"},
    {9, u"洋紅色"},
    {10, u"黑色"},
    {11, u"其他色彩"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
