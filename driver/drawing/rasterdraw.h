// The drawing actions the device installs in the host renderer's action
// table. Each takes the device first; the host calls it by action index.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_renderer_data.h"
#include "platform/host/graphics/ht_renderer_options.h"

class RASTER_Driver;
class HT_Rendition;
struct HT_Image_Source;
struct HT_Shared_Image;

void raster_plotter_fill_polytriangle(RASTER_Driver* device, HT_Rendition* rendition, int count,
                                      const HT_DCI_Point* points);
void raster_plotter_draw_dci_dot(RASTER_Driver* device, HT_Rendition* rendition,
                                 const HT_DCI_Point* point, const std::uint32_t* color);
void raster_plotter_draw_over400dpi_dci_dot(RASTER_Driver* device, HT_Rendition* rendition,
                                            const HT_DCI_Point* point, const std::uint32_t* color);
void raster_plotter_clear_drawing_buffer(RASTER_Driver* device);
void raster_plotter_draw_dci_image(RASTER_Driver* device, HT_Rendition* rendition,
                                   const HT_DCI_Point* point, const HT_Shared_Image* image);
void raster_plotter_draw_dci_image_float(RASTER_Driver* device, HT_Rendition* rendition,
                                         const HT_DCI_Float_Point* point,
                                         const HT_Shared_Image* image);
// The shared image whose top-left corner is the point: images of format 8 go
// to the strip drawer, the others to the host's standard image drawing.
void draw_shared_image(RASTER_Driver* device, HT_Rendition* rendition, const HT_DCI_Point* point,
                       const HT_Shared_Image* image);
void draw_shared_image_float(RASTER_Driver* device, HT_Rendition* rendition,
                             const HT_DCI_Float_Point* point, const HT_Shared_Image* image);
// The strip drawer: the image whose bottom-left corner is the point, fetched
// from its source strip by strip.
void raster_plotter_draw_dci_ism_image(RASTER_Driver* device, HT_Rendition* rendition,
                                       const HT_DCI_Point* point, HT_Image_Source* source);
void raster_plotter_draw_index8_image(RASTER_Driver* device, HT_Rendition* rendition,
                                      const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                      int row_bytes, const void* rows);
void raster_plotter_draw_rgb32_image(RASTER_Driver* device, HT_Rendition* rendition,
                                     const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                     int row_bytes, const void* rows);
void raster_plotter_draw_bitonal_image(RASTER_Driver* device, HT_Rendition* rendition,
                                       const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                       int row_bytes, const void* rows,
                                       const HT_Bitonal_Format* format);

// The abort test of the drawing actions: when the plot is cancelled, the page
// raster is released and the answer is true.
bool CancelledPage(RASTER_Driver* device);

// An action as the host's action table holds it.
template <class Function>
HT_Action_Function AsAction(Function* function) {
  return reinterpret_cast<HT_Action_Function>(function);
}

// The same, checked against the host's type of the action: the device's
// function takes the same arguments after the device.
template <class Action, class... Arguments>
HT_Action_Function AsAction(void (*function)(RASTER_Driver*, Arguments...)) {
  static_assert(std::is_same_v<Action, void (*)(void*, Arguments...)>,
                "the device's action does not take the host's arguments");
  return reinterpret_cast<HT_Action_Function>(function);
}
