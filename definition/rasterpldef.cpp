/*
 * Builds the plug-in's plotter definition on top of the host's standard definition. The
 * constructor installs a class factory in m_cf and then fills four parts in a fixed order: meta
 * capabilities, plotter capabilities, configuration and shoebox. Each later step makes its objects
 * through m_cf. initMetaCaps collects the driver's path, version-info locale and OS version, then
 * reads the family and model texts from the first node of the DRC file found beside the driver.
 * The remaining overrides serve the host: a custom settings dialog, the help topic and a bitonal
 * true-colour palette.
 */
#include "definition/rasterpldef.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "common/build_identity.h"
#include "common/error_reporting.h"
#include "common/host_buffer.h"
#include "definition/definition_parts.h"
#include "definition/raster_plotter_class_factory.h"
#include "definition/rasterplcaps.h"
#include "dialogs/dlg_custom_settings.h"
#include "platform/host/capsloader/pm_drc_caps_loader.h"
#include "platform/host/configfile/pm_object.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/mfc/mfc_module_state.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_resources.h"
#include "platform/windows/win_system.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"

namespace {

// This is the name given to every failure of initMetaCaps, both through FailMeta and in the trace
// of a rethrown load error.
constexpr const WCHAR* kInitMetaCaps = u"HT_RASTER_Plotter_Definition::initMetaCaps";
constexpr int kTextBufferSize = 4096;
constexpr UINT kTextMakerPattern = 2;  // " - by %s", %s the maker's name
// This bounds the doubling loop of getDriverPathName: buffers of 64, 128 and so on up to 32768
// characters, which is ten tries.
constexpr DWORD kLongestModulePath = 32768;

// Hosts of interface 10 and the first version of interface 11 know the
// driver as 1.01.
constexpr const WCHAR* kDriverVersion =
    kHostInterface == 10 || (kHostInterface == 11 && kHostInterfaceVersion == 1) ? u"1.01"
                                                                                 : u"1.00";

// This never returns, so each check in initMetaCaps that calls it can rely on the code after it
// never running with the bad value.
[[noreturn]] void FailMeta(int message_id, const WCHAR* what) {
  RaiseError(message_id, kInitMetaCaps, what, kRasterPlDefSource);
}

// A property of the DRC file as text. Mends: a property that is absent (size 0
// or less) or cannot be read is refused as "descriptor" instead of being read
// into a buffer that does not fit it.
HT_String ReadProperty(const PM_Object& file, const HT_String& key) {
  const int size = file.getPropertySize(key.c_str(), -1);
  if (size <= 0) FailMeta(kMessageDriverInitialization, u"descriptor");
  // The size is in bytes; halving it gives WCHARs. For example, 20 bytes give 10 characters and a
  // buffer of 11, whose last slot is set to 0 so the text ends even when the stored value has no
  // terminator.
  const std::size_t characters = static_cast<std::size_t>(size) / 2;
  const Host_Buffer<WCHAR> buffer = AllocateHostBuffer<WCHAR>(characters + 1);
  if (!buffer) FailMeta(kMessageDriverInitialization, u"descriptor");
  buffer[characters] = 0;
  // At most `size` bytes are copied. The buffer always holds at least that many: 21 bytes give 10
  // characters, and 11 WCHARs make 22 bytes.
  if (!file.GetProperty(key.c_str(), buffer.get(), size, -1)) {
    FailMeta(kMessageDriverInitialization, u"descriptor");
  }
  return HT_String(buffer.get());
}

}  // namespace

HT_RASTER_Plotter_Definition::HT_RASTER_Plotter_Definition(
    HT_Smart_Pointer<HT_Error_Handler> handler)
    : HT_Std_Plotter_Definition(handler) {
  // m_cf must hold the factory before the init steps run, because initMetaCaps, initPlotterConfig
  // and initShoebox all create their objects through it.
  HT_RASTER_Plotter_Class_Factory* factory = new HT_RASTER_Plotter_Class_Factory();
  m_cf.release();
  if (factory == nullptr) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"m_cf");
  m_cf.reset(factory);
  // The order matters: initMetaCaps fills the driver path, locale and DRC data that the host reads
  // as the definition's identity, and it is the step most likely to raise.
  initMetaCaps();
  initPlotterCaps();
  initPlotterConfig();
  initShoebox();
  handler.release();
}

HT_RASTER_Plotter_Definition::~HT_RASTER_Plotter_Definition() = default;

