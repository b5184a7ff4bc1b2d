/*
 * Makes, switches and deletes rendering contexts, each a Qt OpenGL context on its own offscreen
 * surface that draws into a framebuffer object. wglMakeCurrent finishes the old context's frame,
 * ties the new context to a device, sizes its framebuffer to that device and restores its
 * viewport. A device's picture and a context's target point at each other, and DrawFor keeps the
 * two in step. The thread's current pair can differ briefly from the context Qt has current, while
 * another context's picture is read.
 */
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <map>

#include "device.h"
#include "frame_output.h"
#include "gl_system.h"
#include "qt_app.h"

namespace {

// Owns each context under its own raw pointer, so a handle can be checked without being followed,
// and erasing the entry destroys the context.
std::map<HGLRC, std::unique_ptr<HGLRC__>>& Contexts() {
    static std::map<HGLRC, std::unique_ptr<HGLRC__>> contexts;
    return contexts;
}

// As in the Windows binding, each thread has its own current context.
thread_local HGLDC currentDevice = nullptr;
thread_local HGLRC currentContext = nullptr;

QSurfaceFormat SurfaceFormatOf(const PIXELFORMATDESCRIPTOR& format) {
    QSurfaceFormat surface;
    surface.setRenderableType(QSurfaceFormat::OpenGL);
    surface.setProfile(QSurfaceFormat::CompatibilityProfile);
    surface.setVersion(2, 1);
    // The framebuffer object holds the depth and stencil buffers.
    surface.setRedBufferSize(format.cRedBits);
    surface.setGreenBufferSize(format.cGreenBits);
    surface.setBlueBufferSize(format.cBlueBits);
    return surface;
}

// The viewport of a context that Qt has current, kept for its next turn.
void KeepViewport(HGLRC context) {
    // glGetIntegerv answers for whichever context is current in Qt, so without this comparison
    // another context's viewport could be stored here.
    if (context != nullptr && QOpenGLContext::currentContext() == context->context.get()) {
        context->context->functions()->glGetIntegerv(GL_VIEWPORT, context->viewport);
        context->viewportKept = true;
    }
}

// Made current again, the context has the viewport it had; made current
// for the first time, the whole of its device.
void PutViewport(HGLRC context, HGLDC dc) {
    // For a device of 640 by 480 the first viewport is 0, 0, 640, 480, its corner coming from the
    // zeroed array. A later resize of the device does not change the kept values.
    if (!context->viewportKept && dc != nullptr) {
        const QSize size = dc->Size();
        context->viewport[2] = size.width();
        context->viewport[3] = size.height();
        context->viewportKept = true;
    }
    if (context->viewportKept) {
        const int* v = context->viewport;
        context->context->functions()->glViewport(v[0], v[1], v[2], v[3]);
    }
}

// Makes context the one drawing for dc, with a framebuffer of dc's size.
bool DrawFor(HGLRC context, HGLDC dc) {
    // A context has one framebuffer and a device one picture, so a new pairing first breaks both
    // old links. If context A moves from device 1 to device 2, which context B drew for, device 1
    // loses its picture and B its target.
    if (context->target != dc) {
        if (context->target != nullptr && context->target->picture == context) {
            context->target->picture = nullptr;
        }
        if (dc->picture != nullptr && dc->picture != context) {
            dc->picture->target = nullptr;
        }
        context->target = dc;
        dc->picture = context;
    }
    return context->framebuffer.Bind(*context->context->functions(), context->format, dc->Size());
}

void LeaveCurrent() {
    if (currentContext == nullptr) {
        return;
    }
    // Keeping the viewport and finishing the frame both need the context still current in Qt, so
    // doneCurrent comes after them.
    KeepViewport(currentContext);
    tvgl::FinishDrawing(currentDevice, currentContext);
    currentContext->context->doneCurrent();
    currentDevice = nullptr;
    currentContext = nullptr;
}

}  // namespace

