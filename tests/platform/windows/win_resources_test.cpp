/*
 * Checks how string tables and version information are read from modules. LoadStringW is tested
 * against the loaded fixture module, and GetFileVersionInfoSizeW, GetFileVersionInfoW and
 * VerQueryValueW against fixture files on disk. LoadedFixture loads fixture_module.dll before each
 * string test, then frees it and clears ModuleEvents() afterwards. Version information is read
 * from the file alone: the tests check that reading it runs no module start-up, leaves nothing
 * loaded, and does not disturb a copy that is already loaded.
 */
#include "platform/windows/win_resources.h"

#include <dlfcn.h>

#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows/win_modules.h"
#include "platform/windows/win_text.h"
#include "tests/platform/windows/fixtures/module_events.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::FixtureFile;
using testing_support::FixturePath;
using testing_support::GuardedBuffer;
using testing_support::ScratchFolder;

class LoadedFixture : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryW(FixturePath("fixture_module.dll").c_str());
    ASSERT_NE(module_, nullptr) << winmodule::LastLoadError();
  }
  void TearDown() override {
    // A test may free module_ itself and reset it to null, as AbsentStringGivesNothing does, so it
    // is freed here only when still set.
    if (module_ != nullptr) FreeLibrary(module_);
    ModuleEvents().clear();
  }

  HMODULE module_ = nullptr;
};

struct StringCase {
  const char* name;
  int size;
  std::u16string text;
};

