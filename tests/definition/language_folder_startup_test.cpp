// Start-up in hosts with language folders (interfaces 11 and 12).
#include <string>

#include "common/build_identity.h"
#include "definition/rasterpldef.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "tests/definition/definition_fixture.h"
#include "tests/definition/startup_fixture.h"

namespace {

using testing_support::kEnglishResourceModule;
using testing_support::StartupTest;
using testing_support::WindowsPath;

using LanguageFolderStartup = StartupTest;

TEST_F(LanguageFolderStartup, ModuleOnlyBesideThePluginIsLoadedFromThere) {
  const auto beside = folder.Copy(kEnglishResourceModule, "drv/plugin12Res.dll");
  SetLanguage(u"en");
  EXPECT_TRUE(Start("drv/plugin12.hpi"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(beside));
  EXPECT_TRUE(user.boxes.empty());
}

TEST_F(LanguageFolderStartup, LanguageFolderWinsOverTheModuleBesideThePlugin) {
  folder.Copy(kEnglishResourceModule, "drv/plugin12Res.dll");
  const auto in_language = folder.Copy(kEnglishResourceModule, "drv/fr/plugin12Res.dll");
  SetLanguage(u"fr");
  EXPECT_TRUE(Start("drv/plugin12.hpi"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(in_language));
}

TEST_F(LanguageFolderStartup, EmptyLanguageNameLooksBesideThePluginFirst) {
  const auto beside = folder.Copy(kEnglishResourceModule, "drv/plugin12Res.dll");
  folder.Copy(kEnglishResourceModule, "drv/en/plugin12Res.dll");
  SetLanguage(u"");
  EXPECT_TRUE(Start("drv/plugin12.hpi"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(beside));
}

TEST_F(LanguageFolderStartup, ResourceModuleIsNamedAfterThePluginFileAndCaseIsForgiven) {
  const auto module = folder.Copy(kEnglishResourceModule, "drv/EN/RENAMEDres.DLL");
  SetLanguage(u"en");
  EXPECT_TRUE(Start("drv/renamed.hpi"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(module));
}

// A language path that does not fit (260 characters for the path, 256 for the
// folder) is a failed attempt; the module beside the plug-in is taken instead.
TEST_F(LanguageFolderStartup, LanguagePathThatDoesNotFitCountsAsAFailedAttempt) {
  const std::u16string root = WindowsPath(folder.path());
  ASSERT_LT(root.size(), 150u);
  // "<root>\ddd...d\" is 220 characters long.
  const std::string padding(220 - root.size() - 2, 'd');
  for (const std::size_t language_length : {30u, 60u}) {
    SCOPED_TRACE(language_length);
    const std::string language(language_length, 'l');
    const auto beside = folder.Copy(kEnglishResourceModule, padding + "/p12Res.dll");
    folder.Copy(kEnglishResourceModule, padding + "/" + language + "/p12Res.dll");
    SetLanguage(std::u16string(language.begin(), language.end()).c_str());
    EXPECT_TRUE(Start(padding + "/p12.hpi"));
    EXPECT_EQ(ResourceModulePath(), WindowsPath(beside));
    Stop();
  }
}

}  // namespace

namespace {

using testing_support::DefinitionTest;

TEST_F(DefinitionTest, DrcFileOnlyBesideThePluginIsNotRead) {
  std::filesystem::rename(folder.path() / "drv/en/plugin.DRC", folder.path() / "drv/plugin.DRC");
  try {
    HT_RASTER_Plotter_Definition definition(handler);
    FAIL() << "built from the DRC file beside the plug-in";
  } catch (const HT_Error& error) {
    EXPECT_EQ(error.message_id(), 103);
    EXPECT_EQ(error.what().str(), u"DRC File");
  }
}

}  // namespace