namespace tvgl {

HGLRC LiveContext(HGLRC context) {
    return context != nullptr && Contexts().count(context) != 0 ? context : nullptr;
}

HGLDC CurrentDevice() {
    return currentDevice;
}

HGLRC CurrentContext() {
    return currentContext;
}

void FollowDeviceSize(HGLDC dc) {
    if (currentDevice == dc && currentContext != nullptr && currentContext->target == dc) {
        DrawFor(currentContext, dc);
    }
}

// Called before the device is freed, so that no context keeps a target pointing at it.
void ForgetDevice(HGLDC dc) {
    for (auto& [handle, context] : Contexts()) {
        if (context->target == dc) {
            context->target = nullptr;
        }
    }
}

bool MakePictureCurrent(HGLRC context) {
    // Borrowing another context first keeps the viewport of the thread's own. The thread's current
    // pair is left unchanged, which is how RestoreCurrent knows what to return to.
    if (context != currentContext) {
        KeepViewport(currentContext);
    }
    if (!context->context->makeCurrent(context->surface.get())) {
        return false;
    }
    context->context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, context->framebuffer.Id());
    PutViewport(context, context->target);
    return true;
}

void RestoreCurrent(HGLRC borrowed) {
    if (currentContext == nullptr) {
        borrowed->context->doneCurrent();
    } else if (currentContext != borrowed) {
        MakePictureCurrent(currentContext);
    }
}

}  // namespace tvgl

HGLRC wglCreateContext(HGLDC dc) {
    if (tvgl::LiveDevice(dc) == nullptr || dc->pixelFormat == 0) {
        return nullptr;
    }
    const tvgl::GlSystem& system = tvgl::TheGlSystem();
    // Format numbers count from 1: number 3 is formats[2], and a number equal to the size is
    // valid. With an empty list every number is refused.
    if (dc->pixelFormat > static_cast<int>(system.formats.size())) {
        return nullptr;
    }
    tvui::EnsureApplication();
    auto made = std::make_unique<HGLRC__>();
    made->pixelFormat = dc->pixelFormat;
    made->format = system.formats[static_cast<std::size_t>(dc->pixelFormat) - 1];
    const QSurfaceFormat format = SurfaceFormatOf(made->format);
    made->surface = std::make_unique<QOffscreenSurface>();
    made->surface->setFormat(format);
    made->surface->create();
    made->context = std::make_unique<QOpenGLContext>();
    made->context->setFormat(format);
    if (!made->surface->isValid() || !made->context->create()) {
        return nullptr;
    }
    HGLRC context = made.get();
    Contexts().emplace(context, std::move(made));
    return context;
}

BOOL wglDeleteContext(HGLRC context) {
    if (tvgl::LiveContext(context) == nullptr) {
        return FALSE;
    }
    if (context == currentContext) {
        LeaveCurrent();
    }
    if (context->target != nullptr && context->target->picture == context) {
        context->target->picture = nullptr;
    }
    // Its framebuffer and lists go with the GL context, which may take Qt's current context with it.
    KeepViewport(currentContext);
    Contexts().erase(context);
    if (currentContext != nullptr && QOpenGLContext::currentContext() != currentContext->context.get()) {
        tvgl::MakePictureCurrent(currentContext);
    }
    return TRUE;
}

BOOL wglMakeCurrent(HGLDC dc, HGLRC context) {
    if (context == nullptr) {
        LeaveCurrent();
        return TRUE;
    }
    if (tvgl::LiveContext(context) == nullptr || tvgl::LiveDevice(dc) == nullptr ||
        dc->pixelFormat != context->pixelFormat) {
        return FALSE;
    }
    if (context == currentContext && dc == currentDevice) {
        return TRUE;
    }
    // Leaving first delivers the old frame before DrawFor can retarget or remake the framebuffer,
    // even when the same context only moves to another device. A failure after this leaves the
    // thread with nothing current.
    LeaveCurrent();
    if (!context->context->makeCurrent(context->surface.get())) {
        return FALSE;
    }
    if (!DrawFor(context, dc)) {
        context->context->doneCurrent();
        return FALSE;
    }
    PutViewport(context, dc);
    currentDevice = dc;
    currentContext = context;
    return TRUE;
}

HGLRC wglGetCurrentContext() {
    return currentContext;
}

HGLDC wglGetCurrentDC() {
    return currentDevice;
}
