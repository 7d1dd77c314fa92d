// The palette in which the colour swatches and the colour picker are drawn:
// made at the first opening of the Custom Properties dialog on a palette
// display and kept for the life of the process; null until then.
#pragma once

class CPalette;

extern CPalette* g_dialog_palette;

// Makes the dialog palette when the display works with a palette and none
// exists yet: the display's static colours at 0 to 9 and 246 to 255, a
// colour cube of 6 x 6 x 6 levels at 10 to 225 and a grey ramp of 20 levels
// at 226 to 245. An existing palette is kept, even when the display changed
// since it was made.
void BuildDialogPalette();
