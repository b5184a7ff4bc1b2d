#pragma once
// The 3D view command's steps: the view file built surface by surface from
// the line model, and the 3D view dialog run on it.

#include <cstdio>
#include <functional>
#include <string>

// The project's view file, "<project>.3dv" in the project folder.
std::string terrain3DViewFileName();

// Writes the view file from the module's surfaces (the base one, then the
// working one when the dual flag is set) and [3DView] DualSurface; false,
// with no view file left, when a pass failed or was cancelled.
bool terrain3DViewBuild();
// What the window side does with a polygon of the pass that did not close,
// on the line from a to b, the user having said not to go on.
using View3DRefused = std::function<void(unsigned a, unsigned b, unsigned status)>;
// One surface pass (ordinal 1 the base surface, 2 the working one) into the
// open view file: every polygon of the surface's line model in the terrain
// view traced once, its triangles shown in their slope colours and written;
// the extents of everything written so far into [3DView] Parameters.
bool terrain3DViewAddSurface(unsigned short surface, int ordinal, std::FILE* file, const View3DRefused& refused);

// Runs the 3D view dialog on the view file.
void terrain3DViewShow(int dualSurface);
// Runs show; should anything be thrown out of it, the user is told the
// OpenGL driver is at fault and the view is set to software rendering.
void terrain3DViewGuard(const std::function<void()>& show);
