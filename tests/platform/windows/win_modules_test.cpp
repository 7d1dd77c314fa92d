/*
 * Exercises the platform's Windows module functions (LoadLibraryW/A, FreeLibrary,
 * GetModuleHandleW, GetProcAddress and GetModuleFileNameW) against fixture modules. The tests
 * check return values, last-error codes and the attach and detach events the fixtures append to
 * ModuleEvents(). The ModulesTest fixture clears that list before each test and frees every named
 * fixture module after it, so each test can compare the event list whole. Where the Windows view
 * and the dynamic loader's view could differ, the loader is asked directly through dlopen with
 * RTLD_NOLOAD. Those dlopen calls use the Unix names from FixtureFile, while the Windows calls use
 * the converted paths from FixturePath.
 */
#include "platform/windows/win_modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_errors.h"
#include "tests/platform/windows/fixtures/module_events.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::CurrentFolder;
using testing_support::FixtureFile;
using testing_support::FixturePath;
using testing_support::GuardedBuffer;
using testing_support::ScratchFolder;

using Events = std::vector<std::string>;

// Whether the dynamic loader still holds the file, whatever the registry says.
bool LoaderHolds(const std::string& unix_path) {
  // RTLD_NOLOAD returns a handle only if the library is already resident, and never loads it. A
  // handle it does return counts as a reference, so the dlclose below gives that reference back
  // and the probe leaves the count as it found it.
  void* library = ::dlopen(unix_path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  ::dlclose(library);
  return true;
}

// FormatMessageW's text of `code`; empty when it has none.
std::u16string SystemText(DWORD code) {
  // FormatMessageW writes at most 512 characters and returns the count it stored, or 0 when the
  // system has no text for the code. The string is built from exactly that count.
  WCHAR text[512];
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, 512, nullptr);
  return std::u16string(text, length);
}

// Base fixture for every module test here. fixture_ is the Windows-form path of the module whose
// loads and frees record "fixture attach" and "fixture detach".
class ModulesTest : public testing::Test {
 protected:
  // Events left by earlier tests would otherwise sit at the head of the lists the tests compare
  // whole.
  void SetUp() override { ModuleEvents().clear(); }
  // A test that fails half-way must not leave modules to the next one.
  void TearDown() override {
    // GetModuleHandleW takes no reference, so each pass frees one reference until the name stops
    // resolving. A test that loaded a module twice and failed before freeing it needs both passes.
    for (const char16_t* name : {u"fixture_module.dll", u"refusing_module.dll", u"plain_module.dll",
                                 u"search_probe.dll"}) {
      while (HMODULE module = GetModuleHandleW(name)) FreeLibrary(module);
    }
    // This clear comes after the frees because those frees record detach events of their own.
    ModuleEvents().clear();
  }

  const std::u16string fixture_ = FixturePath("fixture_module.dll");
};

// Loading the same path twice returns the same handle and runs start-up once. Only the free that
// drops the last of the two references records the detach and unloads the file from the dynamic
// loader as well.
TEST_F(ModulesTest, AttachesOnceAndDetachesAtTheLastReference) {
  HMODULE first = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(first, nullptr) << winmodule::LastLoadError();
  EXPECT_EQ(ModuleEvents(), Events{"fixture attach"});

  HMODULE second = LoadLibraryW(fixture_.c_str());
  EXPECT_EQ(second, first);
  EXPECT_EQ(ModuleEvents(), Events{"fixture attach"});

  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(ModuleEvents(), Events{"fixture attach"});
  // After one of the two frees, the module is still found under the same handle.
  EXPECT_EQ(GetModuleHandleW(fixture_.c_str()), first);

  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(ModuleEvents(), (Events{"fixture attach", "fixture detach"}));
  EXPECT_EQ(GetModuleHandleW(fixture_.c_str()), nullptr);
  // The dynamic loader is checked too, because GetModuleHandleW returning null shows only the
  // Windows-side view.
  EXPECT_FALSE(LoaderHolds(FixtureFile("fixture_module.dll")));

  // A second life starts with a fresh attach.
  HMODULE again = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ModuleEvents(), (Events{"fixture attach", "fixture detach", "fixture attach"}));
  EXPECT_TRUE(FreeLibrary(again));
}

