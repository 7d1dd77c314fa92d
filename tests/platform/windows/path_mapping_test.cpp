/*
 * Checks the mapping between Windows and Unix paths. ToUnix accepts drive Z, rooted and relative
 * paths and refuses other drives and shares. FromUnix puts absolute paths on Z and round-trips
 * through ToUnix. FoldCase must match letters of both cases without merging their neighbours.
 * ResolveCase and ToExistingUnix find on-disk names in any case, checked against a scratch tree.
 * Within one test, ResolveCase calls share remembered matches, so the order of steps in
 * RemembersOnlyMatchesThatStillExist matters.
 */
#include "platform/windows/path_mapping.h"

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::CurrentFolder;
using testing_support::ScratchFolder;

// `mapped` is what ToUnix should return; `unix_path` is compared only when it is true, so refused
// cases leave it empty.
struct ToUnixCase {
  const char* name;
  std::u16string windows;
  bool mapped;
  std::string unix_path;
};

// Failure messages name the case by its label instead of dumping its strings.
void PrintTo(const ToUnixCase& c, std::ostream* os) {
  *os << c.name;
}

class ToUnixTest : public testing::TestWithParam<ToUnixCase> {};

TEST_P(ToUnixTest, MapsDriveZAndSeparators) {
  const ToUnixCase& c = GetParam();
  std::string unix_path;
  ASSERT_EQ(winpath::ToUnix(c.windows, unix_path), c.mapped);
  if (c.mapped) {
    EXPECT_EQ(unix_path, c.unix_path);
  }
}

