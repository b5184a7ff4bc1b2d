#pragma once
// Dialog units to pixels: a horizontal unit is a quarter of the dialog base
// width, a vertical unit an eighth of the base height, as dialogs are laid out.

int cadDialogUnitsX(int units);
int cadDialogUnitsY(int units);
