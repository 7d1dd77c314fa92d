#include "resources/module_result_texts.h"

const WCHAR* ModuleResultText(int code) {
  for (const ModuleResultRow& row : kModuleResultTexts) {
    if (row.code == code) return row.text;
  }
  return kModuleOtherErrorText;
}
