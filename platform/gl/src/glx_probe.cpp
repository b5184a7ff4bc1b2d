/*
 * Lists the X server's framebuffer configurations as GlConfig records and tests GL by making one
 * context current on a tiny pbuffer. ProbeDisplay opens the display, swaps in a handler that
 * swallows X errors, converts the configurations, gives the first RGBA one with pbuffer support to
 * TryContext and then restores the former handler. That handler is shared by the whole process, so
 * the calls a server may refuse have to finish between the two XSetErrorHandler calls.
 */
#include "glx_probe.h"

#include <GL/gl.h>
#include <GL/glx.h>

namespace tvgl {
namespace {

// A context the server refuses arrives as an X error, which would end the
// program through the default handler.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

int Attribute(Display* display, GLXFBConfig config, int attribute) {
    // A failed query leaves the 0 in place, so an attribute the server does not know reads as
    // absent.
    int value = 0;
    glXGetFBConfigAttrib(display, config, attribute, &value);
    return value;
}

GlConfig ConfigOf(Display* display, GLXFBConfig config) {
    GlConfig c;
    const int drawables = Attribute(display, config, GLX_DRAWABLE_TYPE);
    c.rgba = (Attribute(display, config, GLX_RENDER_TYPE) & GLX_RGBA_BIT) != 0;
    // The window bit alone is not enough: a configuration with no X visual reports visual ID 0,
    // and a window cannot be created for it.
    c.drawsToWindow = (drawables & GLX_WINDOW_BIT) != 0 && Attribute(display, config, GLX_VISUAL_ID) != 0;
    c.drawsToPixmap = (drawables & GLX_PIXMAP_BIT) != 0;
    c.doubleBuffer = Attribute(display, config, GLX_DOUBLEBUFFER) != 0;
    c.stereo = Attribute(display, config, GLX_STEREO) != 0;
    c.red = Attribute(display, config, GLX_RED_SIZE);
    c.green = Attribute(display, config, GLX_GREEN_SIZE);
    c.blue = Attribute(display, config, GLX_BLUE_SIZE);
    c.alpha = Attribute(display, config, GLX_ALPHA_SIZE);
    c.depth = Attribute(display, config, GLX_DEPTH_SIZE);
    c.stencil = Attribute(display, config, GLX_STENCIL_SIZE);
    c.accumRed = Attribute(display, config, GLX_ACCUM_RED_SIZE);
    c.accumGreen = Attribute(display, config, GLX_ACCUM_GREEN_SIZE);
    c.accumBlue = Attribute(display, config, GLX_ACCUM_BLUE_SIZE);
    c.accumAlpha = Attribute(display, config, GLX_ACCUM_ALPHA_SIZE);
    c.samples = Attribute(display, config, GLX_SAMPLES);
    c.auxBuffers = Attribute(display, config, GLX_AUX_BUFFERS);
    return c;
}

// Makes a context current on a one-pixel buffer and asks its renderer.
bool TryContext(Display* display, GLXFBConfig config, std::string* renderer) {
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    // X errors arrive asynchronously. Waiting here brings a refusal in while IgnoreXError is still
    // installed.
    XSync(display, False);
    if (context == nullptr) {
        return false;
    }
    GLXPbuffer buffer = glXCreatePbuffer(display, config, size);
    XSync(display, False);
    bool works = false;
    if (buffer != 0 && glXMakeContextCurrent(display, buffer, buffer, context)) {
        // The string belongs to GL and can be asked for only while the context is current, so it
        // is copied before the release below.
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        works = name != nullptr && *name != '\0';
        if (works) {
            *renderer = name;
        }
        // Released first, because GLX puts off destroying a context that is still current.
        glXMakeContextCurrent(display, None, None, nullptr);
    }
    if (buffer != 0) {
        glXDestroyPbuffer(display, buffer);
    }
    glXDestroyContext(display, context);
    // Errors from the clean-up must also arrive before the caller restores its handler.
    XSync(display, False);
    return works;
}

}  // namespace

DisplayProbe ProbeDisplay() {
    DisplayProbe probe;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return probe;
    }
    probe.displayOpened = true;
    int errorBase = 0;
    int eventBase = 0;
    // Returning here leaves displayOpened true with no configurations, which tells a display
    // without GLX from no display at all.
    if (!glXQueryExtension(display, &errorBase, &eventBase)) {
        XCloseDisplay(display);
        return probe;
    }
    auto* previous = XSetErrorHandler(IgnoreXError);
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    GLXFBConfig probed = nullptr;
    for (int i = 0; i < count; ++i) {
        probe.configs.push_back(ConfigOf(display, configs[i]));
        const bool drawable = (Attribute(display, configs[i], GLX_DRAWABLE_TYPE) & GLX_PBUFFER_BIT) != 0;
        // The entry just pushed is back(), so its rgba answer is reused; once a configuration is
        // picked, later ones are only listed.
        if (probed == nullptr && drawable && probe.configs.back().rgba) {
            probed = configs[i];
        }
    }
    // With no suitable configuration TryContext is not run, so contextWorks is false and the
    // renderer stays empty.
    probe.contextWorks = probed != nullptr && TryContext(display, probed, &probe.renderer);
    if (configs != nullptr) {
        XFree(configs);
    }
    XSetErrorHandler(previous);
    // A display that works stays open: closing it would unload the GL
    // driver, which Qt's contexts load again at once.
    if (!probe.contextWorks) {
        XCloseDisplay(display);
    }
    return probe;
}

}  // namespace tvgl