// plain_module.dll records no events, so an empty list after its load and free shows that no other
// module's start-up ran. Its export PlainAnswer returns 7.
TEST_F(ModulesTest, ModuleWithoutStartUpLoadsAndFrees) {
  HMODULE plain = LoadLibraryW(FixturePath("plain_module.dll").c_str());
  ASSERT_NE(plain, nullptr) << winmodule::LastLoadError();
  auto answer = reinterpret_cast<int (*)()>(GetProcAddress(plain, "PlainAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 7);
  EXPECT_TRUE(FreeLibrary(plain));
  EXPECT_TRUE(ModuleEvents().empty());
  EXPECT_FALSE(LoaderHolds(FixtureFile("plain_module.dll")));
}

// The 8-bit name is in code page 1252: 0xE9 is the folder's "é".
TEST_F(ModulesTest, EightBitNameLoadsTheSameModule) {
  ScratchFolder folder;
  folder.MakeFolder("caf\xC3\xA9");
  folder.Copy(FixtureFile("plain_module.dll"), "caf\xC3\xA9/plain_module.dll");
  // winpath::FromUnix gives the Windows form of the scratch folder. The tail appended here carries
  // the single byte 0xE9, while the folder on disk was made with the two-byte UTF-8 spelling. The
  // load can therefore succeed only if the name is read in code page 1252.
  const std::string name =
      Utf8FromUtf16(winpath::FromUnix(folder.path().string())) + "\\caf\xE9\\plain_module.dll";
  HMODULE plain = LoadLibraryA(name.c_str());
  ASSERT_NE(plain, nullptr) << winmodule::LastLoadError();
  EXPECT_NE(GetProcAddress(plain, "PlainAnswer"), nullptr);
  EXPECT_TRUE(FreeLibrary(plain));
  // The 8-bit form refuses a null name with ERROR_INVALID_PARAMETER, as the wide form does in
  // FailedLoadsSayWhy.
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// The start-up of refusing_module.dll reports failure. The load returns null with
// ERROR_DLL_INIT_FAILED, yet the module's detach still runs, and neither GetModuleHandleW nor the
// dynamic loader finds the module afterwards.
TEST_F(ModulesTest, RefusedStartUpFailsTheLoad) {
  const std::u16string refusing = FixturePath("refusing_module.dll");
  // The error is cleared first so the check below sees the code this load set, not one left by an
  // earlier call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadLibraryW(refusing.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_DLL_INIT_FAILED);
  // FormatMessageW must know this code and give exactly this text for it.
  EXPECT_EQ(SystemText(ERROR_DLL_INIT_FAILED), u"its start-up failed");
  // LastLoadError holds a description in addition to the error code.
  EXPECT_FALSE(winmodule::LastLoadError().empty());
  EXPECT_EQ(ModuleEvents(), (Events{"refusing attach", "refusing detach"}));
  EXPECT_EQ(GetModuleHandleW(refusing.c_str()), nullptr);
  EXPECT_EQ(GetModuleHandleW(u"refusing_module.dll"), nullptr);
  EXPECT_FALSE(LoaderHolds(FixtureFile("refusing_module.dll")));

  // Nothing is left behind that would make a second try look loaded.
  EXPECT_EQ(LoadLibraryW(refusing.c_str()), nullptr);
  EXPECT_EQ(ModuleEvents(),
            (Events{"refusing attach", "refusing detach", "refusing attach", "refusing detach"}));
}

// A folder named folder.dll is found by path but is not a file, and it gives the same
// ERROR_MOD_NOT_FOUND as a missing file. Only a real file with contents that are not a module
// gives ERROR_BAD_EXE_FORMAT.
TEST_F(ModulesTest, FailedLoadsSayWhy) {
  ScratchFolder folder;
  // This file holds text rather than a module, so the loader reads it and finds it too short.
  folder.Write("text.dll", "This is not a module.\n");
  folder.MakeFolder("folder.dll");
  const std::u16string base = winpath::FromUnix(folder.path().string());
  struct Case {
    const char* name;
    std::u16string file;
    DWORD error;
    std::u16string cause = {};  // FormatMessageW's text of the error, when the loader gave one
  };
  // The TEXT.DLL case must still reach text.dll, so names are matched to files without regard to
  // case before the contents are read.
  for (const Case& c :
       {Case{"missing file", base + u"\\missing.dll", ERROR_MOD_NOT_FOUND},
        Case{"missing folder", base + u"\\no\\x.dll", ERROR_MOD_NOT_FOUND},
        Case{"a folder", base + u"\\folder.dll", ERROR_MOD_NOT_FOUND},
        Case{"other drive", u"C:\\Windows\\x.dll", ERROR_MOD_NOT_FOUND},
        Case{"bare name found nowhere", u"talvo_missing.dll", ERROR_MOD_NOT_FOUND},
        // The loader's words, without the path the caller already knows.
        Case{"not a module", base + u"\\text.dll", ERROR_BAD_EXE_FORMAT, u"file too short"},
        Case{"not a module, other case", base + u"\\TEXT.DLL", ERROR_BAD_EXE_FORMAT,
             u"file too short"},
        Case{"empty name", u"", ERROR_INVALID_PARAMETER}}) {
    SCOPED_TRACE(c.name);
    // The error is reset on each pass so that a case which sets no error cannot pass on the code
    // from the previous case.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadLibraryW(c.file.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_FALSE(winmodule::LastLoadError().empty());
    if (!c.cause.empty()) {
      EXPECT_EQ(SystemText(c.error), c.cause);
    }
  }
  // A null wide name fails like the empty one, with ERROR_INVALID_PARAMETER.
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  // A good load forgets the reason of the last failure.
  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(winmodule::LastLoadError().empty());
  FreeLibrary(module);
}

// One module file under several spellings: one module, one attach.
TEST_F(ModulesTest, OtherSpellingsOfAPathShareTheModule) {
  ScratchFolder folder;
  // The copy's name is in mixed case, so the spellings below differ in case from the real file
  // name, except for the first two.
  folder.Copy(FixtureFile("fixture_module.dll"), "Fixture_Module.dll");
  folder.MakeFolder("sub");
  const std::u16string base = winpath::FromUnix(folder.path().string());
  // CurrentFolder makes the scratch folder current for this scope, so the relative and bare names
  // below resolve to the copy.
  CurrentFolder inside(folder.path());

  // The first spelling names the module: in its normal form.
  const std::u16string names[] = {base + u"\\sub\\..\\.\\Fixture_Module.dll",
                                  base + u"\\Fixture_Module.dll",
                                  base + u"\\FIXTURE_MODULE.DLL",
                                  base + u"/fixture_module.dll",
                                  u".\\fixture_MODULE.dll",
                                  u"fixture_module.DLL"};
  std::vector<HMODULE> loaded;
  for (const std::u16string& name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    HMODULE module = LoadLibraryW(name.c_str());
    ASSERT_NE(module, nullptr) << winmodule::LastLoadError();
    if (!loaded.empty()) {
      // Every later spelling must return the handle of the first.
      EXPECT_EQ(module, loaded.front());
    }
    loaded.push_back(module);
  }
  // One attach across six loads shows that all six spellings reached a single module.
  EXPECT_EQ(ModuleEvents(), Events{"fixture attach"});

  GuardedBuffer path;
  // The reported name keeps the first spelling with its steps resolved:
  // base\sub\..\.\Fixture_Module.dll becomes base\Fixture_Module.dll, in the file's own case.
  GetModuleFileNameW(loaded.front(), path.data(), MAX_PATH);
  EXPECT_EQ(path.text(), base + u"\\Fixture_Module.dll");

  // Six loads took six references, so six frees are needed, and only the last one records the
  // detach.
  for (HMODULE module : loaded) EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(ModuleEvents(), (Events{"fixture attach", "fixture detach"}));
  EXPECT_EQ(GetModuleHandleW(u"fixture_module.dll"), nullptr);
}

// A file removed at the end of the scope.
class ScopedFile {
 public:
  // Any file already at the destination is overwritten. copy_file throws
  // std::filesystem::filesystem_error on failure, which fails the test that created the object.
  ScopedFile(const std::string& from, std::string path) : path_(std::move(path)) {
    std::filesystem::copy_file(from, path_, std::filesystem::copy_options::overwrite_existing);
  }
  ~ScopedFile() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  // Copying is deleted so that two objects never remove the same file.
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

 private:
  std::string path_;
};

// Two files named search_probe.dll are set up: the plain module beside the program and the fixture
// module in the current folder. While both exist, the bare name loads the one beside the program,
// so PlainAnswer is found and no event is recorded. Once that copy is removed, the same bare name
// loads the fixture from the current folder.
TEST_F(ModulesTest, BareNameIsLookedForBesideTheProgramFirst) {
  const std::string program_folder =
      std::filesystem::path(winpath::ExecutablePath()).parent_path().string();
  ScratchFolder current;
  CurrentFolder inside(current.path());
  // The same name beside the program (a plain module) and in the current
  // folder (the fixture module).
  current.Copy(FixtureFile("fixture_module.dll"), "search_probe.dll");
  {
    ScopedFile beside_program(FixtureFile("plain_module.dll"),
                              program_folder + "/search_probe.dll");
    // The upper-case spelling still finds the lower-case file beside the program.
    HMODULE module = LoadLibraryW(u"SEARCH_PROBE.dll");
    ASSERT_NE(module, nullptr) << winmodule::LastLoadError();
    EXPECT_NE(GetProcAddress(module, "PlainAnswer"), nullptr);
    EXPECT_TRUE(ModuleEvents().empty());
    // The module is freed inside the scope so that the next load of the same name cannot be
    // answered by this module still being loaded.
    EXPECT_TRUE(FreeLibrary(module));
  }
  HMODULE module = LoadLibraryW(u"search_probe.dll");
  ASSERT_NE(module, nullptr) << winmodule::LastLoadError();
  EXPECT_NE(GetProcAddress(module, "FixtureAnswer"), nullptr);
  EXPECT_EQ(ModuleEvents(), Events{"fixture attach"});
  EXPECT_TRUE(FreeLibrary(module));
}

// GetModuleHandleW returns null before the load. After it, the module is matched by full path or
// bare name in any case, but not by a name missing its extension.
TEST_F(ModulesTest, ModuleHandleFindsOnlyLoadedModulesAndTakesNoReference) {
  EXPECT_EQ(GetModuleHandleW(fixture_.c_str()), nullptr);
  EXPECT_EQ(GetModuleHandleW(u"fixture_module.dll"), nullptr);

  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);
  std::u16string upper_path = FixturePath("FIXTURE_MODULE.DLL");
  for (const std::u16string& name : {fixture_, upper_path, std::u16string(u"fixture_module.dll"),
                                     std::u16string(u"Fixture_Module.DLL")}) {
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_EQ(GetModuleHandleW(name.c_str()), module);
  }
  EXPECT_EQ(GetModuleHandleW(u"plain_module.dll"), nullptr);
  EXPECT_EQ(GetModuleHandleW(FixturePath("plain_module.dll").c_str()), nullptr);
  // No extension is added to the name, so the name without .dll matches nothing.
  EXPECT_EQ(GetModuleHandleW(u"fixture_module"), nullptr);

  // One free is enough after all those lookups, which shows they took no reference of their own.
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(GetModuleHandleW(u"fixture_module.dll"), nullptr);
  EXPECT_EQ(ModuleEvents(), (Events{"fixture attach", "fixture detach"}));
}

// A second free of a handle that is already freed fails with ERROR_INVALID_PARAMETER and records
// no second detach. Freeing null also fails.
TEST_F(ModulesTest, FreeingWhatIsNotLoadedFails) {
  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);
  ASSERT_TRUE(FreeLibrary(module));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(FreeLibrary(nullptr));
  EXPECT_EQ(ModuleEvents(), (Events{"fixture attach", "fixture detach"}));
}

TEST_F(ModulesTest, ProcAddressFindsOnlyTheModulesOwnExports) {
  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);

  auto answer = reinterpret_cast<int (*)()>(GetProcAddress(module, "FixtureAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  // DllMain and ModuleResources are found the same way as the fixture's other exports.
  EXPECT_NE(GetProcAddress(module, "DllMain"), nullptr);
  EXPECT_NE(GetProcAddress(module, "ModuleResources"), nullptr);

  // The event recorder lives in a library the fixture depends on: the
  // dynamic loader finds it through the fixture, GetProcAddress must not.
  Dl_info recorder;
  // dladdr turns the address of RecordModuleEvent into its symbol name, so the lookups below use
  // the exact name the dynamic loader knows, mangling included.
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&RecordModuleEvent), &recorder), 0);
  ASSERT_NE(recorder.dli_sname, nullptr);
  void* library = ::dlopen(FixtureFile("fixture_module.dll").c_str(), RTLD_LAZY | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  EXPECT_NE(::dlsym(library, recorder.dli_sname), nullptr);
  ::dlclose(library);
  SetLastError(ERROR_SUCCESS);
  // For that same name, GetProcAddress must fail with ERROR_PROC_NOT_FOUND.
  EXPECT_EQ(GetProcAddress(module, recorder.dli_sname), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  // Nor what the C library, a dependency of every module, exports.
  EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);

  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  // PlainAnswer belongs to a different module, so the fixture's handle does not find it.
  EXPECT_EQ(GetProcAddress(module, "PlainAnswer"), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "FixtureAnswer"), nullptr);
  EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
  FreeLibrary(module);
  // After the last free, the stale handle finds no export.
  EXPECT_EQ(GetProcAddress(module, "FixtureAnswer"), nullptr);
}