void HT_RASTER_Plotter_Definition::initMetaCaps() {
  // Whatever is made here is released on every way out.
  std::unique_ptr<HT_Meta_Capabilities> meta(m_cf->HD_Create_Meta_Capabilities());
  const std::unique_ptr<HT_Model> model(m_cf->HD_Create_Model());
  const std::unique_ptr<HT_Family> family(m_cf->HD_Create_Family());
  // A single check covers all three objects, so a failure is reported under one combined label.
  if (!meta || !model || !family) FailMeta(kMessageMemoryAllocation, u"pmeta_pmodel_pfamily");

  meta->set_driver_version(kDriverVersion);
  meta->set_driver_flags(0);

  HT_String path;
  // An empty path counts as a failure just like a failed lookup.
  if (!getDriverPathName(path) || path.empty()) {
    FailMeta(kMessageDriverInitialization, u"driverPathName");
  }
  meta->set_driver_path_name(path);

  const HT_String pattern = LoadResourceText(kTextMakerPattern);
  WCHAR maker_line[kTextBufferSize];
  // If formatting fails, the maker line is left empty rather than holding partial text.
  if (swprintf_s(maker_line, kTextBufferSize, pattern.c_str(), u"TALVO") < 0) maker_line[0] = 0;
  meta->set_maker_line(maker_line);

  family->set_family_id(0);
  // The model starts from neutral values: values 0 and 1 at zero, and every text slot empty.
  model->set_value(0, 0);
  model->set_value(1, 0);
  for (int slot = 0; slot < HT_Model::kTextCount; ++slot) model->set_text(slot, u"");

  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExW(&version);
  WCHAR os_text[64];
  // The text is platform, major and minor version joined by commas; platform 2 with version 6.2
  // gives "2,6,2".
  swprintf_s(os_text, 64, u"%d,%d,%d", static_cast<int>(version.dwPlatformId),
             static_cast<int>(version.dwMajorVersion), static_cast<int>(version.dwMinorVersion));
  model->set_os_version(os_text);

  HT_String locale;
  // The locale comes from the version resource of the driver file at `path`, not from the system.
  if (!getDriverLocale(path.c_str(), locale))
    FailMeta(kMessageDriverInitialization, u"driverlocale");
  model->set_locale(locale);
  model->set_value(2, 1);
  model->set_value(3, 0);
  for (const int feature : {3, 4, 7, 8}) model->add_feature(5, feature);

  const HT_String drc_path = PM_DRC_Caps_Loader::drc_path_of(path);
  // The file is opened only to test that it exists, so that a missing DRC file fails as "DRC File"
  // before the heavier load.
  std::FILE* probe = _wfopen(drc_path.c_str(), u"r");
  if (probe == nullptr) FailMeta(kMessageDriverInitialization, u"DRC File");
  std::fclose(probe);

  PM_Object file(get_error_handler());
  try {
    file.load(drc_path.c_str(), PM_FILE_CAPABILITIES, u"\\");
  } catch (HT_Exception* error) {
    error->add_trace(kInitMetaCaps);
    throw;
  }

  // Only the first entry under the directory is used.
  const std::unique_ptr<PM_Iterator> iterator(file.newIterator(u"\\DPIA_directory", 1));
  if (!iterator) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"pIter");
  HT_String node_name;
  int node_type = 0;
  // The first entry must be a node; a property in that place, or an empty directory, is refused.
  if (!iterator->nextNode(node_name, node_type) || node_type == PM_PROPERTY) {
    FailMeta(kMessageDriverInitialization, u"node_name");
  }

  // For a node named N, the two keys become "\DPIA_directory\N\descriptor" and
  // "\DPIA_directory\N\info".
  HT_String node_key(u"\\DPIA_directory\\");
  node_key += node_name.str();
  HT_String descriptor_key = node_key;
  descriptor_key += u"\\descriptor";
  HT_String info_key = node_key;
  info_key += u"\\info";
  const HT_String descriptor = ReadProperty(file, descriptor_key);
  const HT_String info = ReadProperty(file, info_key);

  HT_String family_descriptor, model_descriptor, family_info, model_info;
  // Each property holds a compound text that splits into a family part and a model part; if either
  // split fails, the whole read is refused as "descriptor".
  if (!extract_compound_str_ex(descriptor.c_str(), family_descriptor, model_descriptor) ||
      !extract_compound_str_ex(info.c_str(), family_info, model_info)) {
    FailMeta(kMessageDriverInitialization, u"descriptor");
  }
  family->set_descriptor(family_descriptor);
  model->set_descriptor(model_descriptor);
  family->set_info(family_info);
  model->set_info(model_info);

  meta->set_family(family.get());
  meta->set_model(model.get());
  // Ownership of the meta capabilities passes to the base, and family and model are reached
  // through it.
  set_meta_capabilities(meta.release());
}

void HT_RASTER_Plotter_Definition::initPlotterCaps() {
  set_plotter_capabilities(new HT_RASTER_Plotter_Capabilities());
}

void HT_RASTER_Plotter_Definition::initPlotterConfig() {
  if (!m_cf) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"pCF");
  // The configuration is created with three empty strings.
  HT_Plotter_Configuration* configuration = m_cf->HD_Create_Plotter_Configuration(u"", u"", u"");
  if (configuration == nullptr) {
    RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"plotter_config");
  }
  set_plotter_configuration(configuration);
}

