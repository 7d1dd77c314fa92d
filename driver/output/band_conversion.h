// Page-raster rows as the printer-output module takes them: 4 bytes a pixel,
// red, green, blue and 0.
#pragma once

#include <cstdint>

#include "platform/host/imaging/img_row_reader.h"

// The bits of a raster pixel as the conversion reads it, from the table of
// colour-system properties (driver/device/color_system_properties.h).
int BandBitsPerPixel(int color_system);

// Reads the reader's next row and writes `pixel_count` band pixels to
// `destination` (pixel_count × 4 bytes):
// - 24: the raster's red, green, blue with pure black and pure white
//   exchanged back; with `grey_output`, a colour whose three values differ
//   becomes the grey (30 red + 59 green + 11 blue) / 100;
// - 8: the colour-table entry of the index;
// - 1: a set bit black, a clear bit white (bits most significant first);
// - any other value: nothing is written.
// Pixels beyond the row's end are written white. False, writing nothing,
// when the reader has no row left.
bool convert_band_row(Img::RowReader& reader, int bits_per_pixel, int grey_output, int pixel_count,
                      std::uint8_t* destination);

// (255, 255, 255) becomes (0, 0, 0) and (0, 0, 0) becomes (255, 255, 255);
// every other colour stays.
void swap_black_white(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue);
