/*
 * Checks the Win32 file calls as they work over a Unix file system. It covers how CreateFileW
 * opens, creates and empties files; reading, writing, seeking and sizes; file identity, moves and
 * deletes; refusal of special files and links; the permissions of new files; byte-range locks;
 * pattern searches; owners from security information; system message texts; GetTempPathW's choice
 * of folder; and injected failures. WinFilesTest gives each test a scratch folder, turns names
 * relative to it into Windows-style paths, and disarms failure injection after each test. Helpers
 * set and restore the temporary-folder variables per scope, and a second user, when one is found,
 * checks what that user is shown.
 */
#include "platform/windows/win_files.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_errors.h"
#include "platform/windows/win_security.h"
#include "platform/windows/win_text.h"
#include "tests/platform/windows/other_user.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// FormatMessageW's text of `error`.
std::string SystemText(DWORD error) {
  // Falls back to "no text" when FormatMessageW fails; the result is UTF-8, so tests can compare
  // it with plain strings.
  WCHAR text[256];
  if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                     text, 256, nullptr) == 0) {
    return "no text";
  }
  return Utf8FromUtf16(text);
}

class WinFilesTest : public testing::Test {
 protected:
  // Disarms any injected failure, so a failure a test armed but did not use cannot hit the next
  // test.
  void TearDown() override { winfiles::FailFileCall(0); }

  // Joins the scratch folder and `relative`, then maps the result to a Windows-style path.
  std::u16string Path(const std::string& relative) const {
    return winpath::FromUnix((folder / relative).string());
  }
  // Read sharing, no security attributes, no flags and no template: only access and disposition
  // vary.
  HANDLE Open(const std::string& relative, DWORD access, DWORD disposition) const {
    return CreateFileW(Path(relative).c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0,
                       nullptr);
  }
  // One read of at most 64 bytes, which is enough for every file content these tests write; at the
  // end of a file it gives "".
  static std::string ReadAll(HANDLE file) {
    char buffer[64];
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    return std::string(buffer, read);
  }

  ScratchFolder folder;
};

// One CreateFileW case: whether the file held "old" before, whether it opens, the last error
// afterwards, and the content afterwards.
struct DispositionCase {
  const char* name;
  DWORD access;
  DWORD disposition;
  bool exists_before;
  bool opens;
  DWORD last_error;
  std::string content_after;  // of a file that held "old"; "" when created or emptied
};

// Gives each case its name in gtest's failure messages.
void PrintTo(const DispositionCase& c, std::ostream* os) {
  *os << c.name;
}

class DispositionTest : public WinFilesTest, public testing::WithParamInterface<DispositionCase> {};

TEST_P(DispositionTest, OpensCreatesAndEmptiesAsAsked) {
  const DispositionCase& c = GetParam();
  if (c.exists_before) folder.Write("f.txt", "old");
  const HANDLE file = Open("f.txt", c.access, c.disposition);
  // Checked even on success, because CREATE_ALWAYS and OPEN_ALWAYS over an existing file succeed
  // while setting ERROR_ALREADY_EXISTS.
  EXPECT_EQ(GetLastError(), c.last_error);
  ASSERT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
  if (!c.opens) return;
  // A created or emptied file has size 0, and a kept one has size 3.
  EXPECT_EQ(GetFileSize(file, nullptr), c.content_after.size());
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(testing_support::ReadFileText(folder / "f.txt"), c.content_after);
}

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

INSTANTIATE_TEST_SUITE_P(
    Cases, DispositionTest,
    testing::Values(DispositionCase{"OpenExisting", GENERIC_READ, OPEN_EXISTING, true, true,
                                    ERROR_SUCCESS, "old"},
                    DispositionCase{"OpenMissing", GENERIC_READ, OPEN_EXISTING, false, false,
                                    ERROR_FILE_NOT_FOUND, ""},
                    DispositionCase{"CreateNew", kReadWrite, CREATE_NEW, false, true, ERROR_SUCCESS,
                                    ""},
                    DispositionCase{"CreateNewOverExisting", kReadWrite, CREATE_NEW, true, false,
                                    ERROR_FILE_EXISTS, ""},
                    DispositionCase{"CreateAlwaysEmpties", kReadWrite, CREATE_ALWAYS, true, true,
                                    ERROR_ALREADY_EXISTS, ""},
                    DispositionCase{"CreateAlwaysCreates", kReadWrite, CREATE_ALWAYS, false, true,
                                    ERROR_SUCCESS, ""},
                    DispositionCase{"OpenAlwaysKeeps", kReadWrite, OPEN_ALWAYS, true, true,
                                    ERROR_ALREADY_EXISTS, "old"},
                    DispositionCase{"TruncateExisting", GENERIC_WRITE, TRUNCATE_EXISTING, true,
                                    true, ERROR_SUCCESS, ""},
                    DispositionCase{"TruncateWithoutWriteAccess", GENERIC_READ, TRUNCATE_EXISTING,
                                    true, false, ERROR_INVALID_PARAMETER, ""},
                    DispositionCase{"UnknownDisposition", GENERIC_READ, 9, true, false,
                                    ERROR_INVALID_PARAMETER, ""}));

