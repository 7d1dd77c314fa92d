/*
 * Checks that each named module result code has a non-empty text, distinct from every other code's
 * text and from the fallback, and that codes outside that list get the fallback.
 */
#include "resources/module_result_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "printer_output_api/printer_output_records.h"

namespace {

TEST(ModuleResultTextsTest, EveryCodeHasItsOwnText) {
  const int codes[] = {kModuleResultCallOrder, kModuleResultMemoryWrite, kModuleResultBadHandle,
                       kModuleResultUnknownCause, kModuleResultSpooler};
  // Seeding the set with the fallback makes any code whose text equals the fallback fail the
  // insert below.
  std::set<std::u16string> texts{kModuleResultTexts.other.text};
  for (const int code : codes) {
    SCOPED_TRACE(code);
    const std::u16string text = ModuleResultText(code);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(texts.insert(text).second) << "text shared with another code";
  }
  for (const int code : {0, -1, -3, -7, -15000, 15}) {
    EXPECT_EQ(ModuleResultText(code), std::u16string(kModuleResultTexts.other.text)) << code;
  }
}

}  // namespace
