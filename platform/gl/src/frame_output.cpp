/*
 * Takes finished frames out of a context's framebuffer and delivers them to the device: a bitmap
 * gets them in its pixel memory, a window through a device context on its client area. SwapBuffers
 * asks for the picture outright and borrows its context if another is current. Flushing, finishing
 * and leaving a context go through FinishDrawing, which decides whether the frame is due yet.
 */
#include "frame_output.h"

#include <QOpenGLContext>
#include <vector>

#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace tvgl {
namespace {

// Reads the bound context's framebuffer, rows bottom first, each padded to
// 4 bytes, whatever pixel state the caller left.
void ReadFramebuffer(HGLRC context, GLenum format, void* into) {
    QOpenGLFunctions& gl = *context->context->functions();
    const QSize size = context->framebuffer.Size();
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, context->framebuffer.Id());
    // The push follows the bind and the pop precedes the rebind because the pixel mode group
    // includes the read buffer, which belongs to the bound framebuffer.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    // Matches the stride of the bitmap's pixels: a row 5 pixels wide in GL_BGR is 15 bytes, padded
    // to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE}) {
        glPixelTransferf(scale, 1.0f);
    }
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS}) {
        glPixelTransferf(bias, 0.0f);
    }
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, size.width(), size.height(), format, GL_UNSIGNED_BYTE, into);
    glPopAttrib();
    glPopClientAttrib();
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void FillBitmap(HGLDC dc, HGLRC context) {
    // The framebuffer has the bitmap's size, made so when the context took it.
    if (context->framebuffer.Size() == dc->Size()) {
        ReadFramebuffer(context, GL_BGR, dc->bits.data());
    }
}

void ShowInWindow(HGLDC dc, HGLRC context) {
    const QSize size = context->framebuffer.Size();
    if (size.isEmpty() || dc->window == nullptr || dc->window->m_hWnd == nullptr) {
        return;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size.width()) * size.height() * 4);
    ReadFramebuffer(context, GL_BGRA, pixels.data());
    BITMAPINFO info;
    info.bmiHeader.biWidth = size.width();
    // A positive height means rows stored bottom first, the order glReadPixels delivers. At 4
    // bytes a pixel the rows need no padding.
    info.bmiHeader.biHeight = size.height();
    info.bmiHeader.biBitCount = 32;
    CClientDC client(dc->window);
    client.StretchDIBits(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(), pixels.data(),
                         &info, DIB_RGB_COLORS, SRCCOPY);
}

void Show(HGLDC dc, HGLRC context) {
    if (dc->window != nullptr) {
        ShowInWindow(dc, context);
    } else {
        FillBitmap(dc, context);
    }
}

}  // namespace

BOOL ShowPicture(HGLDC dc) {
    // Follows dc without checking it, so the caller must pass a live device, as SwapBuffers does.
    HGLRC context = dc->picture;
    if (context == nullptr || context->framebuffer.Id() == 0) {
        return FALSE;
    }
    if (context == CurrentContext()) {
        Show(dc, context);
        return TRUE;
    }
    if (!MakePictureCurrent(context)) {
        return FALSE;
    }
    Show(dc, context);
    RestoreCurrent(context);
    return TRUE;
}

void FinishDrawing(HGLDC dc, HGLRC context) {
    if (dc == nullptr || context == nullptr || context->target != dc || context->framebuffer.Id() == 0) {
        return;
    }
    // A double-buffered window waits for SwapBuffers, while a bitmap is filled here whatever its
    // buffer mode, since its pixels are read straight from memory.
    if (dc->window == nullptr || (context->format.dwFlags & PFD_DOUBLEBUFFER) == 0) {
        Show(dc, context);
    }
}

}  // namespace tvgl

BOOL SwapBuffers(HGLDC dc) {
    if (tvgl::LiveDevice(dc) == nullptr) {
        return FALSE;
    }
    return tvgl::ShowPicture(dc);
}

// GL's own flush and finish, which the binding's header renames.
#undef glFlush
#undef glFinish

// With nothing current both arguments are null and FinishDrawing returns at once.
void tvglFlush() {
    glFlush();
    tvgl::FinishDrawing(tvgl::CurrentDevice(), tvgl::CurrentContext());
}

void tvglFinish() {
    glFinish();
    tvgl::FinishDrawing(tvgl::CurrentDevice(), tvgl::CurrentContext());
}