TEST_F(WinFilesTest, WritesReadsAndReportsSizes) {
  const HANDLE file = Open("data.bin", kReadWrite, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, "hello, world", 12, &written, nullptr));
  EXPECT_EQ(written, 12u);
  EXPECT_TRUE(FlushFileBuffers(file));
  // Preset to 99 so the check shows the high word was written: 0 for a 12-byte file.
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(file, &high), 12u);
  EXPECT_EQ(high, 0u);
  EXPECT_TRUE(CloseHandle(file));

  // A name in another case finds the file; reading stops at its end.
  const HANDLE again = Open("DATA.BIN", GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(again, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(again), "hello, world");
  EXPECT_EQ(ReadAll(again), "");
  // Moving the position: from the start, back from the end, and not before
  // the start.
  EXPECT_EQ(SetFilePointer(again, 7, nullptr, FILE_BEGIN), 7u);
  EXPECT_EQ(ReadAll(again), "world");
  LONG back_high = -1;
  // 5 back from the end of 12 bytes is 7, with a high part of 0.
  EXPECT_EQ(SetFilePointer(again, -5, &back_high, FILE_END), 7u);
  EXPECT_EQ(back_high, 0);
  // From 7, moving back 8 would give -1, so the move is refused, and the position stays at 7, as
  // the next read shows.
  EXPECT_EQ(SetFilePointer(again, -8, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(ReadAll(again), "world");
  // Without write access nothing is written or flushed.
  EXPECT_FALSE(WriteFile(again, "x", 1, &written, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(FlushFileBuffers(again));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(CloseHandle(again));
}

TEST_F(WinFilesTest, RefusesFoldersAndStaleHandles) {
  folder.MakeFolder("sub");
  // A folder opened without FILE_FLAG_BACKUP_SEMANTICS is refused as access denied.
  EXPECT_EQ(Open("sub", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // A file cannot be created in a missing folder.
  EXPECT_EQ(Open("missing/f.txt", kReadWrite, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"C:\\f.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  const HANDLE file = Open("f.txt", kReadWrite, CREATE_NEW);
  ASSERT_TRUE(CloseHandle(file));
  DWORD moved = 0;
  // A handle already closed, INVALID_HANDLE_VALUE and a null handle are all refused alike.
  for (HANDLE stale : {file, INVALID_HANDLE_VALUE, HANDLE{}}) {
    EXPECT_FALSE(CloseHandle(stale));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(ReadFile(stale, &moved, 1, &moved, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(WriteFile(stale, "x", 1, &moved, nullptr));
    EXPECT_EQ(GetFileSize(stale, nullptr), INVALID_FILE_SIZE);
  }
}

TEST(WinText, ComparesIgnoringCase) {
  // Case is ignored for letters beyond ASCII too ("Ärger"), and a null string compares equal to an
  // empty one.
  EXPECT_EQ(_wcsicmp(u"Z:\\Tmp\\TALVO7D.PX_", u"z:\\tmp\\talvo7d.px_"), 0);
  EXPECT_EQ(_wcsicmp(u"Ärger", u"ärger"), 0);
  EXPECT_LT(_wcsicmp(u"abc", u"ABD"), 0);
  EXPECT_GT(_wcsicmp(u"abcd", u"ABC"), 0);
  EXPECT_EQ(_wcsicmp(nullptr, u""), 0);
}

// A file or folder reached by other spellings is the same file; another one
// with the same content is not.
TEST_F(WinFilesTest, TellsFilesAndFoldersApartByIdentity) {
  folder.MakeFolder("sub/inner");
  folder.Write("sub/f.txt", "same");
  folder.Write("g.txt", "same");
  std::filesystem::create_directory_symlink(folder / "sub", folder / "link");
  // Opens with no access and FILE_FLAG_BACKUP_SEMANTICS, so folders open too, and reads the file's
  // information.
  const auto identity = [](const std::u16string& path) {
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << Utf8FromUtf16(path);
    BY_HANDLE_FILE_INFORMATION information{};
    EXPECT_TRUE(GetFileInformationByHandle(file, &information));
    CloseHandle(file);
    return information;
  };
  // Two paths name the same file when volume serial and file index agree; the content plays no
  // part.
  const auto same = [&](const std::u16string& a, const std::u16string& b) {
    const BY_HANDLE_FILE_INFORMATION x = identity(a);
    const BY_HANDLE_FILE_INFORMATION y = identity(b);
    return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
  };
  EXPECT_TRUE(same(Path("sub/f.txt"), Path("SUB/F.TXT")));
  // Through the link to sub, "inner/.." leads back into sub, so the path reaches sub/f.txt.
  EXPECT_TRUE(same(Path("sub/f.txt"), Path("link/inner/../f.txt")));
  EXPECT_FALSE(same(Path("sub/f.txt"), Path("g.txt")));
  // A trailing backslash still names the folder.
  EXPECT_TRUE(same(Path("sub") + u"\\", Path("link")));
  // The attributes are exactly one flag each: DIRECTORY for a folder, NORMAL for a plain file.
  EXPECT_EQ(identity(Path("sub")).dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
  const BY_HANDLE_FILE_INFORMATION file = identity(Path("g.txt"));
  EXPECT_EQ(file.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(file.nFileSizeLow, 4u);

  // A folder opens only to be looked at.
  EXPECT_EQ(CreateFileW(Path("sub").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // An invalid handle is refused even when no structure is given.
  EXPECT_FALSE(GetFileInformationByHandle(INVALID_HANDLE_VALUE, nullptr));
}

TEST_F(WinFilesTest, MovesReplacingOnlyWhenAsked) {
  folder.Write("new.txt", "new");
  folder.Write("old.txt", "old");
  // Without MOVEFILE_REPLACE_EXISTING an existing target is kept.
  EXPECT_FALSE(MoveFileExW(Path("new.txt").c_str(), Path("old.txt").c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Flag 0x2 alone is refused as an invalid parameter, and the target is kept.
  EXPECT_FALSE(MoveFileExW(Path("new.txt").c_str(), Path("old.txt").c_str(), 0x2));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(testing_support::ReadFileText(folder / "old.txt"), "old");

  // "OLD.TXT" finds old.txt whatever the case, so old.txt is replaced rather than a second file
  // created.
  ASSERT_TRUE(MoveFileExW(Path("new.txt").c_str(), Path("OLD.TXT").c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(testing_support::ReadFileText(folder / "old.txt"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder / "new.txt"));
  // The source was moved away, so moving it again finds nothing.
  EXPECT_FALSE(MoveFileExW(Path("new.txt").c_str(), Path("other.txt").c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  // A read-only file is not replaced, as on a file system that honours the
  // attribute.
  folder.Write("new.txt", "new");
  // Owner read only: the replacement is refused, and old.txt keeps "new" from the earlier move.
  std::filesystem::permissions(folder / "old.txt", std::filesystem::perms::owner_read);
  EXPECT_FALSE(
      MoveFileExW(Path("new.txt").c_str(), Path("old.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SystemText(GetLastError()), "read-only");
  EXPECT_EQ(testing_support::ReadFileText(folder / "old.txt"), "new");

  EXPECT_TRUE(DeleteFileW(Path("old.txt").c_str()));
  // A second delete of the same file finds nothing.
  EXPECT_FALSE(DeleteFileW(Path("old.txt").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

// What is opened is a regular file (or a folder, to look at it): a FIFO or
// device would hold the caller, and is refused at once; with
// FILE_FLAG_OPEN_REPARSE_POINT a link opens as itself, never what it leads
// to: it reads as empty, says it is a link, and cannot be written or locked.
TEST_F(WinFilesTest, OpensOnlyRegularFilesAndLinksAsThemselvesWhenAsked) {
  folder.Write("f.txt", "old");
  std::filesystem::create_symlink(folder / "f.txt", folder / "link");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  ::alarm(30);  // a wait on the FIFO ends the test program
  constexpr DWORD kLink = FILE_FLAG_OPEN_REPARSE_POINT;
  const struct {
    const char* name;
    DWORD access;
    DWORD disposition;
    DWORD flags;
    DWORD error;       // of a failure, or the last error after success
    std::string text;  // of a failure, or the content read
    DWORD attributes;  // when it opens
  } cases[] = {
      {"fifo", GENERIC_READ, OPEN_EXISTING, 0, ERROR_BAD_FILE_TYPE, "not a regular file", 0},
      {"fifo", kReadWrite, OPEN_ALWAYS, 0, ERROR_BAD_FILE_TYPE, "not a regular file", 0},
      {"/dev/null", GENERIC_READ, OPEN_EXISTING, 0, ERROR_BAD_FILE_TYPE, "not a regular file", 0},
      {"link", GENERIC_READ, OPEN_EXISTING, 0, ERROR_SUCCESS, "old", FILE_ATTRIBUTE_NORMAL},
      {"link", GENERIC_READ, OPEN_EXISTING, kLink, ERROR_SUCCESS, "", FILE_ATTRIBUTE_REPARSE_POINT},
      {"link", GENERIC_READ, OPEN_ALWAYS, kLink, ERROR_ALREADY_EXISTS, "",
       FILE_ATTRIBUTE_REPARSE_POINT},
      {"link", kReadWrite, CREATE_ALWAYS, kLink, ERROR_ACCESS_DENIED, "a link", 0},
      {"link", kReadWrite, OPEN_EXISTING, kLink, ERROR_ACCESS_DENIED, "a link", 0},
      {"link", kReadWrite, CREATE_NEW, 0, ERROR_FILE_EXISTS, "File exists", 0},
      {"link", kReadWrite, CREATE_NEW, kLink, ERROR_FILE_EXISTS, "File exists", 0},
      {"f.txt", GENERIC_READ, OPEN_EXISTING, kLink, ERROR_SUCCESS, "old", FILE_ATTRIBUTE_NORMAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.disposition << " " << c.flags);
    const std::string name = c.name;
    // A name starting with '/' is taken as an absolute Unix path, such as /dev/null; other names
    // lie in the scratch folder.
    const std::u16string path = name[0] == '/' ? winpath::FromUnix(name) : Path(name);
    const HANDLE file =
        CreateFileW(path.c_str(), c.access, 0, nullptr, c.disposition, c.flags, nullptr);
    // Only cases with attributes expected should open.
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.attributes != 0);
    // Checked after success too: OPEN_ALWAYS on the existing link gives ERROR_ALREADY_EXISTS.
    EXPECT_EQ(GetLastError(), c.error);
    if (file != INVALID_HANDLE_VALUE) {
      BY_HANDLE_FILE_INFORMATION information{};
      EXPECT_TRUE(GetFileInformationByHandle(file, &information));
      EXPECT_EQ(information.dwFileAttributes, c.attributes);
      EXPECT_EQ(GetFileSize(file, nullptr), c.text.size());
      EXPECT_EQ(ReadAll(file), c.text);
      OVERLAPPED whole{};
      const bool link = c.attributes == FILE_ATTRIBUTE_REPARSE_POINT;
      // A one-byte exclusive lock succeeds on files but not on a link opened as itself.
      EXPECT_EQ(LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                           &whole) != FALSE,
                !link);
      CloseHandle(file);
    } else {
      EXPECT_EQ(SystemText(GetLastError()), c.text);
    }
  }
  ::alarm(0);
  // No case changed the target's content, and the link is still a link: CREATE_ALWAYS did not
  // replace it.
  EXPECT_EQ(testing_support::ReadFileText(folder / "f.txt"), "old");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
}

// A new file gets no more access for the group and others than its folder
// gives them, as an inherited access list would.
TEST_F(WinFilesTest, ANewFileGetsNoMoreAccessThanItsFolderGives) {
  // With umask 022 a new file would get 0644 on its own. The folder's group and other bits narrow
  // it further: 0700 gives 0600, 0750 gives 0640, and 0755 leaves 0644.
  const mode_t previous = ::umask(022);
  for (const auto& [mode, expected] : {std::pair{0700u, 0600u}, {0750u, 0640u}, {0755u, 0644u}}) {
    const std::string name = "folder" + std::to_string(mode);
    folder.MakeFolder(name);
    ASSERT_EQ(::chmod((folder / name).c_str(), mode), 0);
    const HANDLE file = Open(name + "/f.txt", kReadWrite, CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    struct stat info;
    ASSERT_EQ(::stat((folder / name / "f.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, expected) << name;
  }
  ::umask(previous);
}

// A lock is held against every other handle of the file, in this process or
// another, until it is released or its handle closes.
TEST_F(WinFilesTest, LocksHoldAgainstOtherHandlesUntilReleased) {
  folder.Write("f.lock", "");
  const HANDLE first = Open("f.lock", GENERIC_READ, OPEN_EXISTING);
  const HANDLE second = Open("f.lock", GENERIC_READ, OPEN_EXISTING);
  // Offset 0 with MAXDWORD as both length words covers the whole file.
  OVERLAPPED whole{};
  const DWORD now = LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
  ASSERT_TRUE(LockFileEx(first, now, 0, MAXDWORD, MAXDWORD, &whole));
  // Even a second handle in the same process meets the lock.
  EXPECT_FALSE(LockFileEx(second, now, 0, MAXDWORD, MAXDWORD, &whole));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(SystemText(GetLastError()), "locked by another program");
  EXPECT_TRUE(UnlockFileEx(first, 0, MAXDWORD, MAXDWORD, &whole));
  EXPECT_TRUE(LockFileEx(second, now, 0, MAXDWORD, MAXDWORD, &whole));
  // The second handle now holds the lock, so the first is refused.
  EXPECT_FALSE(LockFileEx(first, now, 0, MAXDWORD, MAXDWORD, &whole));
  EXPECT_TRUE(CloseHandle(second));
  // Closing the second handle released its lock.
  EXPECT_TRUE(LockFileEx(first, now, 0, MAXDWORD, MAXDWORD, &whole));
  // A null OVERLAPPED is refused as an invalid parameter.
  EXPECT_FALSE(LockFileEx(first, now, 0, MAXDWORD, MAXDWORD, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_FALSE(LockFileEx(first, now, 0, MAXDWORD, MAXDWORD, &whole));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  // Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the holder lets go.
  const HANDLE holder = Open("f.lock", GENERIC_READ, OPEN_EXISTING);
  const HANDLE waiter = Open("f.lock", GENERIC_READ, OPEN_EXISTING);
  ASSERT_TRUE(LockFileEx(holder, now, 0, MAXDWORD, MAXDWORD, &whole));
  // Closes the holder after 200 ms, which ends the wait below.
  std::thread release([holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    CloseHandle(holder);
  });
  EXPECT_TRUE(LockFileEx(waiter, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
  release.join();
  EXPECT_TRUE(CloseHandle(waiter));
}

TEST_F(WinFilesTest, FindsTheNamesThatMatchAPattern) {
  for (const char* name : {"a.txt", "B.TXT", "ab.txt.tmp", "c.log"}) folder.Write(name, "x");
  folder.MakeFolder("d.txt");
  // Lists the matches sorted, with a "/" after folder names. No match gives INVALID_HANDLE_VALUE
  // with ERROR_FILE_NOT_FOUND and an empty list.
  const auto names = [&](const std::string& pattern) {
    std::vector<std::string> found;
    WIN32_FIND_DATAW data;
    const HANDLE search = FindFirstFileW(Path(pattern).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
      EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
      return found;
    }
    do {
      found.push_back(Utf8FromUtf16(data.cFileName) +
                      (data.dwFileAttributes == FILE_ATTRIBUTE_DIRECTORY ? "/" : ""));
    } while (FindNextFileW(search, &data));
    // The search ends with ERROR_NO_MORE_FILES; a second FindClose on the same handle fails.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(search));
    EXPECT_FALSE(FindClose(search));
    std::sort(found.begin(), found.end());
    return found;
  };
  // Patterns match ignoring case and also match folders; "B.TXT" sorts first because capitals come
  // before small letters.
  EXPECT_EQ(names("*.txt"), (std::vector<std::string>{"B.TXT", "a.txt", "d.txt/"}));
  EXPECT_EQ(names("?.LOG"), (std::vector<std::string>{"c.log"}));
  // "*" may span dots: "ab.txt.tmp" matches "a*.t?t*".
  EXPECT_EQ(names("a*.t?t*"), (std::vector<std::string>{"a.txt", "ab.txt.tmp"}));
  EXPECT_EQ(names("*.pdf"), (std::vector<std::string>{}));
}

// Whether a file is the user's own: its owner against the process token's
// user.
TEST_F(WinFilesTest, TellsTheOwnerOfAFileFromTheProcessUser) {
  // Without a second user, "theirs" stays the user's own, and only "mine" is checked.
  const auto other = testing_support::FindOtherUser();
  folder.Write("mine", "");
  folder.Write("theirs", "");
  if (other) {
    ASSERT_EQ(::chown((folder / "theirs").c_str(), other->uid, other->gid), 0);
  }
  DWORD size = 0;
  // The first call answers only the size needed.
  EXPECT_FALSE(GetTokenInformation(GetCurrentProcessToken(), TokenUser, nullptr, 0, &size));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // void* elements keep the record aligned, and the extra element covers a size that is not a
  // whole number of them.
  std::vector<void*> buffer(size / sizeof(void*) + 1);
  ASSERT_TRUE(GetTokenInformation(GetCurrentProcessToken(), TokenUser, buffer.data(),
                                  static_cast<DWORD>(buffer.size() * sizeof(void*)), &size));
  const PSID user = static_cast<TOKEN_USER*>(static_cast<void*>(buffer.data()))->User.Sid;
  const auto owned_by_user = [&](const char* name) {
    const HANDLE file = Open(name, GENERIC_READ, OPEN_EXISTING);
    PSID owner = nullptr;
    PSID group = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_EQ(GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, &group,
                              nullptr, nullptr, &descriptor),
              ERROR_SUCCESS);
    // The owner must be the token's user, and the group must differ from it.
    const bool own = EqualSid(owner, user) && !EqualSid(group, user);
    // The owner and group point into the descriptor, so it is freed only after the comparison.
    LocalFree(descriptor);
    CloseHandle(file);
    return own;
  };
  EXPECT_TRUE(owned_by_user("mine"));
  if (other) {
    EXPECT_FALSE(owned_by_user("theirs"));
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  EXPECT_EQ(GetSecurityInfo(INVALID_HANDLE_VALUE, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                            nullptr, nullptr, nullptr, nullptr, &descriptor),
            ERROR_INVALID_HANDLE);

  // The owner of the user's new files is the user, unless the token names
  // another.
  const auto owner_is_user = [&] {
    DWORD needed = 0;
    EXPECT_FALSE(GetTokenInformation(GetCurrentProcessToken(), TokenOwner, nullptr, 0, &needed));
    std::vector<void*> record(needed / sizeof(void*) + 1);
    EXPECT_TRUE(GetTokenInformation(GetCurrentProcessToken(), TokenOwner, record.data(),
                                    static_cast<DWORD>(record.size() * sizeof(void*)), &needed));
    return EqualSid(static_cast<TOKEN_OWNER*>(static_cast<void*>(record.data()))->Owner, user) !=
           FALSE;
  };
  EXPECT_TRUE(owner_is_user());
  // With this setting the token's owner is no longer the user; -1 restores the usual owner.
  winsecurity::SetTokenOwnerForTests(12345);
  EXPECT_FALSE(owner_is_user());
  winsecurity::SetTokenOwnerForTests(-1);
  EXPECT_TRUE(owner_is_user());
}

TEST(WinErrors, TextsOfTheSystemsCodes) {
  WCHAR text[64];
  SetLastError(ERROR_SUCCESS);
  EXPECT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           ERROR_ACCESS_DENIED, 0, text, 64, nullptr),
            0u);
  EXPECT_EQ(std::u16string(text), u"Access is denied.");
  // A code with no text answers 0 and ERROR_MR_MID_NOT_FOUND.
  EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, text, 64, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
  // Five characters cannot hold "Access is denied.", so the call answers 0 and
  // ERROR_INSUFFICIENT_BUFFER.
  EXPECT_EQ(
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, text, 5, nullptr),
      0u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

// Sets or unsets the variables of the temporary folder for one scope.
class TemporaryFolderVariables {
 public:
  // A null value unsets the variable; each previous value, or its absence, is saved first.
  TemporaryFolderVariables(const char* tmpdir, const char* runtime) {
    Set("TMPDIR", tmpdir);
    Set("XDG_RUNTIME_DIR", runtime);
  }
  ~TemporaryFolderVariables() {
    // Puts back each saved value, or unsets a variable that had none.
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  void Set(const char* name, const char* value) {
    const char* previous = std::getenv(name);
    saved_.emplace_back(name,
                        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The private subfolder GetTempPathW uses in a shared `folder`, for a user.
std::string PrivateSubfolder(const std::string& folder, uid_t uid) {
  // The folder, then the user's name, a dash and the uid; the name is "user" when uid has no
  // password entry.
  const passwd* user = ::getpwuid(uid);
  return folder + "/" + std::string(user != nullptr ? user->pw_name : "user") + "-" +
         std::to_string(uid);
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  // lstat, so a link reports its own mode. Permission and special bits are kept, and a missing
  // path gives 0.
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// What the temporary-folder query tells now, as a text to compare: the
// folder, or "refused: " and why.
std::string TemporaryFolderAnswer() {
  WCHAR buffer[512];
  // The length answered leaves out the terminator; 0 means refused, and the last error then gives
  // the reason.
  const DWORD length = GetTempPathW(512, buffer);
  if (length > 0) return Utf8FromUtf16(buffer);
  WCHAR why[512];
  const DWORD error = GetLastError();
  if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, why, 512, nullptr) == 0) {
    return "refused without a text";
  }
  return "refused: " + Utf8FromUtf16(why);
}

std::string WindowsFolder(const std::string& unix_folder) {
  // Ends with a backslash, as GetTempPathW's answer does.
  return Utf8FromUtf16(winpath::FromUnix(unix_folder)) + "\\";
}

// A folder the variables name is used as it is unless others may write it,
// as in /tmp; then only a folder of the user's own below it is.
TEST_F(WinFilesTest, TheTemporaryFolderIsTheUsersOwn) {
  folder.MakeFolder("private");
  folder.MakeFolder("shared");
  const std::string private_folder = (folder / "private").string();
  const std::string shared = (folder / "shared").string();
  ASSERT_EQ(::chmod(private_folder.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string below_shared = PrivateSubfolder(shared, ::geteuid());
  const std::string below_tmp = PrivateSubfolder("/tmp", ::geteuid());
  const std::string shared_slash = shared + "/";
  const struct {
    const char* tmpdir;  // null: unset
    const char* runtime;
    std::string folder;
  } cases[] = {{private_folder.c_str(), shared.c_str(), private_folder},
               {shared_slash.c_str(), nullptr, below_shared},
               {nullptr, private_folder.c_str(), private_folder},
               {"", shared.c_str(), below_shared},
               {nullptr, nullptr, below_tmp},
               {"", "", below_tmp}};
  WCHAR buffer[512];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const TemporaryFolderVariables variables(c.tmpdir, c.runtime);
    const std::u16string expected = winpath::FromUnix(c.folder) + u"\\";
    // The length leaves out the terminator.
    EXPECT_EQ(GetTempPathW(512, buffer), expected.size());
    EXPECT_EQ(std::u16string(buffer), expected);
    // Too small: the size needed, with the terminator, and nothing written.
    buffer[0] = u'#';
    // A buffer of exactly the text's length has no room for the terminator, so the size with it is
    // answered.
    EXPECT_EQ(GetTempPathW(static_cast<DWORD>(expected.size()), buffer), expected.size() + 1);
    EXPECT_EQ(buffer[0], u'#');
    // Whichever folder is chosen ends up closed to group and others.
    EXPECT_EQ(ModeOf(c.folder) & 077, 0u);
  }
  EXPECT_EQ(ModeOf(below_shared), 0700u);

  // The user's own folder that others may enter is narrowed, not refused.
  ASSERT_EQ(::chmod(below_shared.c_str(), 0755), 0);
  const TemporaryFolderVariables variables(shared.c_str(), nullptr);
  EXPECT_EQ(TemporaryFolderAnswer(), WindowsFolder(below_shared));
  EXPECT_EQ(ModeOf(below_shared), 0700u);
}

// A folder the group may write is shared as much as one all may write; one
// that others may write without the sticky bit, or whose name the
// Windows-style path cannot carry, is refused by name.
TEST_F(WinFilesTest, TheTemporaryFolderIsRefusedWhereItCannotBeKeptOrNamed) {
  const std::string open_text =
      " may be changed by other users: a folder they may write needs the sticky bit";
  const std::string unnamed_text = ": the name holds a backslash or bytes that are not UTF-8";
  const struct {
    std::string name;
    mode_t mode;
    bool below;       // the user's subfolder is used
    std::string why;  // the refusal after the folder's name
  } cases[] = {
      {"group-sticky", 01770, true, ""},           {"group-read-sticky", 01775, true, ""},
      {"group-open", 0770, false, open_text},      {"all-open", 0777, false, open_text},
      {"back\\slash", 0700, false, unnamed_text},  {"latin\xe9", 0700, false, unnamed_text},
      {"shared\\back", 01777, true, unnamed_text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.MakeFolder(c.name);
    const std::string base = (folder / c.name).string();
    ASSERT_EQ(::chmod(base.c_str(), c.mode), 0);
    const std::string used = c.below ? PrivateSubfolder(base, ::geteuid()) : base;
    const TemporaryFolderVariables variables(base.c_str(), nullptr);
    EXPECT_EQ(TemporaryFolderAnswer(),
              c.why.empty() ? WindowsFolder(used)
                            : "refused: " + Utf8FromUtf16(winpath::FromUnix(used)) + c.why);
    // The subfolder exists only when it was used without a refusal.
    EXPECT_EQ(std::filesystem::exists(PrivateSubfolder(base, ::geteuid())),
              c.below && c.why.empty());
  }
}

// Another user may have put something at the user's folder's name in a
// shared folder before the user's first run: the query refuses it, naming
// the folder and why.
TEST_F(WinFilesTest, ATemporaryFolderAnotherUserPlantedIsRefusedWithItsCause) {
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  folder.MakeFolder("shared");
  const std::string shared = (folder / "shared").string();
  // 0755 lets the other user reach the shared folder.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  // The path the other user's subfolder takes; each case plants something there as this user
  // before asking as the other.
  const std::string name = PrivateSubfolder(shared, other->uid);
  const std::string shown = Utf8FromUtf16(winpath::FromUnix(name));
  const TemporaryFolderVariables variables(shared.c_str(), nullptr);
  const struct {
    const char* name;
    std::function<void()> plant;  // as this user, who is not the other
    std::string answer;
  } cases[] = {
      {"nothing there: made", [] {}, WindowsFolder(name)},
      {"this user's folder, 0700",
       [&] {
         std::filesystem::create_directory(name);
         ASSERT_EQ(::chmod(name.c_str(), 0700), 0);
       },
       "refused: " + shown + " belongs to another user"},
      {"a link to a folder of the other user's",
       [&] {
         std::filesystem::create_directory(name + ".real");
         ASSERT_EQ(::chown((name + ".real").c_str(), other->uid, other->gid), 0);
         ASSERT_EQ(::chmod((name + ".real").c_str(), 0700), 0);
         std::filesystem::create_directory_symlink(name + ".real", name);
       },
       "refused: " + shown + " is a link"},
      {"a file", [&] { folder.Write("shared/" + name.substr(shared.size() + 1), "x"); },
       "refused: " + shown + ": Not a directory"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); },
       "refused: " + shown + ": Not a directory"},
      {"the other user's folder open to all: narrowed",
       [&] {
         std::filesystem::create_directory(name);
         ASSERT_EQ(::chown(name.c_str(), other->uid, other->gid), 0);
         ASSERT_EQ(::chmod(name.c_str(), 0777), 0);
       },
       WindowsFolder(name)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case plants something at the other user's subfolder path as this user, just before
    // asking as the other user.
    c.plant();
    // As the other user: 0 when the answer is the one expected.
    EXPECT_EQ(testing_support::AsUser(*other,
                                      [&] {
                                        const std::string answer = TemporaryFolderAnswer();
                                        if (answer == c.answer) return 0;
                                        std::fprintf(stderr, "answered %s\n", answer.c_str());
                                        return 1;
                                      }),
              0)
        << "expected " << c.answer;
    // Clears what the case planted, so that the next case starts with nothing there.
    std::filesystem::remove(name);
    std::filesystem::remove(name + ".real");
  }
}

TEST_F(WinFilesTest, InjectedFailures) {
  folder.Write("f.txt", "old");
  // FailFileCall(n) makes the nth file call from now fail, and 0 disarms it: here the open itself
  // fails.
  winfiles::FailFileCall(1);
  EXPECT_EQ(Open("f.txt", kReadWrite, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_TRUE(winfiles::FileCallFailed());

  // A failing write leaves half of its bytes; a failing close still closes.
  const HANDLE file = Open("f.txt", kReadWrite, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  winfiles::FailFileCall(1);
  DWORD written = 0;
  EXPECT_FALSE(WriteFile(file, "abcdef", 6, &written, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  // Only the first half of the six bytes is written, so the file holds "abc".
  EXPECT_EQ(written, 3u);
  winfiles::FailFileCall(1);
  EXPECT_FALSE(CloseHandle(file));
  // The failed close still closed the handle, so closing it again finds it gone.
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(testing_support::ReadFileText(folder / "f.txt"), "abc");

  // The delete of a missing file is call 1 and fails on its own; the move is call 2 and fails by
  // injection, leaving f.txt in place.
  winfiles::FailFileCall(2);
  EXPECT_FALSE(DeleteFileW(Path("missing").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(MoveFileExW(Path("f.txt").c_str(), Path("g.txt").c_str(), 0));
  EXPECT_TRUE(winfiles::FileCallFailed());
  EXPECT_TRUE(std::filesystem::exists(folder / "f.txt"));
}

}  // namespace
