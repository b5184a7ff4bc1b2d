#pragma once
// The pixel format a request is closest to, as the Windows binding picks it:
// the drawing flags asked for are required, the pixel type must match, then
// the buffer mode, stencil, depth, colour, alpha and accumulation bits are
// matched in that order of weight; among equals the lowest number wins.

#include <vector>

#include "platform/gl/wgl.h"

namespace tvgl {

// 0 when no format has the required flags and pixel type; else 1-based.
int ClosestPixelFormat(const std::vector<PIXELFORMATDESCRIPTOR>& formats,
                       const PIXELFORMATDESCRIPTOR& wanted);

}  // namespace tvgl
