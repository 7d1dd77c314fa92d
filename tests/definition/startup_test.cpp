#include <string>

#include "common/build_identity.h"
#include "tests/definition/startup_fixture.h"

namespace {

using testing_support::kEnglishResourceModule;
using testing_support::StartupTest;
using testing_support::WindowsPath;

TEST_F(StartupTest, NoResourceModuleShowsTheBuildsOwnNameAndFailsTheLoad) {
  // The module exists only in the "xx" folder while the language is "en", so none is found. The
  // load fails with one MB_OK box naming the build's own module and captioned with the plug-in's
  // file stem.
  folder.Copy(kEnglishResourceModule, "drv/xx/talvo_kq7d_en15_32_12Res.dll");
  SetLanguage(u"en");
  EXPECT_FALSE(Start("drv/renamed.hpi"));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, u"DLL not found: Talvo_kq7d_en15_32_12Res.dll");
  EXPECT_EQ(user.boxes[0].caption, u"renamed");
  EXPECT_EQ(user.boxes[0].type, MB_OK);
  EXPECT_EQ(get_resource_instance(), nullptr);
}

TEST_F(StartupTest, ExitInstanceFreesTheModuleOnlyWhenOneIsLoaded) {
  // ExitInstance returns 0 when no resource module is loaded. It returns 1 when it freed one,
  // after which the module is gone from the process, and a repeated call returns 0 again.
  EXPECT_EQ(theApp.ExitInstance(), 0);

  // Beside the plug-in for every host: an empty language folder name.
  const auto module = folder.Copy(kEnglishResourceModule, "drv/p.v1/pluginRes.dll");
  SetLanguage(u"");
  ASSERT_TRUE(Start("drv/p.v1/plugin.hpi"));
  ASSERT_NE(GetModuleHandleW(WindowsPath(module).c_str()), nullptr);
  EXPECT_EQ(theApp.ExitInstance(), 1);
  EXPECT_EQ(get_resource_instance(), nullptr);
  EXPECT_EQ(GetModuleHandleW(WindowsPath(module).c_str()), nullptr);
  EXPECT_EQ(theApp.ExitInstance(), 0);
}

}  // namespace
