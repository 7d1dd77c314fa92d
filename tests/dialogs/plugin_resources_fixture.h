// A stand-in of the plug-in in a folder of its own, carrying the plug-in's
// resource table (texts and dialogs), as the module the framework works for:
// its resources serve the dialogs and the colour names, and its folder is
// where the colour-picker library is looked for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_modules.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace testing_support {

class PluginResourcesTest : public ::testing::Test {
 protected:
  PluginResourcesTest() {
    folder.Copy(testing_support::FixtureFile("plugin_resources_en.dll"), "plugin.hpi");
    plugin = LoadLibraryW(winpath::FromUnix((folder / "plugin.hpi").string()).c_str());
    AFX_MODULE_STATE* state = AfxGetModuleState();
    saved_ = *state;
    state->m_hCurrentInstanceHandle = plugin;
    state->m_hCurrentResourceHandle = plugin;
  }
  ~PluginResourcesTest() override {
    *AfxGetModuleState() = saved_;
    FreeLibrary(plugin);
  }

  // Puts the colour-picker library beside the plug-in.
  void PutColorPickerBesidePlugin() const {
    folder.Copy(std::string(TALVO_BUILD_DIR) + "/bin/drv/color.dll", "color.dll");
  }

  testing_support::ScratchFolder folder;
  HMODULE plugin = nullptr;

 private:
  AFX_MODULE_STATE saved_;
};

}  // namespace testing_support
