// The view taken out of the dialog: saved as an image of a chosen size,
// printed, and placed top-down in the drawing, each rendered off screen into
// a device-independent bitmap with a GL context of its own.

#include <GL/gl.h>
#include <GL/glu.h>

#include "core/defaults.h"
#include "core/messages.h"
#include "platform/gdi/dc.h"
#include "platform/ui/common_dialogs.h"
#include "view3d_dialog_runners.h"
#include "view_wnd.h"

namespace {

constexpr int kOffscreenColourBits = 24;
constexpr int kOffscreenDepthBits = 16;
// Printing renders at a quarter of the printer's resolution; the printer
// stretches the picture four times.
constexpr int kPrintReduction = 4;

// The viewport's width and height and their ratio (1 for an empty one).
void ViewportSize(int& width, int& height, double& aspectRatio) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    width = viewport[2];
    height = viewport[3];
    aspectRatio = height > 0 ? static_cast<double>(width) / height : 1.0;
}

// A GL context drawing on the bitmap, made current: its pixel format drawn
// to a bitmap in RGBA, 24 colour and 16 depth bits and the window's stencil,
// the software chooser's pick when asked for; null when none can be made.
HGLRC OffscreenContext(HGLDC memory, bool softwareOnly, int stencilBits) {
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = kOffscreenColourBits;
    format.cDepthBits = kOffscreenDepthBits;
    format.cStencilBits = static_cast<BYTE>(stencilBits);
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = softwareOnly ? ChooseSoftwarePixelFormat(memory, true, kOffscreenColourBits,
                                                                kOffscreenDepthBits, stencilBits)
                                    : ChoosePixelFormat(memory, &format);
    if (chosen <= 0 || DescribePixelFormat(memory, chosen, sizeof format, &format) == 0 ||
        !SetPixelFormat(memory, chosen, &format))
        return nullptr;
    HGLRC context = wglCreateContext(memory);
    if (context != nullptr && !wglMakeCurrent(memory, context)) {
        wglDeleteContext(context);
        return nullptr;
    }
    return context;
}

}  // namespace

void CViewWnd::DeleteGlyphLists() {
    if (m_glyphBase != 0)
        glDeleteLists(m_glyphBase, kGlyphLists);
}

void CViewWnd::SaveImage() {
    if (!m_glReady)
        return;
    m_busy = true;
    int width = 0, height = 0;
    double aspectRatio = 1.0;
    ViewportSize(width, height, aspectRatio);
    if (terrainBitmapSizeDialog(width, height, aspectRatio) == 1)
        RenderOffscreen(nullptr, width, height, false, aspectRatio);
    m_busy = false;
}

int CViewWnd::RenderOffscreen(CDC* target, int width, int height, bool print, double aspectRatio) {
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;  // rows bottom first
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    HGLDC memory = width > 0 && height > 0 ? tvglCreateDIBSectionDC(header, &bits) : nullptr;
    // A buffer GL cannot draw on is no buffer either: nothing is rendered.
    HGLRC context =
        memory != nullptr ? OffscreenContext(memory, m_softwareOnly, m_requestedStencil) : nullptr;
    if (context == nullptr) {
        if (memory != nullptr)
            tvglDeleteDC(memory);
        wglMakeCurrent(m_dc, m_context);
        ErrorMessage("Unable to create off-screen buffer",
                     m_mainFrame != nullptr ? m_mainFrame->GetSafeHwnd() : nullptr);
        return 0;
    }

    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glLineWidth(1.2f);
    DeleteLists();
    DeleteGlyphLists();

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (m_topDown)
        glOrtho(-0.75, 0.75, -0.75, 0.75, -1000.0, 1000.0);  // exactly the square that holds the site
    else
        gluPerspective(coreGetDefaultDouble("3DView", "FOV", 30.0), aspectRatio, 0.01, 11.0);
    glMatrixMode(GL_MODELVIEW);
    glViewport(0, 0, width, height);

    const int axesMode = m_axesMode;
    const bool textured = m_textureApplied;
    m_axesMode = 0;
    if (textured)
        LoadTexture(m_textureFile.c_str(), m_textureStretch);
    m_noSwap = true;
    ApplySettings();
    m_noSwap = false;
    // The bitmap holds the frame once GL has finished it.
    glFinish();

    if (print) {
        BITMAPINFO info;
        info.bmiHeader = header;
        target->StretchDIBits(0, 0, width * kPrintReduction, height * kPrintReduction, 0, 0, width, height,
                              bits, &info, DIB_RGB_COLORS, SRCCOPY);
    } else {
        DibToBitmap(header, bits);
    }

    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    tvglDeleteDC(memory);
    wglMakeCurrent(m_dc, m_context);
    DeleteLists();
    DeleteGlyphLists();
    MakeGlyphLists();
    m_axesMode = axesMode;
    if (textured)
        LoadTexture(m_textureFile.c_str(), m_textureStretch);
    return ApplySettings();
}

void CViewWnd::OutputToDrawing() {
    if (m_view == nullptr)
        return;
    const ViewParams kept = *m_view;
    // Looking straight down on the site.
    m_view->eyeX = 0;
    m_view->eyeY = 0;
    m_view->eyeZ = -10;
    m_view->rotation = 0;
    m_view->inclination = 90;
    m_topDown = true;
    SaveImage();
    m_topDown = false;
    *m_view = kept;
    ApplySettings();
}

void CViewWnd::PrintView() {
    if (!m_glReady)
        return;
    m_busy = true;
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION);
    if (dialog.DoModal() == IDOK) {
        CDC printer;
        if (HDC handle = dialog.CreatePrinterDC(); handle != nullptr && printer.Attach(handle))
            PrintOnto(printer);
    }
    m_busy = false;
}

void CViewWnd::PrintOnto(CDC& printer) {
    const int width = printer.GetDeviceCaps(HORZRES) / kPrintReduction;
    const int height = printer.GetDeviceCaps(VERTRES) / kPrintReduction;
    int viewWidth = 0, viewHeight = 0;
    double aspectRatio = 1.0;
    ViewportSize(viewWidth, viewHeight, aspectRatio);
    printer.SetMapMode(MM_TEXT);
    DOCINFO document;
    document.lpszDocName = "3D Model View";
    printer.StartDoc(&document);
    printer.StartPage();
    RenderOffscreen(&printer, width, height, true, aspectRatio);
    printer.EndPage();
    printer.EndDoc();
    printer.DeleteDC();
}
