/*
 * Tests taking the folder from a path. FolderPartLength measures the folder part, PathFolder
 * copies it into a buffer, and ModuleFolder copies it for a loaded module. The copiers fail and
 * leave an empty string when the buffer is too small.
 */
#include "common/module_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/windows/win_modules.h"

namespace {

// Forward and back slashes both count as separators, and a drive letter alone counts as a folder.
// A path with no separator gives 0. For example, "C:/dir/sub\\file" keeps 11 units, up to its last
// backslash.
TEST(ModuleFolderTest, FolderPartIsTheDriveAndAllUpToTheLastSeparator) {
  const struct {
    std::u16string_view path;
    std::size_t length;
  } cases[] = {
      {u"C:\\dir\\file.txt", 7},
      {u"C:/dir/sub\\file", 11},
      {u"C:file", 2},
      {u"\\\\server\\share\\file", 15},
      {u"dir\\", 4},
      {u"file.txt", 0},
      {u"", 0},
  };
  for (const auto& each : cases) {
    // Streaming the path names the failing case; the narrowing copy is enough for these ASCII
    // paths.
    EXPECT_EQ(FolderPartLength(each.path), each.length)
        << std::string(each.path.begin(), each.path.end());
  }
}

TEST(ModuleFolderTest, PathFolderNeedsRoomForItsNull) {
  WCHAR folder[16] = u"untouched";
  // "C:\\dir\\" is 7 units, so 8 is the least room that holds it with its null. A room of 7 fails
  // and clears the first unit.
  ASSERT_TRUE(PathFolder(u"C:\\dir\\file.txt", folder, 8));
  EXPECT_EQ(std::u16string(folder), u"C:\\dir\\");
  EXPECT_FALSE(PathFolder(u"C:\\dir\\file.txt", folder, 7));
  EXPECT_EQ(folder[0], 0);
}

// The module's whole path has to fit, not only its folder.
TEST(ModuleFolderTest, ModuleFolderNeedsRoomForTheWholePath) {
  WCHAR program[4096];
  // A null module handle gives the path of the test program itself.
  const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, 4096u);
  const std::u16string path(program);

  WCHAR folder[4096];
  // Room for path.size() + 1 succeeds, but path.size() fails, even though the folder alone would
  // fit in it.
  ASSERT_TRUE(ModuleFolder(nullptr, folder, path.size() + 1));
  EXPECT_EQ(std::u16string(folder), path.substr(0, path.rfind(u'\\') + 1));
  EXPECT_FALSE(ModuleFolder(nullptr, folder, path.size()));
  EXPECT_EQ(folder[0], 0);
}

}  // namespace