// Mend: a shoebox that cannot be made is refused instead of being used.
void HT_RASTER_Plotter_Definition::initShoebox() {
  const std::unique_ptr<HT_CAD_Shoebox> cad(m_cf->HD_Create_CAD_Shoebox());
  const std::unique_ptr<HT_Shoebox> shoebox(m_cf->HD_Create_Shoebox());
  if (!cad || !shoebox) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"shoebox");
  // The CAD shoebox gets a fixed folder before it is attached to the shoebox that the base
  // receives.
  cad->set_folder(u"c:\\");
  shoebox->attach(cad.get());
  set_shoebox(shoebox.get());
}

bool HT_RASTER_Plotter_Definition::getDriverPathName(HT_String& path) {
  path = HT_String();
  // MFC's module state gives the plug-in's own module handle, so the path found is the plug-in's,
  // not the host program's.
  const HMODULE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
  if (module == nullptr)
    RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"procmodule");
  for (DWORD size = 64; size <= kLongestModulePath; size *= 2) {
    const Host_Buffer<WCHAR> buffer = AllocateHostBuffer<WCHAR>(size);
    if (!buffer) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlDefSource, u"buffer");
    const DWORD answer = GetModuleFileNameW(module, buffer.get(), size);
    if (answer == 0) return false;
    // When the buffer is too small, GetModuleFileNameW returns the buffer size. Requiring one
    // spare slot handles that case: at size 64, a 62-character path gives 62 and is kept, while a
    // 63-character path gives 63, fails 64 < 64, and is retried at 128.
    if (answer + 1 < size) {
      path = HT_String(buffer.get());
      return true;
    }
  }
  // If no buffer up to 32768 characters fits, there is no path.
  return false;
}

bool HT_RASTER_Plotter_Definition::getDriverLocale(const WCHAR* path, HT_String& locale) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &handle);
  // A size of 0 means the file has no version resource.
  if (size == 0) return false;
  const Host_Buffer<std::uint8_t> data = AllocateHostBuffer<std::uint8_t>(size);
  if (!data || !GetFileVersionInfoW(path, handle, size, data.get())) return false;
  LPVOID translations = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.get(), u"\\VarFileInfo\\Translation", &translations, &length)) {
    return false;
  }
  const auto* entries = static_cast<const DWORD*>(translations);
  // Each translation entry is one DWORD, printed in hex with commas between entries. The single
  // entry 0x04B00409 gives "4B00409", with no leading zero. The text is appended to whatever
  // `locale` already holds.
  for (UINT i = 0; i < length / sizeof(DWORD); ++i) {
    WCHAR text[16];
    swprintf_s(text, 16, i == 0 ? u"%X" : u",%X", entries[i]);
    locale += text;
  }
  return true;
}

bool HT_RASTER_Plotter_Definition::Custom_Config_UI_Available() {
  return true;
}

bool HT_RASTER_Plotter_Definition::CustomConfigure(HWND parent) {
  // Switching module state makes the dialog's resources load from the plug-in instead of the host.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CWnd window;
  // A window the framework knows already is the parent as it stands.
  CWnd* parent_window = parent == nullptr       ? nullptr
                        : window.Attach(parent) ? &window
                                                : CWnd::FromHandle(parent);
  // The dialog needs the definition as a smart pointer; the wrapper is released after the dialog
  // is gone.
  HT_Smart_Pointer<HT_Plotter_Definition> self(this);
  INT_PTR result = IDCANCEL;
  {
    CDlgCustomSettings dialog(self, parent_window);
    result = dialog.DoModal();
  }
  self.release();
  // The host's window handle is detached so that the local CWnd no longer holds it when the CWnd
  // is destroyed.
  window.Detach();
  return result == IDOK;
}

bool HT_RASTER_Plotter_Definition::get_driver_hints_helpfile(HT_String& help_file,
                                                             HT_String& topic) {
  // The help file comes from the build identity, and the topic is always the same page.
  help_file = kBuildIdentity.help_file;
  topic = u"html/menu01";
  return true;
}

bool HT_RASTER_Plotter_Definition::get_true_device_colors(
    HT_Smart_Pointer<HT_Palette> palette) const {
  bool filled = false;
  const auto entry = SelectedEntry(this);
  // Only a bitonal colour system of the selected entry gets a true colour: entry 0 becomes black
  // with a fourth component of 255. Every other case leaves the palette untouched and answers
  // false.
  if (palette && entry && entry->get_color_system() == HT_COLOR_SYSTEM_BITONAL) {
    palette->set_entry(0, HT_RGBA::FromRGB(0, 0, 0, 255));
    filled = true;
  }
  palette.release();
  return filled;
}
