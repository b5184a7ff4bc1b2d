// The section preview's drawing: world units mapped to the window's pixels,
// in the CAD pens' colours, straight onto the window (or the device put in
// its place).
#include <algorithm>
#include <cmath>
#include <optional>

#include "cad/window/cad_window.h"
#include "core/geometry_windows.h"
#include "database/strings/xsection.h"
#include "platform/ui/paint_dc.h"
#include "shell/road_state.h"
#include "templates/template_pixel.h"
#include "templates/template_wnd.h"

namespace {

// A tick reaches this far above and below its point. LineTo leaves out its end pixel, so it covers
// 10 pixels, from y - 5 to y + 4.
constexpr int kTickPixels = 5;
constexpr int kDotPixels = 2;
constexpr BYTE kPitchAndFamily = FF_SWISS | VARIABLE_PITCH;

// The device one drawing call uses: a client context of the window, or the
// device put in its place, left as it was found.
class tPreviewDevice {
public:
    // A device put in is marked with SaveDC, so that what a drawing call selects or sets can be
    // undone. A client context needs no mark, as it ends with this object.
    tPreviewDevice(CWnd* window, CDC* instead) {
        if (instead != nullptr) {
            m_dc = instead;
            m_saved = instead->SaveDC();
        } else {
            m_dc = &m_client.emplace(window);
        }
    }
    // An empty m_client means the device was put in: it is only rolled back, not released.
    // Otherwise the optional's destructor ends the client context.
    ~tPreviewDevice() {
        if (!m_client)
            m_dc->RestoreDC(m_saved);
    }
    // A copy would restore the same saved state twice, or keep an m_dc that points into the other
    // object's m_client.
    tPreviewDevice(const tPreviewDevice&) = delete;
    tPreviewDevice& operator=(const tPreviewDevice&) = delete;
    CDC* operator->() const { return m_dc; }

private:
    std::optional<CClientDC> m_client;
    CDC* m_dc = nullptr;
    int m_saved = 0;
};

// Without a CAD window everything is drawn black. A negative pen counts as pen 1, while 0 is
// passed on as it is.
COLORREF PenColour(int pen) {
    CCadWindow* cad = roadState().cad;
    if (cad == nullptr)
        return RGB(0, 0, 0);
    return cad->gsGetPenColor(pen < 0 ? 1 : pen);
}

// The numbers run in threes: left, centre, right. The first two of each three sit on the baseline
// and the third hangs from the top, so 5 is baseline centred and 9 top right. Other numbers act as
// 3.
UINT TextAlignment(int align) {
    switch (align) {
        case 1:
        case 2:
            return TA_BASELINE | TA_LEFT;
        case 3:
            return TA_TOP | TA_LEFT;
        case 4:
        case 5:
            return TA_BASELINE | TA_CENTER;
        case 6:
            return TA_TOP | TA_CENTER;
        case 7:
        case 8:
            return TA_BASELINE | TA_RIGHT;
        case 9:
            return TA_TOP | TA_RIGHT;
        default:
            return TA_TOP | TA_LEFT;
    }
}

// The comparison is exact on purpose: a tolerance would also drop short pieces lying close to the
// origin.
bool IsZero(const LINE_2D_record& line) {
    return line.start.x == 0.0 && line.start.y == 0.0 && line.end.x == 0.0 && line.end.y == 0.0;
}

}  // namespace

// Works without a view, because SetView clears before it sets one. With a device but no window the
// rectangle stays empty, so nothing is filled.
void CTemplateWnd::ClearWindow() {
    if (GetSafeHwnd() == nullptr && m_drawingDevice == nullptr)
        return;
    RECT client{};
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    tPreviewDevice dc(this, m_drawingDevice);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
}

// Clips in world units before mapping, so both ends given to WorldToPixel lie in the view. The
// fitted rectangle may run downwards, such as top 110 and bottom 100, hence the sorting into 100
// to 110 for the clip window.
void CTemplateWnd::DrawLine(int pen, int width, double x1, double y1, double x2, double y2) {
    if (!m_viewSet)
        return;
    const LINE_2D_record window{
        {std::min(m_fitted.left, m_fitted.right), std::min(m_fitted.top, m_fitted.bottom)},
        {std::max(m_fitted.left, m_fitted.right), std::max(m_fitted.top, m_fitted.bottom)}};
    const LINE_2D_record line{{x1, y1}, {x2, y2}};
    LINE_2D_record inside{};
    LINE_2D_record unused{};
    tg_clipwindow(&window, &line, 0, &inside, &unused);
    // Nothing inside comes back as a line of zeros; a part that merely starts
    // or ends at the origin is still a part.
    if (IsZero(inside))
        return;
    const CPoint from = WorldToPixel(inside.start.x, inside.start.y);
    const CPoint to = WorldToPixel(inside.end.x, inside.end.y);
    tPreviewDevice dc(this, m_drawingDevice);
    CPen made(PS_SOLID, width, PenColour(pen));
    dc->SelectObject(&made);
    dc->SetROP2(R2_COPYPEN);
    dc->MoveTo(from);
    dc->LineTo(to);
}

