// Every deliverable of this host's interface variant, loaded as the CAD host
// loads it, starts with its own language resource module.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_resources.h"
#include "plothost/plugin_library.h"
#include "resources/dialog_ids.h"
#include "resources/progress_window.h"

namespace {

// One built plug-in of a given interface variant and language, with the texts and version
// translation its build should carry.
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

// Only entries whose variant equals PLOTHOST_VARIANT are tested in a given build; the others are
// tested in the build of their own variant.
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

// Reads string id of module as a u16string, through a 4096-cell buffer.
std::u16string Text(HMODULE module, UINT id) {
  WCHAR buffer[4096];
  LoadStringW(module, id, buffer, 4096);
  return buffer;
}

// Reads the first DWORD of the file's \VarFileInfo\Translation value and renders it as upper-case
// hex, or returns an empty string when the file has no version resource or any step fails.
std::string Translation(const std::string& unix_path) {
  const std::u16string path = winpath::FromUnix(unix_path);
  DWORD handle = 0;
  std::string data(GetFileVersionInfoSizeW(path.c_str(), &handle), '\0');
  LPVOID value = nullptr;
  UINT length = 0;
  // The checks run in order and stop at the first failure, so a zero size never reaches
  // GetFileVersionInfoW and a value shorter than a DWORD is never read.
  if (data.empty() ||
      !GetFileVersionInfoW(path.c_str(), handle, static_cast<DWORD>(data.size()), data.data()) ||
      !VerQueryValueW(data.data(), u"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(DWORD)) {
    return {};
  }
  char hex[16];
  // %X drops leading zeros, which is why the translations in the table have seven digits.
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
// Symbols that must not be reachable through GetProcAddress, unlike those in kExports, each of
// which must be.
const char* const kInnerSymbols[] = {
    "_ZN13RASTER_Driver22spd_initialize_paletteEv",
    "_ZN28HT_RASTER_Plotter_Definition12initMetaCapsEv",
    "theApp",
    "g_color_table",
};

// The string table: the plug-in's own resources carry texts 1 to 11, 100 to
// 117 and those of its dialogs, the language resource module text 2 and 100
// to 117.
std::vector<UINT> PluginStrings() {
  // Texts 1 to 11 give 11 ids and 100 to 117 give 18; the dialog texts are taken as the whole run
  // of ids from kTextCustomPropertiesError to kTextImportTitle.
  std::vector<UINT> ids;
  for (UINT id = 1; id <= 11; ++id) ids.push_back(id);
  for (UINT id = 100; id <= 117; ++id) ids.push_back(id);
  for (UINT id = kTextCustomPropertiesError; id <= kTextImportTitle; ++id) ids.push_back(id);
  return ids;
}

std::vector<UINT> ResourceModuleStrings() {
  // Text 2 plus the 18 ids from 100 to 117, 19 in all.
  std::vector<UINT> ids = {2};
  for (UINT id = 100; id <= 117; ++id) ids.push_back(id);
  return ids;
}

// The templates of the plug-in's own resources and of the language resource
// module.
const UINT kPluginTemplates[] = {kCustomPropertiesDialog, kPaperConfigDialog};
const UINT kResourceModuleTemplates[] = {kProgressToDeviceDialog, kProgressToFileDialog,
                                         kProgressNothingDrawnDialog};

// What a template looks like apart from its texts, which texts it has, and
// its caption.
struct Layout {
  // Kept apart from shape, so a translated caption can differ while the layout must still match.
  std::u16string caption;
  std::vector<std::u16string> shape;  // one a control: id, class, style, place, size
  std::vector<bool> has_text;
};

// Copies every text into owned strings, so a Layout stays usable after its module is unloaded. The
// first shape entry holds the dialog's style and size, followed by one entry per item. Item texts
// stay out of shape and only their presence is recorded, so a translated template compares equal
// to the English one.
Layout LayoutOf(const DialogTemplate& dialog) {
  Layout layout;
  layout.caption = dialog.caption != nullptr ? dialog.caption : u"";
  layout.shape.push_back(Utf16FromUtf8(std::to_string(dialog.style) + " " +
                                       std::to_string(dialog.cx) + "x" +
                                       std::to_string(dialog.cy)));
  for (std::size_t i = 0; i < dialog.item_count; ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    layout.shape.push_back(Utf16FromUtf8(std::to_string(item.id) + " ") + item.window_class +
                           Utf16FromUtf8(" " + std::to_string(item.style) + " " +
                                         std::to_string(item.x) + "," + std::to_string(item.y) +
                                         " " + std::to_string(item.cx) + "x" +
                                         std::to_string(item.cy)));
    layout.has_text.push_back(item.text != nullptr && item.text[0] != u'\0');
  }
  return layout;
}

std::string DrvPath(const Deliverable& deliverable, const std::string& file) {
  // Variants not starting with "10" keep the resource module in a folder named for the language:
  // variant "12" with language "fr" gives bin/drv/fr/<name>Res.dll, while "10" and "10v1" give
  // bin/drv/<name>Res.dll.
  const bool language_folder = std::string(deliverable.variant).rfind("10", 0) != 0;
  return TALVO_BUILD_DIR "/bin/drv/" +
         (language_folder ? deliverable.language + std::string("/") : std::string()) + file;
}

// The language resource module of a loaded deliverable.
HMODULE ResourceModuleOf(const Deliverable& deliverable) {
  // GetModuleHandleW finds only a module that is already loaded, so this must be called while the
  // deliverable's plug-in is still loaded; otherwise it returns null.
  return GetModuleHandleW(
      winpath::FromUnix(DrvPath(deliverable, deliverable.name + std::string("Res.dll"))).c_str());
}

// The templates `ids` of a module, as laid out; an empty layout for one the
// module lacks.
std::vector<Layout> Layouts(HMODULE module, std::span<const UINT> ids) {
  std::vector<Layout> layouts;
  for (const UINT id : ids) {
    const DialogTemplate* dialog = FindDialogTemplate(module, id);
    // An empty Layout, with no shape entry, marks a missing template, which
    // ExpectLaidOutAsInEnglish reports as "missing".
    layouts.push_back(dialog != nullptr ? LayoutOf(*dialog) : Layout{});
  }
  return layouts;
}

void ExpectLaidOutAsInEnglish(const std::vector<Layout>& layouts,
                              const std::vector<Layout>& english, std::span<const UINT> ids,
                              bool translated) {
  // Both vectors come from the same id list, so asserting equal sizes before indexing guards the
  // loop.
  ASSERT_EQ(layouts.size(), english.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "template " << ids[i]);
    EXPECT_FALSE(layouts[i].shape.empty()) << "missing";
    EXPECT_EQ(layouts[i].shape, english[i].shape);
    EXPECT_EQ(layouts[i].has_text, english[i].has_text);
    EXPECT_FALSE(layouts[i].caption.empty());
    // A non-English build must have its own caption; the English build is compared with itself and
    // skips this check.
    if (translated) {
      EXPECT_NE(layouts[i].caption, english[i].caption) << "an English caption";
    }
  }
}

// Every build carries every text and template, the templates laid out as in
// the English build of its interface, each text of them in its language.
TEST(Deliverables, EveryBuildCarriesEveryTextAndTemplate) {
  // A first pass finds the English deliverable of this build's variant and keeps its layouts as
  // the reference for every language, English included.
  const std::string drv = TALVO_BUILD_DIR "/bin/drv/";
  std::vector<Layout> english_plugin;
  std::vector<Layout> english_module;
  for (const Deliverable& deliverable : kDeliverables) {
    if (std::string(deliverable.variant) != PLOTHOST_VARIANT ||
        std::string(deliverable.language) != "en") {
      continue;
    }
    std::string error;
    const plothost::PluginLibrary plugin =
        plothost::PluginLibrary::Load(drv + deliverable.name + ".hpi", u"en", error);
    ASSERT_TRUE(plugin.loaded()) << error;
    english_plugin = Layouts(plugin.module(), kPluginTemplates);
    english_module = Layouts(ResourceModuleOf(deliverable), kResourceModuleTemplates);
    // Leaving the loop destroys plugin and unloads it; the layouts hold their own copies of the
    // texts, so they stay valid.
    break;
  }
  // Layouts returns one entry per id, so an empty result means no English deliverable exists for
  // this variant.
  ASSERT_FALSE(english_plugin.empty());

  for (const Deliverable& deliverable : kDeliverables) {
    if (std::string(deliverable.variant) != PLOTHOST_VARIANT) continue;
    SCOPED_TRACE(deliverable.name);
    std::string error;
    const plothost::PluginLibrary plugin = plothost::PluginLibrary::Load(
        drv + deliverable.name + ".hpi", Utf16FromUtf8(deliverable.language), error);
    ASSERT_TRUE(plugin.loaded()) << error;
    // Looked up while plugin is in scope, since the resource module is loaded along with it.
    const HMODULE resources = ResourceModuleOf(deliverable);
    ASSERT_NE(resources, nullptr);
    WCHAR text[4096];
    for (const UINT id : PluginStrings()) {
      // LoadStringW returns the number of characters copied, so zero means the text is absent or
      // empty.
      EXPECT_GT(LoadStringW(plugin.module(), id, text, 4096), 0) << "plug-in text " << id;
    }
    for (const UINT id : ResourceModuleStrings()) {
      EXPECT_GT(LoadStringW(resources, id, text, 4096), 0) << "resource module text " << id;
    }
    const bool translated = std::string(deliverable.language) != "en";
    ExpectLaidOutAsInEnglish(Layouts(plugin.module(), kPluginTemplates), english_plugin,
                             kPluginTemplates, translated);
    ExpectLaidOutAsInEnglish(Layouts(resources, kResourceModuleTemplates), english_module,
                             kResourceModuleTemplates, translated);
  }
}

TEST(Deliverables, EachStartsWithItsOwnLanguageResourceModule) {
  const std::string drv = TALVO_BUILD_DIR "/bin/drv/";
  int tested = 0;
  for (const Deliverable& deliverable : kDeliverables) {
    if (std::string(deliverable.variant) != PLOTHOST_VARIANT) continue;
    SCOPED_TRACE(deliverable.name);
    ++tested;
    const std::string plugin_path = drv + deliverable.name + ".hpi";
    // Same folder rule as in DrvPath.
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
      // Texts 2 and 10 come from the plug-in in its own language, and text 2 must read the same in
      // the resource module.
      EXPECT_EQ(Text(plugin.module(), 2), deliverable.pattern);
      EXPECT_EQ(Text(plugin.module(), 10), deliverable.black);
      const HMODULE resources = GetModuleHandleW(resource_module.c_str());
      ASSERT_NE(resources, nullptr);
      EXPECT_EQ(Text(resources, 2), deliverable.pattern);
      // Text 116 is expected as the same English text in every language's resource module.
      EXPECT_EQ(Text(resources, 116), u"Invalid color system or palette depth");
      // The plug-in and its resource module both carry the deliverable's translation value.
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
  // Keeps a variant with no entry in the table from passing without testing anything.
  EXPECT_GT(tested, 0);
}

}  // namespace
