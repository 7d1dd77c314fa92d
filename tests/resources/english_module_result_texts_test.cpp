/*
 * Checks the English texts ModuleResultText returns for five codes, and the fallback text it
 * returns for a code that has no text of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/module_result_texts.h"

namespace {

TEST(ModuleResultTextsTest, EnglishTexts) {
  EXPECT_EQ(ModuleResultText(-2), std::u16string(u"API Call Procedure Violation"));
  EXPECT_EQ(ModuleResultText(-4), std::u16string(u"Failed to write to memory."));
  EXPECT_EQ(ModuleResultText(-5), std::u16string(u"Incorrect handle used."));
  EXPECT_EQ(ModuleResultText(-10),
            std::u16string(u"An error has occurred. The cause cannot be identified."));
  EXPECT_EQ(ModuleResultText(-15), std::u16string(u"Spooler Error"));
  // -7 has no text of its own, so it gets the shared fallback.
  EXPECT_EQ(ModuleResultText(-7), std::u16string(u"Other Error"));
}

}  // namespace
