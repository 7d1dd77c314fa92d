/*
 * Builds and tears down the raster device, gives the host its option blocks, sends bytes to the
 * plotter output and checks for a cancelled plot. The constructor fixes the renderer options and
 * installs the device's drawing actions. set_error_handler has to run before any write, because it
 * is what makes the plotter output. After the first short write, the device drops all further
 * output for good, so the failure is reported only once.
 */
#include "driver/device/raster.h"

#include <climits>
#include <memory>

#include "common/build_identity.h"
#include "common/error_reporting.h"
#include "common/module_folder.h"
#include "definition/rasterpldef.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/windows/win_text.h"

// The first version of interface 10 builds against a device base without
// the transparency operations; every other build has them.
static_assert(HT_DEVICE_TRANSPARENCY == !(kHostInterface == 10 && kHostInterfaceVersion == 1),
              "the device base of this build has the wrong transparency operations");

// The window is 32767 by 32767 pixels with its origin at 0, 0, and buffers are 8 bits deep.
RASTER_Driver::RASTER_Driver() {
  renderer_options_.set_buffer_depth(8);
  renderer_options_.set_pixel_aspect(1.0f);
  renderer_options_.set_window_origin(HT_Int_XY{0, 0});
  renderer_options_.set_window_size(HT_Int_XY{32767, 32767});
  set_standard_actions(false);
  install_action(HT_ACTION_FILL_POLYTRIANGLE, this,
                 AsAction<HT_Fill_Polytriangle_Action>(raster_plotter_fill_polytriangle));
  install_action(HT_ACTION_DRAW_DCI_DOT, this,
                 AsAction<HT_Draw_DCI_Dot_Action>(raster_plotter_draw_dci_dot));
  install_action(HT_ACTION_DRAW_DCI_IMAGE_FLOAT, this,
                 AsAction<HT_Draw_DCI_Image_Float_Action>(raster_plotter_draw_dci_image_float));
  install_action(HT_ACTION_DRAW_DCI_IMAGE, this,
                 AsAction<HT_Draw_DCI_Image_Action>(raster_plotter_draw_dci_image));
  install_action(HT_ACTION_CLEAR_DRAWING_BUFFER, this,
                 AsAction<HT_Clear_Drawing_Buffer_Action>(raster_plotter_clear_drawing_buffer));
}

// The private plotter definition belongs to the device and is deleted here, before the page raster
// is released.
RASTER_Driver::~RASTER_Driver() {
  delete m_plotter_definition;
  m_plotter_definition = nullptr;
  m_raster.release_image();
  // The memory kept for the next page's raster is no use after the plot.
  Img::Image::releaseSpareMemory();
}

int RASTER_Driver::get_default_zero() {
  return 0;
}

HT_Renderer_Options& RASTER_Driver::current_renderer_options() {
  return renderer_options_;
}

const HT_Renderer_Options& RASTER_Driver::current_renderer_options() const {
  return renderer_options_;
}

HT_Device_Options* RASTER_Driver::current_options() {
  return &device_options_;
}

void RASTER_Driver::update(void*) {}

void RASTER_Driver::empty_notification() {}

// The factory only makes the plotter output and is deleted on return; the output is made with the
// handler just stored.
void RASTER_Driver::set_error_handler(HT_Smart_Pointer<HT_Error_Handler> handler) {
  m_error_handler = handler;
  const std::unique_ptr<HT_Std_Plotter_Class_Factory> factory(new HT_Std_Plotter_Class_Factory());
  if (!factory) RaiseErrorInFile(kMessageMemoryAllocation, kRasterSource, u"pCF");
  m_plotter_io.reset(factory->HD_Create_Plotter_IO(m_error_handler));
  if (!m_plotter_io) RaiseErrorInFile(kMessageMemoryAllocation, kRasterSource, u"m_plotter_io");
  handler.release();
}

HT_Plotter_Definition* RASTER_Driver::get_plotter_definition() {
  HT_Plotter_Definition* definition = new HT_RASTER_Plotter_Definition(m_error_handler);
  if (definition == nullptr) {
    RaiseError(kMessageUnexpectedNull, u"RASTER_Driver::get_plotter_definition", u"raster",
               kRasterSource);
  }
  return definition;
}

// Without an abort object, the plot never counts as cancelled.
int RASTER_Driver::query_abort() {
  return m_abort_object != nullptr && m_abort_object->check(HT_ABORT_QUERY) != 0 ? 1 : 0;
}

// Only y changes. For example, with m_height 1000, y 10 gives row 990, while y INT_MIN gives 1000
// + 2147483648, which saturates to INT_MAX.
void RASTER_Driver::to_buffer_coords(int&, int& y) const {
  // In 64 bits: a point far off the page stays far off it instead of
  // wrapping onto it.
  const long long row = static_cast<long long>(m_height) - y;
  y = row > INT_MAX ? INT_MAX : row < INT_MIN ? INT_MIN : static_cast<int>(row);
}

void RASTER_Driver::mark_page_drawn(RASTER_Driver* device) {
  g_page_drawn_device = device;
}

// A short write sends a cancel to the abort object, if there is one, and sets m_output_failed.
// Every later call then returns 0 at once, without writing.
int RASTER_Driver::write_to_plotter_io(const void* bytes, int count) {
  if (m_output_failed) return 0;
  // Mend: no plotter output is an error of its own, not a crash.
  if (!m_plotter_io) {
    RaiseError(kMessageUnexpectedNull, u"RASTER_Driver::write_to_plotter_io", u"m_plotter_io",
               kRasterSource);
  }
  if (m_plotter_io->write(bytes, count) == count) return 0;
  if (m_abort_object != nullptr) m_abort_object->check(HT_ABORT_CANCEL);
  m_output_failed = true;
  return 1;
}

// For example, a program path of C:\Prog\host.exe gives C:\Prog\drv\. The result is false when the
// folder and "drv\" do not fit in `size`.
bool DriverModuleFolderOf(const WCHAR* program_path, WCHAR* folder, std::size_t size) {
  return PathFolder(program_path, folder, size) && wcscat_s(folder, size, u"drv\\") == 0;
}

// The host takes the new device from here; its destructor frees the definition and the raster.
HT_Plotter_Device_Data* HD_Create_Plotter_Device() {
  return new RASTER_Driver();
}
