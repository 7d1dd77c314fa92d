// Input files are read whole only when they are regular files within the
// bound; anything else is refused at once, without waiting.
#include "plothost/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
