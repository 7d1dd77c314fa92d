// A started plug-in with its resource module and DRC file where the build's
// host looks for them, ready to build plotter definitions.
#pragma once

#include <fstream>
#include <string>

#include "common/build_identity.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "tests/definition/startup_fixture.h"

namespace testing_support {

// The DRC file of the build's language (a test program of another language
// names its own); the build writes it beside the deliverable.
#ifndef TALVO_TEST_DRC_FILE
#define TALVO_TEST_DRC_FILE TALVO_BUILD_DIR "/bin/drv/en/talvo_kq7d_en15_32_12.DRC"
#endif
inline const std::filesystem::path kDrcFile = TALVO_TEST_DRC_FILE;

class DefinitionTest : public StartupTest {
 protected:
  void SetUp() override {
    folder.Copy(kEnglishResourceModule, LanguageFolder() + "pluginRes.dll");
    PutDrc(kDrcFile);
    SetLanguage(u"en");
    ASSERT_TRUE(Start("drv/plugin.hpi", kVersionedStandInPlugin));
    live_before = HT_Live_Allocations();
  }

  // Where the build's host looks for the resource module and the DRC file.
  static std::string LanguageFolder() { return kHostInterface == 10 ? "drv/" : "drv/en/"; }

  void PutDrc(const std::filesystem::path& source) {
    folder.Copy(source, LanguageFolder() + "plugin.DRC");
  }

  void WriteDrc(const std::string& text) {
    std::ofstream(folder.path() / (LanguageFolder() + "plugin.DRC")) << text;
  }

  std::u16string PluginPath() const { return WindowsPath(folder.path() / "drv/plugin.hpi"); }

  HT_Smart_Pointer<HT_Error_Handler> handler{new HT_Error_Handler()};
  long live_before = 0;
};

}  // namespace testing_support
