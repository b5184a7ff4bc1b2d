#pragma once
// Closing up a dialog round rows it leaves out: the controls below them come
// up and the dialog's bottom with them.

#include <span>

class CWnd;

// Moves each control up by rise (down where rise is negative) and takes as
// much off the dialog's height.
void terrainRaiseControls(CWnd& dialog, std::span<const int> ids, int rise);
