// Input files are read, whole or in parts, only when they are regular files
// within the bound; anything else is refused at once, without waiting.
#include "plothost/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

const std::string kScratch = TALVO_BUILD_DIR "/tests/regular-file-";

TEST(RegularFile, ReadsARegularFileUpToTheBoundAndRefusesTheRest) {
  const std::string exact = kScratch + "exact";
  const std::string over = kScratch + "over";
  const std::string fifo = kScratch + "fifo";
  std::ofstream(exact) << std::string(1 << 20, 'x');
  std::ofstream(over) << std::string((1 << 20) + 1, 'x');
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  std::string bytes;
  std::string error;
  ASSERT_TRUE(plothost::ReadRegularFile(exact, 1, bytes, error)) << error;
  EXPECT_EQ(bytes, std::string(1 << 20, 'x'));

  const struct {
    std::string path;
    std::string error;
  } refused[] = {
      {over, over + ": larger than 1 MiB"},
      {fifo, fifo + ": not a regular file"},
      {TALVO_BUILD_DIR, TALVO_BUILD_DIR ": not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {kScratch + "missing", kScratch + "missing: No such file or directory"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(plothost::ReadRegularFile(c.path, 1, bytes, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bytes, "");
  }
  std::filesystem::remove(fifo);
}

// A reader that took a short read for progress would loop for ever on a
// file cut since it opened: it says so instead.
TEST(RegularFile, ReadsAnyPartAndSaysSoWhenTheFileWasCutSinceItOpened) {
  const testing_support::ScratchFolder folder(TALVO_BUILD_DIR "/tests");
  const std::string path = folder.Write("stream", "0123456789").string();
  plothost::RegularFileReader file;
  std::string error;
  ASSERT_TRUE(file.Open(path, 1, error)) << error;
  EXPECT_EQ(file.size(), 10u);
  std::string part(4, '\0');
  ASSERT_TRUE(file.ReadAt(3, part.data(), part.size(), error)) << error;
  EXPECT_EQ(part, "3456");

  std::filesystem::resize_file(path, 5);
  EXPECT_FALSE(file.ReadAt(3, part.data(), part.size(), error));
  EXPECT_EQ(error, "shorter than when it was opened");
}

}  // namespace
