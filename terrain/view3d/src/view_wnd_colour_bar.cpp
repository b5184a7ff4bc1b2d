// The dialog's height colour bar, drawn by GL into a bitmap of its own.
#include <GL/gl.h>

#include "core/defaults.h"
#include "view_wnd.h"

namespace {

// Paints the dialog's colour bar in the current colouring mode: a vertical ramp over the height
// range, two halves for two surfaces, or one plain fill. The drawing goes into an off-screen
// bitmap through a GL context that lives for just one call, and GDI then copies the pixels to the
// caller's DC. While that context is current the view's own is not, so the surface object must be
// destroyed before the view draws again.
constexpr int kBands = 10;

// A bitmap device with its pixel format and a GL context current on it,
// given back (and the view's context made current again) at the end.
class ColourBarSurface {
public:
    // Each step needs the one before it: the bitmap DC, a pixel format set on it, then a context
    // made from that format. An early return leaves m_context null, which Ready reports, and the
    // destructor releases whatever was made.
    ColourBarSurface(int width, int height, HGLDC viewDc, HGLRC viewContext)
        : m_viewDc(viewDc), m_viewContext(viewContext) {
        m_header.biWidth = width;
        m_header.biHeight = height;
        m_header.biBitCount = 24;
        m_dc = tvglCreateDIBSectionDC(m_header, &m_bits);
        if (m_dc == nullptr)
            return;
        int format = 0;
        PIXELFORMATDESCRIPTOR wanted;
        wanted.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
        wanted.iPixelType = PFD_TYPE_RGBA;
        wanted.cColorBits = 24;
        wanted.iLayerType = PFD_MAIN_PLANE;
        if (coreGetDefaultInt("3DView", "SoftwareOnly", 0) != 0)
            format = ChooseSoftwarePixelFormat(m_dc, true, 24, 0, 0);
        else
            format = ChoosePixelFormat(m_dc, &wanted);
        PIXELFORMATDESCRIPTOR chosen;
        if (format == 0 || DescribePixelFormat(m_dc, format, sizeof chosen, &chosen) == 0 ||
            !SetPixelFormat(m_dc, format, &chosen))
            return;
        m_context = wglCreateContext(m_dc);
        if (m_context != nullptr && !wglMakeCurrent(m_dc, m_context)) {
            wglDeleteContext(m_context);
            m_context = nullptr;
        }
    }
    // The view's context becomes current before this one is deleted, and the bitmap DC goes last
    // because the context was made on it.
    ~ColourBarSurface() {
        if (m_context != nullptr) {
            wglMakeCurrent(m_viewDc, m_viewContext);
            wglDeleteContext(m_context);
        }
        if (m_dc != nullptr)
            tvglDeleteDC(m_dc);
    }
    ColourBarSurface(const ColourBarSurface&) = delete;
    ColourBarSurface& operator=(const ColourBarSurface&) = delete;

    bool Ready() const { return m_context != nullptr; }
    // The finished pixels onto the target.
    void CopyTo(CDC* dc) {
        // GDI reads m_bits directly, so GL must have finished writing them.
        glFinish();
        BITMAPINFO info{};
        info.bmiHeader = m_header;
        dc->StretchDIBits(0, 0, m_header.biWidth, m_header.biHeight, 0, 0, m_header.biWidth,
                          m_header.biHeight, m_bits, &info, DIB_RGB_COLORS, SRCCOPY);
    }

private:
    HGLDC m_viewDc;
    HGLRC m_viewContext;
    BITMAPINFOHEADER m_header;
    void* m_bits = nullptr;
    HGLDC m_dc = nullptr;
    HGLRC m_context = nullptr;
};

// Fills the full height between x0 and x1, given in the unit square that DrawColourBar's
// projection sets up.
void FillRect(double x0, double x1, const float* colour) {
    glColor3fv(colour);
    glBegin(GL_QUADS);
    glVertex2d(x0, 0);
    glVertex2d(x1, 0);
    glVertex2d(x1, 1);
    glVertex2d(x0, 1);
    glEnd();
}

}  // namespace

void CViewWnd::DrawColourBar(CDC* dc, int width, int height) {
    if (m_busy || dc == nullptr || width <= 0 || height <= 0)
        return;
    ColourBarSurface surface(width, height, m_dc, m_context);
    if (!surface.Ready())
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_colourByHeight != 0) {
        const double span = m_ramp.maximum - m_ramp.minimum;
        const double step = span / kBands;
        const int startHue = m_material != nullptr ? m_material->startHue : 0;
        const int endHue = m_material != nullptr ? m_material->endHue : 0;
        for (int band = 0; band < kBands; ++band) {
            // With a range of 100 to 200 the step is 10, so band 3 runs from 130 to 140 and fills
            // y 0.3 to 0.4. Its upper colour is computed at the height where band 4 starts, so
            // neighbouring bands meet without a jump.
            const double h = m_ramp.minimum + band * step;
            float lower[3], upper[3];
            ViewRampColour(m_ramp, h, startHue, endHue, lower);
            ViewRampColour(m_ramp, h + step, startHue, endHue, upper);
            const double y0 = (h - m_ramp.minimum) / span, y1 = (h + step - m_ramp.minimum) / span;
            glBegin(GL_QUADS);
            glColor3fv(lower);
            glVertex2d(0, y0);
            glVertex2d(1, y0);
            glColor3fv(upper);
            glVertex2d(1, y1);
            glVertex2d(0, y1);
            glEnd();
        }
    } else if (m_dualSurface != 0) {
        FillRect(0, 0.5, m_surfaceColour[0]);
        FillRect(0.5, 1, m_surfaceColour[1]);
    } else {
        FillRect(0, 1, m_surfaceColour[0]);
    }
    glFlush();
    surface.CopyTo(dc);
}