// The last argument names each generated test after its case, so every name must be unique and
// made of letters only. "Z:" alone and "Z:\\" both map to "/". A rooted path without a drive is
// taken as on Z. Other drives and UNC shares are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToUnixTest,
    testing::Values(ToUnixCase{"Backslashes", u"Z:\\tmp\\a.txt", true, "/tmp/a.txt"},
                    ToUnixCase{"LowerDriveForwardSlashes", u"z:/tmp/a.txt", true, "/tmp/a.txt"},
                    ToUnixCase{"MixedSeparators", u"Z:\\tmp/mixed\\sep", true, "/tmp/mixed/sep"},
                    ToUnixCase{"DriveRoot", u"Z:\\", true, "/"},
                    ToUnixCase{"DriveAlone", u"Z:", true, "/"},
                    ToUnixCase{"RootedWithoutDrive", u"\\tmp\\a.txt", true, "/tmp/a.txt"},
                    ToUnixCase{"Relative", u"sub\\file.dll", true, "sub/file.dll"},
                    ToUnixCase{"DotRelative", u".\\file.dll", true, "./file.dll"},
                    ToUnixCase{"NonAscii", u"Z:\\Gr\u00fc\u00dfe\\\u4e2d.txt", true,
                               "/Gr\u00fc\u00dfe/\u4e2d.txt"},
                    ToUnixCase{"OtherDrive", u"C:\\Windows\\a.dll", false, ""},
                    ToUnixCase{"OtherDriveLower", u"d:/a.dll", false, ""},
                    ToUnixCase{"NetworkShare", u"\\\\server\\share\\a.dll", false, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Absolute paths gain "Z:" and backslashes; relative ones only swap separators. For example, "/"
// gives "Z:\\", which ToUnix maps back to "/". Each case is also mapped back to prove the two
// functions invert each other.
TEST(FromUnix, AbsolutePathsGetDriveZAndRoundTrip) {
  struct Case {
    std::string unix_path;
    std::u16string windows;
  };
  for (const Case& c :
       {Case{"/abs/path", u"Z:\\abs\\path"}, Case{"/", u"Z:\\"}, Case{"rel/x.dll", u"rel\\x.dll"},
        Case{"x.dll", u"x.dll"}, Case{"/Gr\u00fc\u00dfe", u"Z:\\Gr\u00fc\u00dfe"}}) {
    SCOPED_TRACE(c.unix_path);
    EXPECT_EQ(winpath::FromUnix(c.unix_path), c.windows);
    std::string back;
    ASSERT_TRUE(winpath::ToUnix(winpath::FromUnix(c.unix_path), back));
    EXPECT_EQ(back, c.unix_path);
  }
}

// The folded forms of both spellings are compared, not the spellings themselves. The last two
// cases pair U+0153 with U+0152 and U+00FF with U+0178, so a table limited to Latin-1 would fail
// them.
TEST(FoldCase, FoldsLettersOfTheShippedLanguages) {
  struct Case {
    std::u16string lower, upper;
  };
  for (const Case& c :
       {Case{u"readme.txt", u"README.TXT"},
        Case{u"\u00e4\u00f6\u00fc", u"\u00c4\u00d6\u00dc"},                          // German
        Case{u"\u00e0\u00e9\u00e8\u00ea\u00e7", u"\u00c0\u00c9\u00c8\u00ca\u00c7"},  // French
        Case{u"\u00f1\u00ed\u00f3\u00fa", u"\u00d1\u00cd\u00d3\u00da"},              // Spanish
        Case{u"\u00ec\u00f2\u00f9", u"\u00cc\u00d2\u00d9"},                          // Italian
        Case{u"c\u0153ur", u"C\u0152UR"},  // capitals outside Latin-1
        Case{u"ha\u00ff", u"HA\u0178"}}) {
    SCOPED_TRACE(testing::PrintToString(c.lower));
    EXPECT_EQ(winpath::FoldCase(c.lower), winpath::FoldCase(c.upper));
  }
}

// Each pair differs by 0x20: U+00D7 + 0x20 is U+00F7, '@' + 0x20 is '`', '[' + 0x20 is '{', U+00DF
// + 0x20 is U+00FF. The CJK pair is two adjacent code points that have no case at all.
TEST(FoldCase, KeepsOtherCharactersApart) {
  // Neighbours of the letter ranges that a fold by code-point offset would merge.
  struct Case {
    std::u16string a, b;
  };
  for (const Case& c : {Case{u"\u00d7", u"\u00f7"}, Case{u"@", u"`"}, Case{u"[", u"{"},
                        Case{u"\u00df", u"\u00ff"}, Case{u"\u4e2d", u"\u4e2e"}}) {
    SCOPED_TRACE(testing::PrintToString(c.a + u" " + c.b));
    EXPECT_NE(winpath::FoldCase(c.a), winpath::FoldCase(c.b));
  }
}

// A folder tree with mixed-case names:
//   Folder/SubFolder/File.TXT, Folder/Notes.md, Plain, Été/Œuvre.txt
class ResolveCaseTest : public testing::Test {
 protected:
  // The É and Œ names check that folding also applies to the names of folders and files on disk.
  void SetUp() override {
    tree_.MakeFolder("Folder/SubFolder");
    tree_.Write("Folder/SubFolder/File.TXT", "x");
    tree_.Write("Folder/Notes.md", "x");
    tree_.Write("Plain", "x");
    tree_.MakeFolder("\u00c9t\u00e9");
    tree_.Write("\u00c9t\u00e9/\u0152uvre.txt", "x");
  }
  // Asked and expected paths share the same absolute prefix, so only the relative part can differ.
  std::string At(const std::string& relative) const { return tree_ / relative; }

  ScratchFolder tree_;
};

// Each component is matched on its own. For example, "folder/subFOLDER" has its first and second
// levels corrected separately, and a folder resolves as well as a file.
TEST_F(ResolveCaseTest, FindsNamesRegardlessOfCase) {
  struct Case {
    const char* asked;
    const char* found;
  };
  for (const Case& c : {Case{"Folder/SubFolder/File.TXT", "Folder/SubFolder/File.TXT"},
                        Case{"folder/subfolder/file.txt", "Folder/SubFolder/File.TXT"},
                        Case{"FOLDER/SubFolder/FILE.txt", "Folder/SubFolder/File.TXT"},
                        Case{"folder/NOTES.MD", "Folder/Notes.md"},
                        Case{"folder/subFOLDER", "Folder/SubFolder"}, Case{"plain", "Plain"},
                        Case{"\u00e9t\u00c9/\u0153UVRE.TXT", "\u00c9t\u00e9/\u0152uvre.txt"}}) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(winpath::ResolveCase(At(c.asked)), At(c.found));
  }
}

// A miss at any level returns the whole path as asked, not partly corrected. "plain/file.txt"
// treats a file as a folder, and "Folder/Notes.m" shows that a prefix of a name is no match. The
// empty path stays empty.
TEST_F(ResolveCaseTest, NameThatMatchesNothingComesBackUnchanged) {
  for (const char* asked : {"folder/subfolder/missing.txt", "missing/file.txt",
                            "folder/missing/file.txt", "plain/file.txt", "Folder/Notes.m"}) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(winpath::ResolveCase(At(asked)), At(asked));
  }
  EXPECT_EQ(winpath::ResolveCase(""), "");
}

