// Runs the plug-in's start-up the way the loader does, with a stand-in module
// as the plug-in, in a throw-away folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "definition/mfcdll1_app.h"
#include "platform/host/language/host_language.h"
#include "platform/windows/win_modules.h"
#include "tests/definition/recording_user.h"
#include "tests/support/scratch_folder.h"

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace testing_support {

inline const std::filesystem::path kStandInPlugin = TALVO_FIXTURE_DIR "/plain_module.dll";
// A stand-in with version information: translations 0x04B00409, 0x04B0040C.
inline const std::filesystem::path kVersionedStandInPlugin =
    TALVO_FIXTURE_DIR "/fixture_module.dll";
inline const std::filesystem::path kEnglishResourceModule =
    TALVO_BUILD_DIR "/bin/drv/en/talvo_kq7d_en15_32_12Res.dll";

class StartupTest : public ::testing::Test {
 protected:
  ~StartupTest() override {
    Stop();
    SetLanguage(u"en");
  }

  // Puts the stand-in plug-in at `relative` below the folder, loads it and
  // runs the start-up on it.
  BOOL Start(const std::string& relative, const std::filesystem::path& stand_in = kStandInPlugin) {
    const auto path = folder.Copy(stand_in, relative);
    plugin = LoadLibraryW(WindowsPath(path).c_str());
    if (plugin == nullptr) ADD_FAILURE() << "stand-in plug-in not loaded";
    return DllMain(plugin, DLL_PROCESS_ATTACH, nullptr);
  }

  void Stop() {
    if (plugin == nullptr) return;
    DllMain(plugin, DLL_PROCESS_DETACH, nullptr);
    FreeLibrary(plugin);
    plugin = nullptr;
  }

  // The file the loaded language resource module came from; empty when none.
  std::u16string ResourceModulePath() const {
    if (get_resource_instance() == nullptr) return {};
    WCHAR path[4096];
    GetModuleFileNameW(get_resource_instance(), path, 4096);
    return path;
  }

  ScratchFolder folder;
  RecordingUser user;
  HMODULE plugin = nullptr;
};

}  // namespace testing_support
