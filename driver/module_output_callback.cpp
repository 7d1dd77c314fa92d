/*
 * Forwards the printer-output module's bytes to the device that drew the page, if any.
 */
#include "driver/raster.h"
#include "driver/raster_process_state.h"

int WINAPI module_output_callback(std::uint32_t, const unsigned char* bytes, int count) {
  if (g_page_drawn_device != nullptr) g_page_drawn_device->write_to_plotter_io(bytes, count);
  return 1;
}