// One point becomes a dot, no points draw nothing. The shift is taken off each elevation.
// Thickness affects the joining lines only; ticks stay one pixel wide and mark inner points, so
// four points get ticks at the second and third.
void CTemplateWnd::DrawSection(int pen, const XSECTION& section, double shift, int ticks, int thick) {
    if (!m_viewSet)
        return;
    // A negative count becomes 0 and one beyond the capacity is cut, which keeps the loops inside
    // the points array.
    const int count = std::clamp<int>(section.count, 0, kSectionCapacity);
    if (count == 1) {
        DrawDot(pen, section.points[0].offset, section.points[0].elevation - shift);
        return;
    }
    const int width = thick != 0 ? 2 : 1;
    for (int i = 1; i < count; ++i) {
        const SECTMEM& a = section.points[i - 1];
        const SECTMEM& b = section.points[i];
        DrawLine(pen, width, a.offset, a.elevation - shift, b.offset, b.elevation - shift);
    }
    if (ticks == 0 || count < 3)
        return;
    tPreviewDevice dc(this, m_drawingDevice);
    CPen made(PS_SOLID, 1, PenColour(pen));
    dc->SelectObject(&made);
    dc->SetROP2(R2_COPYPEN);
    for (int i = 1; i + 1 < count; ++i) {
        const CPoint p = WorldToPixel(section.points[i].offset, section.points[i].elevation - shift);
        dc->MoveTo(p.x, p.y - kTickPixels);
        dc->LineTo(p.x, p.y + kTickPixels);
    }
}

// The size is in pixels, so a dot stays 2 by 2 at every zoom level, with its upper left pixel on
// the point.
void CTemplateWnd::DrawDot(int pen, double x, double y) {
    if (!m_viewSet)
        return;
    const CPoint p = WorldToPixel(x, y);
    tPreviewDevice dc(this, m_drawingDevice);
    CBrush brush(PenColour(pen));
    dc->SelectObject(&brush);
    dc->PatBlt(p.x, p.y, kDotPixels, kDotPixels, PATCOPY);
}

// Maps two opposite corners of the enclosing square, so the exaggeration turns the circle into an
// ellipse. With 100 pixels for 10 units across and 100 for 5 units up, radius 1 gives a box 20
// wide and 40 high.
void CTemplateWnd::DrawCircle(int pen, int width, double x, double y, double radius) {
    if (!m_viewSet)
        return;
    const CPoint a = WorldToPixel(x - radius, y - radius);
    const CPoint b = WorldToPixel(x + radius, y + radius);
    // Either corner can be the upper one, depending on the direction of the view's spans.
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // Starting and ending on the same ray draws the whole ellipse.
    const int startX = right, startY = (top + bottom) / 2;
    tPreviewDevice dc(this, m_drawingDevice);
    CPen made(PS_SOLID, width, PenColour(pen));
    dc->SelectObject(&made);
    dc->SetROP2(R2_COPYPEN);
    dc->Arc(left, top, right, bottom, startX, startY, startX, startY);
}

// A positive height is in world units, any other is a pixel height with its sign turned: 0.5 in a
// view 10 high on 200 pixels gives 10 pixels, and -12 gives 12.
void CTemplateWnd::DrawText(const char* text, double x, double y, double height, double widthFactor,
                            double angle, int pen, int align) {
    if (!m_viewSet || text == nullptr)
        return;
    // A world height scales with the view's levels, so with the exaggeration.
    const double pixels = height > 0.0 ? height / std::fabs(m_spanY) * m_height : -height;
    // CreateFont takes tenths of a degree. Whole turns are dropped first, so 450 degrees becomes
    // 900; a negative angle keeps its sign.
    const int tenths = TemplatePixel(std::fmod(angle, 360.0) * 10.0);
    CFont font;
    font.CreateFont(TemplatePixel(pixels), TemplatePixel(pixels * widthFactor), tenths, tenths, FW_NORMAL, 0,
                    0, 0, OEM_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    kPitchAndFamily, "Arial");
    const CPoint p = WorldToPixel(x, y);
    tPreviewDevice dc(this, m_drawingDevice);
    dc->SelectObject(&font);
    dc->SetTextAlign(TextAlignment(align));
    dc->SetTextColor(PenColour(pen));
    // Keeps the lines already drawn visible between the letters.
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(p.x, p.y, text);
}
