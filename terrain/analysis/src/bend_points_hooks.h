#pragma once
// The CAD window's picking hooks of the long sections' bend points.

#include "cad/window/cad_window.h"

void terrainFastLongHook(CCadWindow* cad, short code, double x, double y);
void terrainStringLongHook(CCadWindow* cad, short code, double x, double y);
