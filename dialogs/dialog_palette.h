// The palette in which the colour swatches and the colour picker are drawn:
// made at the first opening of the Custom Properties dialog on a palette
// display and kept for the life of the process; null until then.
#pragma once

class CPalette;

extern CPalette* g_dialog_palette;