void PrintTo(const StringCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadStringTest : public LoadedFixture, public testing::WithParamInterface<StringCase> {};

// String 2 is "Hello": the copy is cut to size - 1 characters and the answer
// counts what was copied.
TEST_P(LoadStringTest, CopiesWithinSize) {
  const StringCase& c = GetParam();
  GuardedBuffer buffer;
  // The answer counts the characters copied, without the terminator. NoRoomForTerminator (size 5)
  // answers 4 for "Hell", and OneCell answers 0, writing only a terminator.
  EXPECT_EQ(LoadStringW(module_, 2, buffer.data(), c.size), static_cast<int>(c.text.size()));
  EXPECT_EQ(buffer.text(), c.text);
  // No cell at or past size is written.
  EXPECT_TRUE(buffer.IntactFrom(static_cast<std::size_t>(c.size)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadStringTest,
                         testing::Values(StringCase{"Roomy", 100, u"Hello"},
                                         StringCase{"ExactFit", 6, u"Hello"},
                                         StringCase{"NoRoomForTerminator", 5, u"Hell"},
                                         StringCase{"TwoCells", 2, u"H"},
                                         StringCase{"OneCell", 1, u""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// With size 0, LoadStringW stores a pointer to the text inside the module in the buffer argument
// itself, and returns the length. The text is read using that length rather than relying on a
// terminator.
TEST_F(LoadedFixture, SizeZeroGivesThePointerToTheText) {
  for (UINT id : {1u, 2u, 7u}) {
    SCOPED_TRACE(id);
    GuardedBuffer copy;
    const int length = LoadStringW(module_, id, copy.data(), 100);
    ASSERT_GT(length, 0);

    const WCHAR* text = nullptr;
    // Here the buffer argument is the address of the pointer that receives the text.
    EXPECT_EQ(LoadStringW(module_, id, reinterpret_cast<LPWSTR>(&text), 0), length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text, static_cast<std::size_t>(length)), copy.text());
  }
}

TEST_F(LoadedFixture, TextsOutsideAsciiArriveWhole) {
  GuardedBuffer buffer;
  const std::u16string expected = u"Gr\u00fc\u00dfe aus dem Modul";
  EXPECT_EQ(LoadStringW(module_, 7, buffer.data(), 100), static_cast<int>(expected.size()));
  EXPECT_EQ(buffer.text(), expected);
  EXPECT_EQ(LoadStringW(module_, 1, buffer.data(), 100), 3);
  EXPECT_EQ(buffer.text(), u"One");
}

// An absent string answers 0 and leaves an empty buffer, whatever is missing.
TEST_F(LoadedFixture, AbsentStringGivesNothing) {
  HMODULE plain = LoadLibraryW(FixturePath("plain_module.dll").c_str());
  ASSERT_NE(plain, nullptr);
  int local = 0;
  struct Case {
    const char* name;
    HINSTANCE module;
    UINT id;
  };
  // A pointer to a local int stands for a handle that never named a module. plain stands for a
  // loaded module that has no string table.
  for (const Case& c :
       {Case{"absent id", module_, 3}, Case{"id 0", module_, 0}, Case{"null module", nullptr, 2},
        Case{"not a module", reinterpret_cast<HINSTANCE>(&local), 2},
        Case{"module without resources", plain, 2}}) {
    SCOPED_TRACE(c.name);
    GuardedBuffer buffer;
    EXPECT_EQ(LoadStringW(c.module, c.id, buffer.data(), 100), 0);
    EXPECT_EQ(buffer.text(), u"");
    // Only cell 0 may be written, and it holds the terminator.
    EXPECT_TRUE(buffer.IntactFrom(1));

    const WCHAR* text = u"untouched";
    EXPECT_EQ(LoadStringW(c.module, c.id, reinterpret_cast<LPWSTR>(&text), 0), 0);
  }
  FreeLibrary(plain);

  // A freed module's strings are gone with it.
  GuardedBuffer buffer;
  // module_ is set to null so that TearDown does not free the module a second time.
  FreeLibrary(module_);
  HMODULE freed = std::exchange(module_, nullptr);
  EXPECT_EQ(LoadStringW(freed, 2, buffer.data(), 100), 0);
  EXPECT_EQ(buffer.text(), u"");
}

// ---------------------------------------------------------------- version info

// Reads \VarFileInfo\Translation of a module file.
std::vector<DWORD> Translations(const std::u16string& file) {
  // handle starts at 1 so the check below proves the call set it to 0.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  if (size == 0) return {};
  std::vector<unsigned char> block(size);
  EXPECT_TRUE(GetFileVersionInfoW(file.c_str(), handle, size, block.data()));
  void* data = nullptr;
  UINT length = 0;
  EXPECT_TRUE(VerQueryValueW(block.data(), u"\\VarFileInfo\\Translation", &data, &length));
  // The Translation value is an array of 32-bit DWORDs, so its byte length must be a whole
  // multiple of sizeof(DWORD).
  EXPECT_EQ(length % sizeof(DWORD), 0u);
  std::vector<DWORD> translations(length / sizeof(DWORD));
  // The values are copied out because data points into block, which is destroyed when this
  // function returns.
  if (length > 0) std::memcpy(translations.data(), data, length);
  return translations;
}

std::u16string Hex(DWORD value, const WCHAR* format) {
  WCHAR text[16];
  // swprintf_s returns a negative value on failure. Sixteen cells are enough for any DWORD in
  // hexadecimal.
  EXPECT_GT(swprintf_s(text, std::size(text), format, value), 0);
  return text;
}

TEST(VersionInfo, TranslationsOfTheFixture) {
  const std::vector<DWORD> translations = Translations(FixturePath("fixture_module.dll"));
  ASSERT_EQ(translations.size(), 2u);
  // 0x4B00409 splits into 0x04B0 in the high word and 0x0409 in the low word, as the lines below
  // check.
  EXPECT_EQ(Hex(translations[0], u"%X"), u"4B00409");
  EXPECT_EQ(Hex(translations[1], u"%X"), u"4B0040C");
  // Language in the low word, code page in the high word.
  EXPECT_EQ(translations[0] & 0xFFFF, 0x0409u);
  EXPECT_EQ(translations[0] >> 16, 0x04B0u);
  EXPECT_EQ(translations[1] & 0xFFFF, 0x040Cu);
}

TEST(VersionInfo, ReadingDoesNotStartOrKeepTheModule) {
  ModuleEvents().clear();
  // The spelling differs in case from the file name but still reaches the file.
  EXPECT_EQ(Translations(FixturePath("FIXTURE_MODULE.dll")).size(), 2u);
  EXPECT_TRUE(ModuleEvents().empty());
  EXPECT_EQ(GetModuleHandleW(u"fixture_module.dll"), nullptr);
  // RTLD_NOLOAD finds nothing, so reading the version information did not leave the file loaded in
  // the dynamic loader.
  void* library = ::dlopen(FixtureFile("fixture_module.dll").c_str(), RTLD_LAZY | RTLD_NOLOAD);
  EXPECT_EQ(library, nullptr);
  if (library != nullptr) ::dlclose(library);

  // Nor does it disturb one that is loaded.
  HMODULE module = LoadLibraryW(FixturePath("fixture_module.dll").c_str());
  ASSERT_NE(module, nullptr);
  // Reading the file while the module is loaded keeps its strings readable and adds no events, so
  // only one attach and one detach are recorded.
  EXPECT_EQ(Translations(FixturePath("fixture_module.dll")).size(), 2u);
  GuardedBuffer buffer;
  EXPECT_EQ(LoadStringW(module, 2, buffer.data(), 100), 5);
  FreeLibrary(module);
  EXPECT_EQ(ModuleEvents(), (std::vector<std::string>{"fixture attach", "fixture detach"}));
  ModuleEvents().clear();
}

TEST(VersionInfo, FilesWithoutVersionInfoHaveSizeZero) {
  ScratchFolder folder;
  folder.Write("text.dll", "not a module");
  const std::u16string base = winpath::FromUnix(folder.path().string());
  // A module without version information, a text file, a missing file and a path on another drive
  // all give size 0 and handle 0, and GetFileVersionInfoW refuses each of them.
  for (const std::u16string& file :
       {FixturePath("plain_module.dll"), base + u"\\text.dll", base + u"\\missing.dll",
        std::u16string(u"C:\\Windows\\x.dll")}) {
    SCOPED_TRACE(testing::PrintToString(file));
    DWORD handle = 1;
    EXPECT_EQ(GetFileVersionInfoSizeW(file.c_str(), &handle), 0u);
    EXPECT_EQ(handle, 0u);
    unsigned char block[64];
    EXPECT_FALSE(GetFileVersionInfoW(file.c_str(), 0, sizeof block, block));
  }
  EXPECT_EQ(GetFileVersionInfoSizeW(nullptr, nullptr), 0u);
}

TEST(VersionInfo, SmallBlockAndUnknownQueriesAreRefused) {
  const std::u16string file = FixturePath("fixture_module.dll");
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  // The 16 bytes past size are filled with 0xAB so that any write beyond size can be seen.
  std::vector<unsigned char> block(size + 16, 0xAB);
  SetLastError(ERROR_SUCCESS);
  // A block one byte short is refused with ERROR_INSUFFICIENT_BUFFER.
  EXPECT_FALSE(GetFileVersionInfoW(file.c_str(), 0, size - 1, block.data()));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

  ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, block.data()));
  for (std::size_t i = size; i < block.size(); ++i) ASSERT_EQ(block[i], 0xAB) << i;
  void* data = nullptr;
  UINT length = 0;
  // All four queries fail, including the root and paths one level below or above the Translation
  // value.
  for (const WCHAR* query : {u"\\", u"\\StringFileInfo\\040904B0\\FileVersion",
                             u"\\VarFileInfo\\Translation\\x", u"\\VarFileInfo"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(query)));
    EXPECT_FALSE(VerQueryValueW(block.data(), query, &data, &length));
  }
  // A block that did not come from GetFileVersionInfoW is not read as one.
  std::vector<unsigned char> stranger(size, 0);
  EXPECT_FALSE(VerQueryValueW(stranger.data(), u"\\VarFileInfo\\Translation", &data, &length));
}

}  // namespace
