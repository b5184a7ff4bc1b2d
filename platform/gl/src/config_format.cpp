#include "config_format.h"

namespace tvgl {

bool ColourLayoutSupported(int red, int green, int blue, int alpha) {
    const bool eight = red == 8 && green == 8 && blue == 8 && (alpha == 0 || alpha == 8);
    const bool sixteen = red == 5 && green == 6 && blue == 5 && alpha == 0;
    const bool ten = red == 10 && green == 10 && blue == 10 && alpha == 2;
    return eight || sixteen || ten;
}

std::optional<PIXELFORMATDESCRIPTOR> DescribeConfig(const GlConfig& config, bool software) {
    const int accum = config.accumRed + config.accumGreen + config.accumBlue + config.accumAlpha;
    if (!config.rgba || config.samples > 0 || accum > 0 || config.stereo || config.auxBuffers > 0 ||
        !(config.drawsToWindow || config.drawsToPixmap) ||
        !ColourLayoutSupported(config.red, config.green, config.blue, config.alpha)) {
        return std::nullopt;
    }
    // Stencil comes only in the combined 24-bit depth, 8-bit stencil buffer.
    const bool depthSupported =
        config.depth == 0 || config.depth == 16 || config.depth == 24 || config.depth == 32;
    if (!depthSupported || (config.stencil != 0 && !(config.stencil == 8 && config.depth == 24))) {
        return std::nullopt;
    }
    PIXELFORMATDESCRIPTOR pfd;
    pfd.dwFlags = PFD_SUPPORT_OPENGL;
    if (config.drawsToWindow) {
        pfd.dwFlags |= PFD_DRAW_TO_WINDOW;
    }
    if (config.drawsToPixmap) {
        pfd.dwFlags |= PFD_DRAW_TO_BITMAP;
    }
    // The back buffer is the framebuffer, which keeps the frame after a swap.
    if (config.doubleBuffer) {
        pfd.dwFlags |= PFD_DOUBLEBUFFER | PFD_SWAP_COPY;
    }
    if (software) {
        pfd.dwFlags |= PFD_GENERIC_FORMAT;
    }
    pfd.iPixelType = PFD_TYPE_RGBA;
    // Channels as in a device-independent bitmap's pixel: blue lowest.
    pfd.cRedBits = static_cast<BYTE>(config.red);
    pfd.cGreenBits = static_cast<BYTE>(config.green);
    pfd.cBlueBits = static_cast<BYTE>(config.blue);
    pfd.cAlphaBits = static_cast<BYTE>(config.alpha);
    pfd.cBlueShift = 0;
    pfd.cGreenShift = static_cast<BYTE>(config.blue);
    pfd.cRedShift = static_cast<BYTE>(config.blue + config.green);
    pfd.cAlphaShift = config.alpha > 0 ? static_cast<BYTE>(config.red + config.green + config.blue) : 0;
    pfd.cColorBits = static_cast<BYTE>(config.red + config.green + config.blue);
    pfd.cDepthBits = static_cast<BYTE>(config.depth);
    pfd.cStencilBits = static_cast<BYTE>(config.stencil);
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

}  // namespace tvgl
