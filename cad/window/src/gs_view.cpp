// The view calls of the gs API: zoom and plot limits, coordinate conversions
// between world units, drawing units and pixels, and the cursor position.

#include <cstdio>

#include "cad/edit/rescale.h"
#include "cad/input/cursor.h"
#include "cad/store/byte_io.h"
#include "cad/style/survey_settings.h"
#include "cad/window/cad_window.h"

namespace {

// Runs a command line in the window as if typed (at most 127 characters here).
template <typename... Args>
int RunLine(CCadWindow& window, const char* format, Args... args) {
    char line[128];
    std::snprintf(line, sizeof line, format, args...);
    return window.gsExecuteMacro(line);
}

}  // namespace

// The first point is the lower left corner and the second the upper right. The view is kept in
// drawing units, so both corners are converted in place after copying.
void CCadWindow::gsGetZoomRect(double* x1, double* y1, double* x2, double* y2) {
    const CadRect& view = engine->GetViewPort().ViewWindow();
    *x1 = view.left;
    *y1 = view.bottom;
    *x2 = view.right;
    *y2 = view.top;
    engine->DrawingToWorld(*x1, *y1);
    engine->DrawingToWorld(*x2, *y2);
}

int CCadWindow::gsZoomRect(double x1, double y1, double x2, double y2) {
    // The limits travel as text with six decimals, so 0.1234567 reaches the command as 0.123457.
    return RunLine(*this, "#zoom \"w\" [%lf,%lf] [%lf,%lf] [#]", x1, y1, x2, y2);
}

int CCadWindow::gsZoomAll() {
    return gsExecuteMacro("#zoom \"a\"");
}

int CCadWindow::AtPoint(double x, double y, const char* line) {
    // The cursor has to be moved before the line runs, so that the line finds the point as the
    // current position. The point is in world units, as gsSetCurrCoord converts it.
    gsSetCurrCoord(x, y);
    return gsExecuteFunctionFromFrontEnd(line, 2);
}

int CCadWindow::gsPlotZoomRect(double x1, double y1, double x2, double y2) {
    // The limits are kept exactly as given, in world units and unsorted, and they stay set
    // whatever the zoom returns. gsGetPlotClipLimits hands them back unconverted.
    m_plotClipLimits[0] = x1;
    m_plotClipLimits[1] = y1;
    m_plotClipLimits[2] = x2;
    m_plotClipLimits[3] = y2;
    return gsZoomRect(x1, y1, x2, y2);
}

void CCadWindow::gsGetPlotClipLimits(double* x1, double* y1, double* x2, double* y2) {
    *x1 = m_plotClipLimits[0];
    *y1 = m_plotClipLimits[1];
    *x2 = m_plotClipLimits[2];
    *y2 = m_plotClipLimits[3];
}

int CCadWindow::gsPlotScale(double first, double second, double) {
    // Ten decimals keep small ratios: 1 and 500 are sent as 1.0000000000 and 500.0000000000.
    return RunLine(*this, "#PSCALE [0,0] \"N\" %.10f %.10f", first, second);
}

void CCadWindow::gsRedraw() {
    cadRefreshPaper(*engine);
}

void CCadWindow::gsCenterPaper(double x, double y) {
    engine->WorldToDrawing(x, y);
    cadCenterPaperAt(*engine, x, y);
}

void CCadWindow::gsSetZoomAllMyLimits(double x1, double y1, double x2, double y2) {
    // The limits are converted once, here, and held in drawing units.
    engine->WorldToDrawing(x1, y1);
    engine->WorldToDrawing(x2, y2);
    engine->zoomAllLimits.Take(x1, y1, x2, y2);
}

void CCadWindow::gsGetCadUpdateRect(double* x1, double* y1, double* x2, double* y2) {
    // WorldClip holds drawing units despite its name, so its corners need the same conversion as
    // the zoom rectangle.
    const CadRect& clip = engine->GetViewPort().WorldClip();
    *x1 = clip.left;
    *y1 = clip.bottom;
    *x2 = clip.right;
    *y2 = clip.top;
    engine->DrawingToWorld(*x1, *y1);
    engine->DrawingToWorld(*x2, *y2);
}

void CCadWindow::gsScreenPixelToWorld(long px, long py, double* x, double* y) {
    // The pixel is first turned into drawing units in *x and *y, which are then converted to world
    // units in place.
    engine->GetViewPort().ScreenToDrawing(static_cast<int>(px), static_cast<int>(py), *x, *y);
    engine->DrawingToWorld(*x, *y);
}

void CCadWindow::gsWorldToScreenPixel(double x, double y, long* px, long* py) {
    // WorldToScreenD expects drawing units despite its name, so the point is converted first. The
    // pixel results are cut towards zero, not rounded: 10.9 becomes 10.
    engine->WorldToDrawing(x, y);
    double deviceX = 0, deviceY = 0;
    engine->GetViewPort().WorldToScreenD(x, y, deviceX, deviceY);
    *px = static_cast<long>(deviceX);
    *py = static_cast<long>(deviceY);
}

void CCadWindow::gsSetCurrCoord(double x, double y) {
    engine->WorldToDrawing(x, y);
    SetCursorPosition(x, y);
}

void CCadWindow::gsGetCurrCoord(double* x, double* y) {
    *x = Cursor().X();
    *y = Cursor().Y();
    engine->DrawingToWorld(*x, *y);
}

int CCadWindow::gsSetCoordSystem(unsigned char, unsigned char, double, double, double, double) {
    return cadChangeCoordinatesCommand(*engine);
}

int CCadWindow::gsIsNorthEast() {
    // Any non-zero order value is reported as 1.
    return cadGet<std::int16_t>(engine->GetDrawingState().GetDrawingDefaults(), kCoordOrder) != 0 ? 1 : 0;
}
