// The formats listed against the display's own GLX configuration list, read
// here apart from the layer: each format is a configuration, and each
// configuration the layer can give is a format.

#include <GL/glx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl/wgl.h"

namespace {

// The traits compared between the two lists. The defaulted operator compares all nine fields, so a
// match has to be exact; samples, stereo and the like are absent because the filter below requires
// them to be 0.
struct GlxShape {
    int red, green, blue, alpha, depth, stencil;
    bool window, pixmap, doubleBuffer;
    bool operator==(const GlxShape&) const = default;
};

// The shapes of the configurations a framebuffer of the layer can stand for.
std::vector<GlxShape> GlxGivableShapes() {
    std::vector<GlxShape> shapes;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        // An empty result stops the test at its first assertion, so a lacking display fails rather
        // than passing with nothing to compare.
        return shapes;
    }
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    for (int i = 0; i < count; ++i) {
        auto get = [&](int attribute) {
            int value = 0;
            glXGetFBConfigAttrib(display, configs[i], attribute, &value);
            return value;
        };
        // Sizes are not negative, so the sum is 0 only when all four are.
        const int accum = get(GLX_ACCUM_RED_SIZE) + get(GLX_ACCUM_GREEN_SIZE) + get(GLX_ACCUM_BLUE_SIZE) +
                          get(GLX_ACCUM_ALPHA_SIZE);
        GlxShape s{get(GLX_RED_SIZE),
                   get(GLX_GREEN_SIZE),
                   get(GLX_BLUE_SIZE),
                   get(GLX_ALPHA_SIZE),
                   get(GLX_DEPTH_SIZE),
                   get(GLX_STENCIL_SIZE),
                   (get(GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) != 0 && get(GLX_VISUAL_ID) != 0,
                   (get(GLX_DRAWABLE_TYPE) & GLX_PIXMAP_BIT) != 0,
                   get(GLX_DOUBLEBUFFER) != 0};
        // The four widths are joined as text to compare them at once: 10, 10, 10, 2 becomes
        // "1010102", and 5, 6, 5, 0 becomes "5650".
        const std::string colour = std::to_string(s.red) + std::to_string(s.green) + std::to_string(s.blue) +
                                   std::to_string(s.alpha);
        const bool colourGivable =
            colour == "8880" || colour == "8888" || colour == "5650" || colour == "1010102";
        // Stencil 8 goes only with depth 24, so 32 with 8 is left out, and so is 16 with 8.
        const bool depthGivable =
            (s.stencil == 0 && (s.depth == 0 || s.depth == 16 || s.depth == 24 || s.depth == 32)) ||
            (s.stencil == 8 && s.depth == 24);
        if ((get(GLX_RENDER_TYPE) & GLX_RGBA_BIT) != 0 && get(GLX_SAMPLES) == 0 && accum == 0 &&
            get(GLX_STEREO) == 0 && get(GLX_AUX_BUFFERS) == 0 && (s.window || s.pixmap) && colourGivable &&
            depthGivable) {
            shapes.push_back(s);
        }
    }
    XFree(configs);
    // This connection was opened here just for the list; the shapes are plain values and outlast
    // it.
    XCloseDisplay(display);
    return shapes;
}

}  // namespace

TEST(GlxConfigs, TheFormatsAreTheDisplaysConfigurationsThatTheLayerCanGive) {
    const std::vector<GlxShape> givable = GlxGivableShapes();
    ASSERT_FALSE(givable.empty());
    BITMAPINFOHEADER header;
    header.biWidth = 2;
    header.biHeight = 2;
    void* bits = nullptr;
    HGLDC dc = tvglCreateDIBSectionDC(header, &bits);
    // With no descriptor to fill, the call returns the number of formats. It refuses a device that
    // is not live, which is why a 2 by 2 bitmap is made first.
    const int count = DescribePixelFormat(dc, 1, 0, nullptr);
    std::vector<GlxShape> listed;
    for (int n = 1; n <= count; ++n) {
        PIXELFORMATDESCRIPTOR f;
        DescribePixelFormat(dc, n, sizeof f, &f);
        // The drawing flags are turned back into the window, pixmap and buffer answers read from
        // GLX, with PFD_DRAW_TO_BITMAP standing for pixmap.
        listed.push_back({f.cRedBits, f.cGreenBits, f.cBlueBits, f.cAlphaBits, f.cDepthBits, f.cStencilBits,
                          (f.dwFlags & PFD_DRAW_TO_WINDOW) != 0, (f.dwFlags & PFD_DRAW_TO_BITMAP) != 0,
                          (f.dwFlags & PFD_DOUBLEBUFFER) != 0});
    }
    tvglDeleteDC(dc);
    // Checked in both directions by membership, not by size: the display may repeat a shape that
    // the layer lists only once. This loop finds formats the display does not have, the next one
    // configurations the layer left out.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_NE(std::find(givable.begin(), givable.end(), listed[i]), givable.end()) << "format " << i + 1;
    }
    for (const GlxShape& s : givable) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), s), listed.end())
            << s.red << s.green << s.blue << s.alpha << " depth " << s.depth << " stencil " << s.stencil;
    }
}
