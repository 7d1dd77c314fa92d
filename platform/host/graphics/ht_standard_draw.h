// The host's standard drawing routines for devices: polygon and triangle
// fills and the bitonal images a device hands back. They draw through the
// device's own actions: each filled row goes to the device as spans, one
// call of the rectangle image action of its colour system per span (97 RGB,
// 101 palette index, 105 one bit), with a row of the span's pixels in the
// rendition's colour. So a device that draws rectangles of rows draws fills
// at the speed of row copies, never a call per pixel.
#pragma once

#include <vector>

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_renderer_data.h"
#include "platform/host/graphics/ht_renderer_options.h"
#include "platform/host/graphics/ht_rendition.h"

#pragma GCC visibility push(default)

// Fills the polygon of `count` points (device coordinates, y upwards) in the
// rendition's colour: every pixel whose point lies inside it or on its edge
// (even-odd rule), inside the window of the renderer's configured options
// (columns 0 .. width, rows 0 .. height). `flags`, `weight`, `wide` and
// `last` are the caller's hints for widening polygons thinner than a pixel;
// this host fills the polygon exactly and does not widen.
// While the renderer's fill queue is on, the fill is queued with a copy of
// the rendition and its points, and drawn when the queue is full or flushed;
// once the renderer's plot abort object finds the plot cancelled, the queue
// is flushed and the fill drawn at once, for the device to see the cancel.
void HD_Fill_2DI_Polygon(HT_Renderer_Data* renderer, const HT_Rendition* rendition, int count,
                         const HT_DCI_Point* points, int flags, int weight, bool wide, bool last);

// Draws the renderer's queued fills, band by band, each pixel's in the order
// they were called: the pixels are those each fill would have drawn when it
// was called. Whoever draws anything else through the device while fills
// are queued flushes first; the image routines here do so themselves. The
// renderer's plot abort object is asked before each fill of each band: once
// it finds the plot cancelled, the fills not yet drawn are dropped.
void HD_Flush_Fills(HT_Renderer_Data* renderer);

// Fills the strip of `count` - 2 triangles (points k, k + 1, k + 2) as
// HD_Fill_2DI_Polygon does, queued as it queues, cutting each span to the
// pixels that the rendition's clip region holds.
void HD_Standard_Draw_DCI_Polytriangle(HT_Renderer_Data* renderer, const HT_Rendition* rendition,
                                       int count, const HT_DCI_Point* points);

// 1-bit rows in another layout than the renderer's bitonal format: turned
// into the renderer's layout and handed to the device's bitonal image
// action. Rows of a layout this host does not know are not drawn.
void HD_Standard_Draw_DCI_Bitonal_Image(HT_Renderer_Data* renderer, HT_Rendition* rendition,
                                        const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                        int row_bytes, const void* rows,
                                        const HT_Bitonal_Format* format);

// Draws an image of format 4 whose top-left corner is `point`: its pixels,
// fetched from its source as 32-bit strips (red, green, blue, alpha), turned
// into the device's pixel format (palette: the nearest entry of the
// renderer's palette; 1 bit: dark pixels are black) and handed to the
// device's rectangle image action row by row, inside the renderer's window.
// Pixels without alpha, and pixels outside the rendition's clip region, are
// not drawn. Other formats are not drawn. Only the rows and columns that can
// reach the window and the clip region are fetched, and the renderer's plot
// abort object is asked before every strip: a cancelled plot fetches no more.
void HD_Standard_Draw_DCI_Image(HT_Renderer_Data* renderer, HT_Rendition* rendition,
                                const HT_DCI_Point* point, const HT_Shared_Image* image);

// Test hook: each HD_Fill_2DI_Polygon call is recorded into `calls` while it
// is set; null stops the recording.
struct HT_Fill_Call {
  std::vector<HT_DCI_Point> points;
  int flags = 0;
  int weight = 0;
  bool wide = false;
  bool last = false;
};
void HT_Record_Fills(std::vector<HT_Fill_Call>* calls);

#pragma GCC visibility pop