struct FileNameCase {
  const char* name;
  // Added to the path's length: +1 leaves room for just the terminator, 0 leaves none, and
  // negative values cut into the path.
  int size_from_length;  // buffer size relative to the path's length
  bool fits;
};

void PrintTo(const FileNameCase& c, std::ostream* os) {
  *os << c.name;
}

class ModuleFileNameTest : public ModulesTest, public testing::WithParamInterface<FileNameCase> {};

// A path that does not fit is cut to size - 1 characters and the answer is
// the size; one that fits is answered with its length.
TEST_P(ModuleFileNameTest, CutsToTheBuffer) {
  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);
  // Each case runs for the fixture module and for null. For null, the expected path is the running
  // program's Unix path in Windows form.
  for (HMODULE asked : {module, HMODULE{nullptr}}) {
    const std::u16string path =
        asked != nullptr ? fixture_ : winpath::FromUnix(winpath::ExecutablePath());
    SCOPED_TRACE(testing::PrintToString(path));
    // Worked example: for a 40-character path, OneCharShort passes size 39. The call returns 39,
    // the buffer holds the first 38 characters and a terminator, and ERROR_INSUFFICIENT_BUFFER is
    // set.
    const DWORD size =
        static_cast<DWORD>(static_cast<int>(path.size()) + GetParam().size_from_length);
    GuardedBuffer buffer;
    SetLastError(ERROR_SUCCESS);
    const DWORD answer = GetModuleFileNameW(asked, buffer.data(), size);
    if (GetParam().fits) {
      EXPECT_EQ(answer, path.size());
      EXPECT_EQ(buffer.text(), path);
      EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    } else {
      EXPECT_EQ(answer, size);
      EXPECT_EQ(buffer.text(), path.substr(0, size - 1));
      EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    }
    // Every cell from size onwards must keep its guard, so nothing is written past the size given.
    EXPECT_TRUE(buffer.IntactFrom(size));
  }
  FreeLibrary(module);
}