TEST_F(ResolveCaseTest, ResolvesRelativePathsFromTheCurrentFolder) {
  // CurrentFolder sets the working folder for this scope; the results stay relative and keep a
  // leading "./".
  CurrentFolder inside(tree_.path());
  EXPECT_EQ(winpath::ResolveCase("folder/subfolder/file.txt"), "Folder/SubFolder/File.TXT");
  EXPECT_EQ(winpath::ResolveCase("./PLAIN"), "./Plain");
  EXPECT_EQ(winpath::ResolveCase("nothing"), "nothing");
}

// A remembered match must not outlive the file it names.
TEST_F(ResolveCaseTest, RemembersOnlyMatchesThatStillExist) {
  const std::string asked = At("folder/subfolder/file.txt");
  ASSERT_EQ(winpath::ResolveCase(asked), At("Folder/SubFolder/File.TXT"));

  // After the rename, the earlier match names nothing, so the lookup must run again and find the
  // new case.
  std::filesystem::rename(At("Folder/SubFolder/File.TXT"), At("Folder/SubFolder/FILE.txt"));
  EXPECT_EQ(winpath::ResolveCase(asked), At("Folder/SubFolder/FILE.txt"));

  // With no file of that name in any case, the path comes back unchanged rather than as the
  // remembered match.
  std::filesystem::remove(At("Folder/SubFolder/FILE.txt"));
  EXPECT_EQ(winpath::ResolveCase(asked), asked);

  // Once the exact name exists it wins over any remembered match.
  tree_.Write("Folder/SubFolder/FILE.txt", "x");
  ASSERT_EQ(winpath::ResolveCase(asked), At("Folder/SubFolder/FILE.txt"));
  // Creates a second folder whose name is exactly the asked one, so the exact path exists beside
  // the differently cased one.
  tree_.MakeFolder("folder/subfolder");
  tree_.Write("folder/subfolder/file.txt", "x");
  EXPECT_EQ(winpath::ResolveCase(asked), asked);
}

// A path on Z is mapped and then corrected. When nothing matches, the call still succeeds and
// keeps the unmatched part as asked, as "no/such" shows. Only another drive makes it return false.
TEST_F(ResolveCaseTest, ToExistingUnixMapsThenResolves) {
  std::string unix_path;
  ASSERT_TRUE(winpath::ToExistingUnix(
      winpath::FromUnix(tree_.path().string()) + u"\\FOLDER\\notes.MD", unix_path));
  EXPECT_EQ(unix_path, At("Folder/Notes.md"));

  ASSERT_TRUE(
      winpath::ToExistingUnix(winpath::FromUnix(tree_.path().string()) + u"\\no\\such", unix_path));
  EXPECT_EQ(unix_path, At("no/such"));

  EXPECT_FALSE(winpath::ToExistingUnix(u"C:\\Folder\\Notes.md", unix_path));
}

TEST(ExecutablePath, NamesThisProgram) {
  const std::string path = winpath::ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // equivalent compares the files themselves, so a different but equally valid spelling of the
  // path still passes.
  EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

}  // namespace
