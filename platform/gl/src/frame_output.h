#pragma once
// A device's picture taken out of its context's framebuffer: shown in a
// window's client area or copied into a bitmap's pixels.

#include "device.h"

namespace tvgl {

// FALSE when no context has drawn for the device.
BOOL ShowPicture(HGLDC dc);
// GL has finished drawing a frame for dc (glFlush, glFinish, the context
// leaving): a bitmap gets its pixels, a single-buffered window shows them.
void FinishDrawing(HGLDC dc, HGLRC context);

// The picture's context made current for a moment, its framebuffer bound;
// RestoreCurrent puts the thread's current context back.
bool MakePictureCurrent(HGLRC context);
void RestoreCurrent(HGLRC borrowed);

}  // namespace tvgl
