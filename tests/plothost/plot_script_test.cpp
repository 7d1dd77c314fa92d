// The plot-script reader: how it walks pages and calls, and the memory a
// script of many pages takes.
#include "plothost/plot_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/memory_limited_run.h"

namespace {

using plothost::ParsePlotScript;
using plothost::PlotScript;
using plothost::ScriptCall;
using plothost::ScriptPages;

// Each page as its line and its calls' "line:verb args" texts.
std::vector<std::string> Walk(const PlotScript& script) {
  std::vector<std::string> walked;
  ScriptCall call;
  for (ScriptPages pages(script); pages.NextPage();) {
    walked.push_back("page " + std::to_string(pages.page_line()));
    while (pages.NextCall(call)) {
      std::string text = std::to_string(call.line) + ":" + call.verb;
      for (const std::string& argument : call.arguments) text += " " + argument;
      walked.push_back(text);
    }
  }
  return walked;
}

TEST(PlotScript, PagesAndCallsComeInTheirOrderWithTheirLines) {
  const PlotScript script = ParsePlotScript(
      "script",
      "\xEF\xBB\xBF# pages\npage\n\ndot 1 2\r\n  clear  \npage\npage\n#page\ncolor 1\t2 3");
  EXPECT_EQ(Walk(script), (std::vector<std::string>{"page 2", "4:dot 1 2", "5:clear", "page 6",
                                                    "page 7", "9:color 1 2 3"}));
  // A page whose calls were not taken is passed over whole.
  ScriptPages pages(script);
  ASSERT_TRUE(pages.NextPage());
  ASSERT_TRUE(pages.NextPage());
  EXPECT_EQ(pages.page_line(), 6);
}

// Mend: the reader kept 24 bytes of index for each page, so a script of
// 5-byte "page" lines took five times its size before its first page ran
// (a 256 MiB script 1.86 GB). Now the pages of a 64 MiB script are walked
// in 48 MiB beside the text.
TEST(PlotScript, AScriptOfManyPagesTakesLittleMoreThanItsText) {
  if (!testing_support::MemoryLimitWorks()) {
    GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  }
  std::string text;
  for (int i = 0; i < (64 << 20) / 5; ++i) text += "page\n";
  const std::string result = testing_support::RunWithMemoryHeadroom(48 << 20, [&] {
    const PlotScript script = ParsePlotScript("pages.txt", std::move(text));
    int pages = 0;
    for (ScriptPages walk(script); walk.NextPage();) ++pages;
    return std::to_string(pages) + " pages";
  });
  EXPECT_EQ(result, std::to_string((64 << 20) / 5) + " pages");
}

}  // namespace
