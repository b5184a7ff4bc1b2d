#pragma once
// The run's GL system, started at the first question about pixel formats or
// contexts: the display probed, a failing context retried once on Mesa's
// software rasteriser (the user told when that helps), and the pixel
// formats listed once, so their numbers stay the same for the whole run.

#include <string>
#include <vector>

#include "gl_config.h"
#include "platform/gl/wgl.h"

namespace tvgl {

struct GlSystem {
    std::vector<PIXELFORMATDESCRIPTOR> formats;  // format n is formats[n - 1]
    std::string renderer;                        // empty when no context can be made
    bool fellBack = false;                       // switched to the software rasteriser
};

const GlSystem& TheGlSystem();

// The renderer's name tells a software rasteriser (Mesa's llvmpipe, softpipe, swrast).
bool IsSoftwareRenderer(const std::string& renderer);

// The formats of a configuration list, each described once, in list order.
std::vector<PIXELFORMATDESCRIPTOR> FormatsOf(const std::vector<GlConfig>& configs, bool software);

}  // namespace tvgl
