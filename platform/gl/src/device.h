#pragma once
// The layer's device contexts for GL and its rendering contexts, with the
// registries that tell a live handle from a stale one.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "framebuffer.h"
#include "platform/gl/wgl.h"

class QOffscreenSurface;
class QOpenGLContext;

struct tvglDevice {
    // A window's client area; null for a bitmap.
    CWnd* window = nullptr;
    QPointer<QWidget> client;
    std::unique_ptr<QObject> sizeWatch;
    // A bitmap's header and pixels (rows bottom first, padded to 4 bytes).
    BITMAPINFOHEADER header;
    std::vector<unsigned char> bits;
    int pixelFormat = 0;
    // The context whose framebuffer holds the device's picture.
    HGLRC picture = nullptr;

    QSize Size() const;
};

struct HGLRC__ {
    int pixelFormat = 0;
    PIXELFORMATDESCRIPTOR format;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    tvgl::Framebuffer framebuffer;
    // The device the framebuffer draws for.
    HGLDC target = nullptr;
    // The viewport it had when another context was made current, put back
    // when it is current again, as a Windows context keeps its state; its
    // device's size when it is first made current.
    int viewport[4] = {};
    bool viewportKept = false;

    HGLRC__();
    ~HGLRC__();
};

namespace tvgl {

// Null for a handle that is not (or no longer) one of the layer's.
HGLDC LiveDevice(HGLDC dc);
HGLRC LiveContext(HGLRC context);

// The device and context current on this thread.
HGLDC CurrentDevice();
HGLRC CurrentContext();

// The device's size changed: the framebuffer follows now when its context
// is current, else when it is next made current.
void FollowDeviceSize(HGLDC dc);

// The device no longer drawn by its picture's context.
void ForgetDevice(HGLDC dc);

}  // namespace tvgl
