// Every deliverable of this host's interface variant, loaded as the CAD host
// loads it, starts with its own language resource module.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_resources.h"
#include "plothost/plugin_library.h"

namespace {

struct Deliverable {
  const char* name;
  const char* variant;
  const char* language;
  const char16_t* pattern;  // text 2
  const char16_t* black;    // text 10
  const char* translation;  // version translation, "%X"
};

constexpr const char16_t* kEnglish = u" - by %s";
constexpr const char16_t* kFrench = u" - par %s";
constexpr const char16_t* kGerman = u" - von %s";
constexpr const char16_t* kItalian = u" - di %s";
constexpr const char16_t* kSpanish = u" - de %s";
constexpr const char16_t* kChinese = u" - %s 出品";

const Deliverable kDeliverables[] = {
    {"talvo_kq7d_en15_32_12", "12", "en", kEnglish, u"Black", "4B00409"},
    {"talvo_kq7d_fr15_32_12", "12", "fr", kFrench, u"Noir", "4B0040C"},
    {"talvo_kq7d_tc15_32_12", "12", "tc", kChinese, u"黑色", "4B00404"},
    {"talvo_kq7d_en13_32_11", "11", "en", kEnglish, u"Black", "4B00409"},
    {"talvo_kq7d_en14_32_11", "11", "en", kEnglish, u"Black", "4B00409"},
    {"talvo_kq7d_ge13_32_11", "11", "ge", kGerman, u"Schwarz", "4B00407"},
    {"talvo_kq7d_it14_32_11", "11", "it", kItalian, u"Nero", "4B00410"},
    {"talvo_kq7d_sp13_32_11", "11", "sp", kSpanish, u"Negro", "4B00C0A"},
    {"talvo_kq7d_sp14_32_11", "11", "sp", kSpanish, u"Negro", "4B00C0A"},
    {"talvo_kq7d_tc13_32_11", "11", "tc", kChinese, u"黑色", "4B00404"},
    {"talvo_kq7d_en11_32_10", "10", "en", kEnglish, u"Black", "4B00409"},
    {"talvo_kq7d_en_32_10", "10v1", "en", kEnglish, u"Black", "4B00409"},
    {"talvo_kq7d_fr11_32_10", "10", "fr", kFrench, u"Noir", "4B0040C"},
    {"talvo_kq7d_ge_32_10", "10v1", "ge", kGerman, u"Schwarz", "4B00407"},
    {"talvo_kq7d_it11_32_10", "10", "it", kItalian, u"Nero", "4B00410"},
    {"talvo_kq7d_it_32_10", "10v1", "it", kItalian, u"Nero", "4B00410"},
    {"talvo_kq7d_sc_32_10", "10v1", "sc", kChinese, u"黑色", "4B00804"},
    {"talvo_kq7d_sp_32_10", "10v1", "sp", kSpanish, u"Negro", "4B00C0A"},
    {"talvo_kq7d_tc11_32_10", "10", "tc", kChinese, u"黑色", "4B00404"},
    {"talvo_kq7d_tc_32_10", "10v1", "tc", kChinese, u"黑色", "4B00404"},
};

std::u16string Text(HMODULE module, UINT id) {
  WCHAR buffer[4096];
  LoadStringW(module, id, buffer, 4096);
  return buffer;
}

std::string Translation(const std::string& unix_path) {
  const std::u16string path = winpath::FromUnix(unix_path);
  DWORD handle = 0;
  std::string data(GetFileVersionInfoSizeW(path.c_str(), &handle), '\0');
  LPVOID value = nullptr;
  UINT length = 0;
  if (data.empty() || !GetFileVersionInfoW(path.c_str(), handle, data.size(), data.data()) ||
      !VerQueryValueW(data.data(), u"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(DWORD)) {
    return {};
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", *static_cast<const DWORD*>(value));
  return hex;
}

// The export table, and inner symbols that must stay inside.
const char* const kExports[] = {
    "DllMain",
    "ModuleResources",
    "HD_Create_Plotter_Device",
    "_ZN31HT_RASTER_Plotter_Class_FactoryC1Ev",
    "_ZN22RASTER_DRC_Caps_LoaderC1E16HT_Smart_PointerI16HT_Error_HandlerE",
    "_ZN22RASTER_DRC_Caps_LoaderC1Ev",
    "_ZN31HT_RASTER_Plotter_Class_FactoryD1Ev",
    "_ZN28HT_RASTER_Plotter_Definition26Custom_Config_UI_AvailableEv",
    "_ZN28HT_RASTER_Plotter_Definition15CustomConfigureEP6HWND__",
    "_ZNK31HT_RASTER_Plotter_Class_Factory21HD_Create_Caps_LoaderE16HT_Smart_PointerI16HT_Error_"
    "HandlerE",
    "_ZNK31HT_RASTER_Plotter_Class_Factory30HD_Create_Plotter_CapabilitiesEPKDsS1_S1_",
    "_ZNK31HT_RASTER_Plotter_Class_Factory31HD_Create_Plotter_ConfigurationEPKDsS1_S1_",
    "_ZNK31HT_RASTER_Plotter_Class_Factory28HD_Create_Plotter_DefinitionE16HT_Smart_PointerI16HT_"
    "Error_HandlerE",
    "_ZN22RASTER_DRC_Caps_Loader4LoadE16HT_Smart_PointerI21HT_Plotter_DefinitionEN14HT_Caps_"
    "Loader11Load_PolicyE",
    "_ZN28HT_RASTER_Plotter_Definition25get_driver_hints_helpfileER9HT_StringS1_",
    "_ZNK28HT_RASTER_Plotter_Definition22get_true_device_colorsE16HT_Smart_PointerI10HT_PaletteE",
};
const char* const kInnerSymbols[] = {
    "_ZN13RASTER_Driver22spd_initialize_paletteEv",
    "_ZN28HT_RASTER_Plotter_Definition12initMetaCapsEv",
    "theApp",
    "g_color_table",
};

TEST(Deliverables, EachStartsWithItsOwnLanguageResourceModule) {
  const std::string drv = TALVO_BUILD_DIR "/bin/drv/";
  int tested = 0;
  for (const Deliverable& deliverable : kDeliverables) {
    if (std::string(deliverable.variant) != PLOTHOST_VARIANT) continue;
    SCOPED_TRACE(deliverable.name);
    ++tested;
    const std::string plugin_path = drv + deliverable.name + ".hpi";
    const bool language_folder = std::string(deliverable.variant).rfind("10", 0) != 0;
    const std::string resource_path =
        drv + (language_folder ? deliverable.language + std::string("/") : "") + deliverable.name +
        "Res.dll";
    const std::u16string resource_module = winpath::FromUnix(resource_path);
    {
      std::string error;
      const plothost::PluginLibrary plugin =
          plothost::PluginLibrary::Load(plugin_path, Utf16FromUtf8(deliverable.language), error);
      ASSERT_TRUE(plugin.loaded()) << error;
      EXPECT_EQ(Text(plugin.module(), 2), deliverable.pattern);
      EXPECT_EQ(Text(plugin.module(), 10), deliverable.black);
      const HMODULE resources = GetModuleHandleW(resource_module.c_str());
      ASSERT_NE(resources, nullptr);
      EXPECT_EQ(Text(resources, 2), deliverable.pattern);
      EXPECT_EQ(Text(resources, 116), u"Invalid color system or palette depth");
      EXPECT_EQ(Translation(plugin_path), deliverable.translation);
      for (const char* name : kExports) {
        EXPECT_NE(GetProcAddress(plugin.module(), name), nullptr) << name;
      }
      for (const char* name : kInnerSymbols) {
        EXPECT_EQ(GetProcAddress(plugin.module(), name), nullptr) << name;
      }
      EXPECT_EQ(Translation(resource_path), deliverable.translation);
    }
    // Unloading the plug-in frees its resource module.
    EXPECT_EQ(GetModuleHandleW(resource_module.c_str()), nullptr);
  }
  EXPECT_GT(tested, 0);
}

}  // namespace
