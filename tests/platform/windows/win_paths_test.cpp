/*
 * Checks _wsplitpath_s and _wmakepath_s from the platform's path layer. Table-driven cases split
 * paths into drive, folder, name and extension and join those parts back again. Separate tests
 * cover buffers that are too small, null or zero-sized arguments, and results longer than
 * MAX_PATH. SplitBuffers keeps the four parts in GuardedBuffers, so each test can also check that
 * no cell past a given size was written. One SplitCase table drives both the split and the join,
 * so each row must survive the round trip.
 */
#include "platform/windows/win_paths.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/platform/windows/test_support.h"

namespace {

using testing_support::GuardedBuffer;

// The four parts, each in a buffer whose unused cells hold a guard.
struct SplitBuffers {
  GuardedBuffer drive, dir, fname, ext;

  // The defaults are the _MAX_* limits. Tests pass smaller sizes to force ERANGE.
  errno_t Split(const WCHAR* path, std::size_t drive_size = _MAX_DRIVE,
                std::size_t dir_size = _MAX_DIR, std::size_t fname_size = _MAX_FNAME,
                std::size_t ext_size = _MAX_EXT) {
    return _wsplitpath_s(path, drive.data(), drive_size, dir.data(), dir_size, fname.data(),
                         fname_size, ext.data(), ext_size);
  }
  // Used after failures, when every part must have been reset to an empty string.
  void ExpectAllEmpty() const {
    EXPECT_EQ(drive.text(), u"");
    EXPECT_EQ(dir.text(), u"");
    EXPECT_EQ(fname.text(), u"");
    EXPECT_EQ(ext.text(), u"");
  }
};

struct SplitCase {
  const char* name;
  std::u16string path;
  std::u16string drive, dir, fname, ext;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class SplitPathTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, SplitsIntoFourParts) {
  const SplitCase& c = GetParam();
  SplitBuffers parts;
  ASSERT_EQ(parts.Split(c.path.c_str()), 0);
  EXPECT_EQ(parts.drive.text(), c.drive);
  EXPECT_EQ(parts.dir.text(), c.dir);
  EXPECT_EQ(parts.fname.text(), c.fname);
  EXPECT_EQ(parts.ext.text(), c.ext);
}

// Joining the parts again gives back the path.
TEST_P(SplitPathTest, MakePathJoinsThePartsBack) {
  const SplitCase& c = GetParam();
  GuardedBuffer joined;
  ASSERT_EQ(_wmakepath_s(joined.data(), _MAX_PATH, c.drive.c_str(), c.dir.c_str(), c.fname.c_str(),
                         c.ext.c_str()),
            0);
  EXPECT_EQ(joined.text(), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPathTest,
    testing::Values(
        SplitCase{"Full", u"C:\\dir\\sub\\file.txt", u"C:", u"\\dir\\sub\\", u"file", u".txt"},
        SplitCase{"ForwardSlashes", u"Z:/tmp/out/page.png", u"Z:", u"/tmp/out/", u"page", u".png"},
        SplitCase{"MixedSeparators", u"a/b\\c.d", u"", u"a/b\\", u"c", u".d"},
        SplitCase{"DottedFolderNoExtension", u"Z:\\v1.2\\README", u"Z:", u"\\v1.2\\", u"README",
                  u""},
        SplitCase{"DottedFolderWithExtension", u"pkg.d/archive.tar.gz", u"", u"pkg.d/",
                  u"archive.tar", u".gz"},
        SplitCase{"NameOnly", u"file", u"", u"", u"file", u""},
        SplitCase{"ExtensionOnly", u".profile", u"", u"", u"", u".profile"},
        SplitCase{"TrailingDot", u"C:name.", u"C:", u"", u"name", u"."},
        SplitCase{"DriveOnly", u"D:", u"D:", u"", u"", u""},
        SplitCase{"FolderOnly", u"C:\\dir\\", u"C:", u"\\dir\\", u"", u""},
        SplitCase{"Share", u"\\\\server\\share\\x.y", u"", u"\\\\server\\share\\", u"x", u".y"},
        SplitCase{"Empty", u"", u"", u"", u"", u""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A part given a null buffer with size 0 is skipped: only fname is filled, and the call still
// succeeds.
TEST(SplitPath, NullBufferWithZeroSizeSkipsThatPart) {
  GuardedBuffer fname;
  ASSERT_EQ(_wsplitpath_s(u"C:\\dir\\file.txt", nullptr, 0, nullptr, 0, fname.data(), _MAX_FNAME,
                          nullptr, 0),
            0);
  EXPECT_EQ(fname.text(), u"file");
}

// Each case gives one part a buffer just too small (and checks that one cell
// more would have done).
TEST(SplitPath, PartThatDoesNotFitEmptiesEveryPart) {
  // "C:" needs 3 cells, "\folder\" 9, "name" 5, ".ext" 5.
  const WCHAR* path = u"C:\\folder\\name.ext";
  struct Case {
    const char* part;
    std::size_t drive, dir, fname, ext;
  };
  // Example: the dir case passes 8 cells for \folder\, which needs 8 characters plus a terminator.
  // Being short in that one part alone makes the call return ERANGE and blank all four parts,
  // including the ones that would have fit.
  for (const Case& c : {Case{"drive", 2, 9, 5, 5}, Case{"dir", 3, 8, 5, 5},
                        Case{"fname", 3, 9, 4, 5}, Case{"ext", 3, 9, 5, 4}}) {
    SCOPED_TRACE(c.part);
    SplitBuffers parts;
    EXPECT_EQ(parts.Split(path, c.drive, c.dir, c.fname, c.ext), ERANGE);
    parts.ExpectAllEmpty();
    // Even on failure, nothing is written past any buffer's given size.
    EXPECT_TRUE(parts.drive.IntactFrom(c.drive));
    EXPECT_TRUE(parts.dir.IntactFrom(c.dir));
    EXPECT_TRUE(parts.fname.IntactFrom(c.fname));
    EXPECT_TRUE(parts.ext.IntactFrom(c.ext));
  }
  // The sizes listed in the comment above succeed, so each failing case was short by exactly one
  // cell.
  SplitBuffers exact;
  EXPECT_EQ(exact.Split(path, 3, 9, 5, 5), 0);
  EXPECT_EQ(exact.ext.text(), u".ext");
}

TEST(SplitPath, BadArgumentsAreRefused) {
  GuardedBuffer drive, dir, fname, ext;
  const auto split = [&](const WCHAR* path, WCHAR* dir_buffer, std::size_t dir_size) {
    return _wsplitpath_s(path, drive.data(), _MAX_DRIVE, dir_buffer, dir_size, fname.data(),
                         _MAX_FNAME, ext.data(), _MAX_EXT);
  };
  struct Case {
    const char* name;
    const WCHAR* path;
    WCHAR* dir;
    std::size_t dir_size;
  };
  // Each argument error returns EINVAL and empties the other three part buffers, even when only
  // the path or the folder argument is at fault. "old" is written into them first so that an
  // emptied buffer can be told apart from one that was never touched.
  for (const Case& c : {Case{"null path", nullptr, dir.data(), _MAX_DIR},
                        Case{"null buffer with a size", u"C:\\a\\b.c", nullptr, _MAX_DIR},
                        Case{"buffer with size 0", u"C:\\a\\b.c", dir.data(), 0}}) {
    SCOPED_TRACE(c.name);
    drive.Put(u"old");
    fname.Put(u"old");
    ext.Put(u"old");
    EXPECT_EQ(split(c.path, c.dir, c.dir_size), EINVAL);
    EXPECT_EQ(drive.text(), u"");
    EXPECT_EQ(fname.text(), u"");
    EXPECT_EQ(ext.text(), u"");
  }
}

struct MakeCase {
  const char* name;
  const WCHAR* drive;
  const WCHAR* dir;
  const WCHAR* fname;
  const WCHAR* ext;
  std::u16string path;
};

void PrintTo(const MakeCase& c, std::ostream* os) {
  *os << c.name;
}

class MakePathTest : public testing::TestWithParam<MakeCase> {};

TEST_P(MakePathTest, PutsInMissingSeparators) {
  const MakeCase& c = GetParam();
  GuardedBuffer path;
  ASSERT_EQ(_wmakepath_s(path.data(), _MAX_PATH, c.drive, c.dir, c.fname, c.ext), 0);
  EXPECT_EQ(path.text(), c.path);
}

// _wmakepath_s adds a colon after a drive that lacks one, a backslash after a folder that ends in
// neither slash nor backslash, and a dot before an extension that lacks one. Null and empty parts
// are left out. For example, C + dir + file + txt gives C:dir\file.txt.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakePathTest,
    testing::Values(MakeCase{"AllPutIn", u"C", u"dir", u"file", u"txt", u"C:dir\\file.txt"},
                    MakeCase{"NonePutIn", u"C:", u"\\dir\\", u"file", u".txt",
                             u"C:\\dir\\file.txt"},
                    MakeCase{"SlashEndsFolder", nullptr, u"a/b/", u"f", nullptr, u"a/b/f"},
                    MakeCase{"EmptyPartsSkipped", u"", u"", u"f", u"", u"f"},
                    MakeCase{"ExtensionAlone", nullptr, nullptr, nullptr, u"ext", u".ext"},
                    MakeCase{"DriveAlone", u"D", nullptr, nullptr, nullptr, u"D:"},
                    MakeCase{"FolderAlone", nullptr, u"x", nullptr, nullptr, u"x\\"},
                    MakeCase{"NothingAtAll", nullptr, nullptr, nullptr, nullptr, u""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MakePath, ResultBeyondMaxPathGivesEmptyResult) {
  // "C:\" + name + ".txt" is 7 characters plus the name.
  const std::u16string fits(MAX_PATH - 1 - 7, u'n');
  const std::u16string too_long = fits + u'n';
  GuardedBuffer path;
  ASSERT_EQ(_wmakepath_s(path.data(), _MAX_PATH, u"C", u"\\", fits.c_str(), u"txt"), 0);
  // A result of MAX_PATH - 1 characters plus its terminator fills the _MAX_PATH buffer exactly,
  // and it is accepted.
  EXPECT_EQ(path.text().size(), static_cast<std::size_t>(MAX_PATH - 1));

  // One more character would need one cell more than the buffer has. The call returns ERANGE,
  // leaves an empty string, and writes nothing past the buffer.
  EXPECT_EQ(_wmakepath_s(path.data(), _MAX_PATH, u"C", u"\\", too_long.c_str(), u"txt"), ERANGE);
  EXPECT_EQ(path.text(), u"");
  EXPECT_TRUE(path.IntactFrom(_MAX_PATH));
}

TEST(MakePath, NoBufferIsRefused) {
  GuardedBuffer path;
  EXPECT_EQ(_wmakepath_s(nullptr, _MAX_PATH, u"C", u"d", u"f", u"e"), EINVAL);
  // Size 0 returns EINVAL and leaves every cell untouched, not even writing a terminator.
  EXPECT_EQ(_wmakepath_s(path.data(), 0, u"C", u"d", u"f", u"e"), EINVAL);
  EXPECT_TRUE(path.IntactFrom(0));
}

}  // namespace
