#pragma once
// A GL configuration of the window system described as a pixel format: the
// attributes the layer can give through its framebuffers, or nothing for a
// configuration it cannot (colour index, multisampling, accumulation,
// stereo or auxiliary buffers, or no drawable a device context stands for).

#include <optional>

#include "gl_config.h"
#include "platform/gl/wgl.h"

namespace tvgl {

// software: the configurations are drawn by a software rasteriser.
std::optional<PIXELFORMATDESCRIPTOR> DescribeConfig(const GlConfig& config, bool software);

// The colour channels a framebuffer can be made of.
bool ColourLayoutSupported(int red, int green, int blue, int alpha);

}  // namespace tvgl
