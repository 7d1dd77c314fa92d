#include <iterator>

#include "resources/language_resources.h"

const WORD kLanguageId = 0x0804;

const ResourceString kLanguageStrings[] = {
    {1, u" 驱动程序 - TALVO 出品 : 自定义属性"},
    {2, u" - %s 出品"},
    {3, u"白色"},
    {4, u"红色"},
    {5, u"黄色"},
    {6, u"绿色"},
    {7, u"青色"},
    {8, u"蓝色"},
    {9, u"洋红色"},
    {10, u"黑色"},
    {11, u"其他颜色"},
};

const std::size_t kLanguageStringCount = std::size(kLanguageStrings);