// ExactFit passes length + 1 and fits. NoRoomForTerminator passes exactly the length and does not
// fit, because the terminator needs a cell too.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleFileNameTest,
                         testing::Values(FileNameCase{"Roomy", 20, true},
                                         FileNameCase{"ExactFit", 1, true},
                                         FileNameCase{"NoRoomForTerminator", 0, false},
                                         FileNameCase{"OneCharShort", -1, false},
                                         FileNameCase{"HalfTheRoom", -20, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ModulesTest, ModuleFileNameOfTinyBuffersAndUnknownModules) {
  HMODULE module = LoadLibraryW(fixture_.c_str());
  ASSERT_NE(module, nullptr);
  GuardedBuffer buffer;
  // Size 1 leaves room for the terminator only, so the result is an empty string and the answer is
  // 1, as the cut-to-size-minus-one rule gives.
  EXPECT_EQ(GetModuleFileNameW(module, buffer.data(), 1), 1u);
  EXPECT_EQ(buffer.text(), u"");
  EXPECT_TRUE(buffer.IntactFrom(1));

  GuardedBuffer untouched;
  // Size 0 writes nothing, not even a terminator, and the answer is 0.
  EXPECT_EQ(GetModuleFileNameW(module, untouched.data(), 0), 0u);
  EXPECT_TRUE(untouched.IntactFrom(0));

  FreeLibrary(module);
  SetLastError(ERROR_SUCCESS);
  // After the last free the handle is unknown. The call returns 0 with ERROR_MOD_NOT_FOUND and
  // leaves the buffer untouched.
  EXPECT_EQ(GetModuleFileNameW(module, untouched.data(), MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_TRUE(untouched.IntactFrom(0));
}

TEST_F(ModulesTest, NullModuleNamesTheRunningProgram) {
  GuardedBuffer buffer;
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), MAX_PATH);
  // /proc/self/exe resolves to the running program's Unix path, and FromUnix turns it into the
  // form the call must return.
  const std::u16string expected =
      winpath::FromUnix(std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(buffer.text(), expected);
  EXPECT_EQ(length, expected.size());
  // The mapped program path starts on the Z: drive, and its last component is the test program's
  // name.
  EXPECT_EQ(buffer.text().rfind(u"Z:\\", 0), 0u);
  EXPECT_EQ(buffer.text().substr(buffer.text().rfind(u'\\') + 1), u"windows_tests");
}

}  // namespace
