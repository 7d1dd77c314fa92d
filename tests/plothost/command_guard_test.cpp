// Whatever a command throws ends it with one line on standard error and
// exit status 1.
#include "plothost/command_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>

namespace {

TEST(CommandGuard, EndsWhatACommandThrowsInOneLineAndStatusOne) {
  // Each case gives the expected start of the line; every line-break character in a message
  // becomes a space, so "first\nsecond\r\n" shows as "first second  ".
  const struct {
    std::function<int()> command;
    const char* shown;
  } cases[] = {
      {[]() -> int { throw std::bad_alloc(); }, "plothost: out of memory\n"},
      {[]() -> int { throw std::runtime_error("first\nsecond\r\n"); },
       "plothost: first second  \n"},
      {[]() -> int { throw std::ios_base::failure("stream"); }, "plothost: stream"},
      {[]() -> int { throw 42; }, "plothost: unexpected error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    testing::internal::CaptureStderr();
    const int status = plothost::RunGuarded(c.command);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // Only the start is compared, since the text a std::ios_base::failure reports may run past
    // "stream"; the next check requires the only newline to be the last character.
    EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown;
    EXPECT_EQ(shown.find('\n'), shown.size() - 1) << shown;
  }
  testing::internal::CaptureStderr();
  // A command that returns normally hands back its own status and prints nothing.
  EXPECT_EQ(plothost::RunGuarded([] { return 3; }), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
