// A started plug-in, a host plotter definition built as the host builds it
// (class factory, DRC file, a selected resolution and colour entry), and a
// device to hand it to.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "definition/raster_plotter_class_factory.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_text.h"
#include "tests/definition/definition_fixture.h"

namespace testing_support {

class DeviceTest : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    if (HasFatalFailure()) return;
    NewHostAndDevice();
  }

  // A host definition as SetUp makes it and a new device, for each case of a
  // table.
  void NewHostAndDevice() {
    device.reset();
    host.reset(factory.HD_Create_Plotter_Definition(handler));
    const std::unique_ptr<HT_Caps_Loader> loader(factory.HD_Create_Caps_Loader(handler));
    ASSERT_TRUE(loader->Load(host, HT_Caps_Loader::REPLACE_ALL));
    SelectEntry(0);  // 360 dpi, 256 colours, whatever the build's language calls it
    device.reset(static_cast<RASTER_Driver*>(HD_Create_Plotter_Device()));
    ASSERT_TRUE(device);
  }

  void TearDown() override {
    device.reset();
    host.reset();
  }

  // Selects the host's resolution and colour entry of that name.
  void Select(const char16_t* name) {
    const int index =
        host->get_plotter_capabilities()->get_res_color_mem_capabilities()->find(name);
    ASSERT_GE(index, 0);
    SelectEntry(index);
  }

  void SelectEntry(int index) {
    const auto entries = host->get_plotter_capabilities()->get_res_color_mem_capabilities();
    host->get_plotter_configuration()->get_res_color_mem_configuration()->select(
        index, entries->get_entry(index).get());
  }

  void SetLong(const char16_t* name, long value) {
    const HT_Long_Custom_Data data(value);
    const HT_Custom_Config_Item item(name, &data);
    host->get_plotter_configuration()->get_custom_configuration()->add(&item);
  }

  void SetBoolean(const char16_t* name, int value) {
    const HT_Boolean_Custom_Data data(value);
    const HT_Custom_Config_Item item(name, &data);
    host->get_plotter_configuration()->get_custom_configuration()->add(&item);
  }

  // The configured media, paper source and printable area.
  void SetMedia(const char16_t* name, const char16_t* source, const HT_Printable_Area& area) {
    const auto media = host->get_plotter_configuration()->get_media_configuration();
    media->set_media_name(name);
    media->set_source_name(source);
    media->set_printable_area(area);
  }

  void ClearItems() {
    const HT_Custom_Configurations none;
    host->get_plotter_configuration()->set_custom_configuration(&none);
  }

  // Hands the device the error handler and the host's definition.
  void Configure() {
    device->set_error_handler(handler);
    device->set_plotter_definition(host.get());
  }

  // Configures the device for a small page (1 x 1 mm of A4 roll paper at the
  // resolution of `entry`), establishes it and starts a page.
  void StartPage(const char16_t* entry, const HT_Printable_Area& area = {0, 1, 0, 1}) {
    Select(entry);
    SetMedia(u"A4_Roll_Paper_Portrait", u"P0", area);
    Configure();
    ASSERT_EQ(device->establish_all(), 0);
    HT_Document_Info info{u"page", 1};
    device->begin_picture(&info);
  }

  HT_RASTER_Plotter_Class_Factory factory;
  HT_Smart_Pointer<HT_Plotter_Definition> host;
  std::unique_ptr<RASTER_Driver> device;
};

// A device whose tests start pages: the page raster at hand, and the
// page-drawn marker cleared after each test.
class PageTest : public DeviceTest {
 protected:
  void TearDown() override {
    g_page_drawn_device = nullptr;
    DeviceTest::TearDown();
  }

  int W() const { return device->m_width; }
  int H() const { return device->m_height; }
  const Img::ImageContext& Raster() const { return *device->m_raster.image_context(); }
};

// A plotter output that takes at most `capacity` bytes a write.
class ShortOutput : public HT_Plotter_IO {
 public:
  explicit ShortOutput(int capacity) : HT_Plotter_IO(nullptr), capacity_(capacity) {}
  int write(const void*, int count) override {
    ++writes;
    return count < capacity_ ? count : capacity_;
  }
  int writes = 0;

 private:
  int capacity_;
};

// A plotter output that keeps what it takes: at most `capacity` bytes a
// write. It starts when `starts` says so, with no file behind it, and ends
// cleanly while `ends` says so.
class KeptOutput : public HT_Plotter_IO {
 public:
  explicit KeptOutput(bool starts = true) : HT_Plotter_IO(nullptr), starts_(starts) {}
  bool start() override {
    ++started;
    return starts_;
  }
  int write(const void* bytes, int count) override {
    const int taken = std::min(count, capacity);
    kept.append(static_cast<const char*>(bytes), static_cast<std::size_t>(taken));
    return taken;
  }
  bool end() override {
    ++ended;
    return ends;
  }
  std::string kept;
  bool ends = true;
  int capacity = 1 << 30;
  int started = 0;
  int ended = 0;

 private:
  bool starts_;
};

// Makes the device load its printer-output module from `folder`.
inline void UseModuleFolder(const std::string& folder) {
  const std::u16string windows = winpath::FromUnix(folder) + u"\\";
  wcscpy_s(g_driver_module_folder, kDriverModuleFolderSize, windows.c_str());
}

// The printer-output module and its companions as the build installs them.
inline const std::string kInstalledModuleFolder = TALVO_BUILD_DIR "/bin/drv";

// An abort object that records what it is asked.
class RecordingAbort : public HT_Abort {
 public:
  int check(int request) override {
    requests.push_back(request);
    return request == HT_ABORT_CANCEL ? 0 : cancelled;
  }
  std::vector<int> requests;
  int cancelled = 0;
};

// The place the plug-in gives a source file in this build.
inline std::u16string FileWhere(const char16_t* file) {
  return (kHostInterface == 10 ? std::u16string(u".\\") : std::u16string()) + file;
}

}  // namespace testing_support
