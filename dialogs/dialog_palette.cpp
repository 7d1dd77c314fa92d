#include "dialogs/dialog_palette.h"

CPalette* g_dialog_palette = nullptr;
