/*
 * Entry points the raster plotter calls for triangles, dots, images and buffer clears. Each takes
 * the device and ignores every other argument, so the one effect of any of them is the device's
 * mark_page_drawn call, with the device passed to itself.
 */
#include "driver/rasterdraw.h"

#include "driver/raster.h"

// Every action first counts its page as drawn. Drawing into the page raster
// comes with the page raster; until then an action does no more than that.

void raster_plotter_fill_polytriangle(RASTER_Driver* device, HT_Rendition*, int,
                                      const HT_DCI_Point*) {
  device->mark_page_drawn(device);
}

void raster_plotter_draw_dci_dot(RASTER_Driver* device, HT_Rendition*, const HT_DCI_Point*,
                                 const std::uint32_t*) {
  device->mark_page_drawn(device);
}

// Same effect as the ordinary dot call; the high-resolution variant is not told apart here.
void raster_plotter_draw_over400dpi_dci_dot(RASTER_Driver* device, HT_Rendition*,
                                            const HT_DCI_Point*, const std::uint32_t*) {
  device->mark_page_drawn(device);
}

// Clearing counts as drawing too, so a page whose buffer is only cleared is still marked drawn.
void raster_plotter_clear_drawing_buffer(RASTER_Driver* device) {
  device->mark_page_drawn(device);
}

void raster_plotter_draw_dci_image(RASTER_Driver* device, HT_Rendition*, const HT_DCI_Point*,
                                   const HT_Shared_Image*) {
  device->mark_page_drawn(device);
}

// Float coordinates are ignored just like integer ones.
void raster_plotter_draw_dci_image_float(RASTER_Driver* device, HT_Rendition*,
                                         const HT_DCI_Float_Point*, const HT_Shared_Image*) {
  device->mark_page_drawn(device);
}

void raster_plotter_draw_index8_image(RASTER_Driver* device, HT_Rendition*, const HT_DCI_Point*,
                                      const HT_DCI_Point*, int, const void*) {
  device->mark_page_drawn(device);
}

void raster_plotter_draw_rgb32_image(RASTER_Driver* device, HT_Rendition*, const HT_DCI_Point*,
                                     const HT_DCI_Point*, int, const void*) {
  device->mark_page_drawn(device);
}

// The bitonal format argument goes unused as well.
void raster_plotter_draw_bitonal_image(RASTER_Driver* device, HT_Rendition*, const HT_DCI_Point*,
                                       const HT_DCI_Point*, int, const void*,
                                       const HT_Bitonal_Format*) {
  device->mark_page_drawn(device);
}
