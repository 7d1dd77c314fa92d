// A writer process killed at random moments while it replaces the working
// copy again and again must leave either the previous text or the new one
// whole.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "dialogs/definitions_file.h"
#include "tests/dialogs/definitions_fixture.h"
#include "tests/support/read_file_text.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::DefaultValues;
using testing_support::DefinitionsText;
using testing_support::MixedValues;
using testing_support::ReadFileText;

constexpr int kKills = 1000;

// The kills test what a dying process leaves, not what reaches the disk: a
// folder in memory, where there is one, keeps a thousand of them quick.
std::string ScratchParent() {
  return ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
}

class DefinitionsDurabilityTest : public testing_support::DefinitionsTest {
 protected:
  DefinitionsDurabilityTest() : DefinitionsTest(ScratchParent()) {}

  const std::string texts[2] = {DefinitionsText(DefaultValues), DefinitionsText(MixedValues)};

  bool Write(int which) {
    return WriteDefinitionsFile(g_definitions_path, texts[which].data(), texts[which].size());
  }

  // Replaces the working copy with the two texts in turn until killed.
  [[noreturn]] void Writer(int ready) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int i = 1; i < 10'000'000; ++i) {
      Write(i % 2);
      // Ready once warm, so that the kills fall into the steady writing.
      if (i == 1 && ::write(ready, "r", 1) != 1) ::_exit(2);
    }
    ::_exit(0);
  }
};

TEST_F(DefinitionsDurabilityTest, AKilledWriterLeavesTheOldOrTheNewCopyWhole) {
  // How long one replacement takes here, so that the kills spread over
  // several of them.
  const auto started = Clock::now();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(Write(0));
  const auto cycle = std::chrono::nanoseconds(Clock::now() - started) / 20;
  ASSERT_EQ(ReadFileText(WorkingCopy()), texts[0]);

  std::random_device entropy;
  const unsigned seed = entropy();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, 3 * cycle.count());

  int torn_temporaries = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) Writer(pipe_ends[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipe_ends[0], &ready, 1), 1);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    const auto moment = Clock::now() + std::chrono::nanoseconds(delay(random));
    while (Clock::now() < moment) {
    }
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string copy = ReadFileText(WorkingCopy());
    ASSERT_TRUE(copy == texts[0] || copy == texts[1])
        << "kill " << kill << " left " << copy.size() << " bytes";
    // A writer killed while writing leaves its temporary file, never a torn
    // working copy.
    for (const std::string& name : FolderEntries()) {
      if (name == "talvo7d.px_") continue;
      ++torn_temporaries;
      std::filesystem::remove(folder / name);
    }
  }
  RecordProperty("kills", kKills);
  RecordProperty("kills_while_writing", torn_temporaries);
  EXPECT_GT(torn_temporaries, 0) << "no kill fell while a file was being written";
}

}  // namespace
