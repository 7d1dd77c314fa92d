#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/copies_spool.h"

// The module hands over no device: the stream goes to the device that drew on
// the page, and nowhere when nothing was drawn; with copies to a port it is
// spooled as well.
int WINAPI module_output_callback(std::uint32_t, const unsigned char* bytes, int count) {
  if (g_page_drawn_device != nullptr) g_page_drawn_device->write_to_plotter_io(bytes, count);
  SpoolBytes(bytes, count);
  return 1;
}
