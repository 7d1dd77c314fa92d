#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/command_run.h"

namespace testing_support {

inline constexpr auto kNoFurtherChecks = [](const auto& /*c*/, const CommandRun& /*run*/) {};

// Runs each case of `cases` with `run` (case -> CommandRun) and expects the
// case's `exit_code` and its `expected` part of the output, under a trace of
// its `arguments`; `further` checks more of a case's run.
template <class Cases, class Run, class Further = decltype(kNoFurtherChecks)>
void ExpectEachRun(const Cases& cases, Run run, Further further = kNoFurtherChecks) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandRun result = run(c);
    EXPECT_EQ(result.exit_code, c.exit_code) << result.output;
    EXPECT_NE(result.output.find(c.expected), std::string::npos) << result.output;
    further(c, result);
  }
}

}  // namespace testing_support
