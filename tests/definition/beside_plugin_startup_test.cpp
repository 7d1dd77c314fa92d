// Start-up in hosts of interface 10, which have no language folder.
#include <string>

#include "common/build_identity.h"
#include "tests/definition/startup_fixture.h"

namespace {

using testing_support::kEnglishResourceModule;
using testing_support::StartupTest;
using testing_support::WindowsPath;

using BesidePluginStartup = StartupTest;

TEST_F(BesidePluginStartup, ModuleIsThePluginPathWithoutItsExtensionAndRes) {
  const auto beside = folder.Copy(kEnglishResourceModule, "drv/plugin10Res.dll");
  folder.Copy(kEnglishResourceModule, "drv/en/plugin10Res.dll");
  SetLanguage(u"en");
  EXPECT_TRUE(Start("drv/plugin10.hpi"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(beside));
}

// A dot in a folder name is not an extension: the plug-in without one gets
// "Res.dll" appended to its whole path.
TEST_F(BesidePluginStartup, DotInAFolderNameIsNotCut) {
  const auto beside = folder.Copy(kEnglishResourceModule, "drv.v2/plugin10Res.dll");
  EXPECT_TRUE(Start("drv.v2/plugin10"));
  EXPECT_EQ(ResourceModulePath(), WindowsPath(beside));
}

TEST_F(BesidePluginStartup, PathThatDoesNotFitFailsTheLoad) {
  const std::u16string root = WindowsPath(folder.path());
  // "<root>\ddd...d\p.hpi" is 258 characters; "<root>\ddd...d\pRes.dll" would be 261.
  const std::string padding(258 - root.size() - 7, 'd');
  folder.Copy(kEnglishResourceModule, padding + "/pRes.dll");
  EXPECT_FALSE(Start(padding + "/p.hpi"));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(get_resource_instance(), nullptr);
}

}  // namespace
