#pragma once
// The attributes of one GL configuration of the window system, as its
// configuration list tells them.

namespace tvgl {

struct GlConfig {
    bool rgba = false;
    bool drawsToWindow = false;
    bool drawsToPixmap = false;
    bool doubleBuffer = false;
    bool stereo = false;
    int red = 0, green = 0, blue = 0, alpha = 0;
    int depth = 0, stencil = 0;
    int accumRed = 0, accumGreen = 0, accumBlue = 0, accumAlpha = 0;
    int samples = 0;
    int auxBuffers = 0;
};

}  // namespace tvgl
