#pragma once
// Dialog units to pixels: a horizontal unit is a quarter of the dialog base
// width, a vertical unit an eighth of the base height, as dialogs are laid out.

#include "cad/base/cad_export.h"

CAD_EXPORT int cadDialogUnitsX(int units);
CAD_EXPORT int cadDialogUnitsY(int units);
