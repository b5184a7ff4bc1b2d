/*
 * Draws a string family's cross section in a small child window, with ground lines and a legend.
 * SetView puts the wanted extents in order and reads the client size, FitView turns both into a
 * scale, an origin and shifts, and WorldToClient uses these to place the section and the ground.
 * SetSection copies its data, while the ground profiles and pens are kept as pointers and read at
 * each paint, so they must live as long as the window may paint. Nothing is drawn until a view is
 * valid and its scale is above zero.
 */
#include "string_cross_wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/road/long_section.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

// Far beyond any client, yet safe to truncate to an int.
constexpr double kPixelLimit = 1 << 26;

// NaN and infinity become 0 and large values are held to the limit, because converting a double
// that does not fit an int is undefined. Truncation turns both 0.9 and -0.9 into 0.
int ToPixel(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

UINT TextAlignFlags(int alignment) {
    switch (alignment) {
        case 1:
        case 2:
            return TA_BASELINE | TA_LEFT;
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

}  // namespace

CStringCrossWnd::CStringCrossWnd() {
    m_section.count = 0;
    m_section.capacity = kSectionCapacity;
}

CStringCrossWnd::~CStringCrossWnd() {
    m_groundPens = nullptr;
}

BOOL CStringCrossWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                             UINT id) {
    return CWnd::Create(className, windowName, style, rect, parent, id);
}

BOOL CStringCrossWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_CROSS),
                                       GetSysColor(COLOR_WINDOW));
    return CWnd::PreCreateWindow(cs);
}

void CStringCrossWnd::SetView(const double* extents) {
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        RECT box{};
        dc.GetClipBox(&box);
        CBrush white(RGB(255, 255, 255));
        dc.FillRect(&box, &white);
    }
    if (extents == nullptr) {
        m_viewValid = 0;
        return;
    }
    // Left of right and top above bottom whichever way round they come, so
    // that the section is never shown mirrored or upside down.
    m_requested[0] = std::fmin(extents[0], extents[1]);
    m_requested[1] = std::fmax(extents[0], extents[1]);
    m_requested[2] = std::fmax(extents[2], extents[3]);
    m_requested[3] = std::fmin(extents[2], extents[3]);
    // Home follows each new view, so a later Refresh returns to these extents unless
    // SetHomeExtents replaces them first.
    std::copy(m_requested, m_requested + 4, m_home);
    if (m_hWnd != nullptr)
        GetClientRect(&m_client);
    // The client size has to be read before this call: FitView works from m_client and does not
    // read it anew.
    FitView();
    std::copy(m_requested, m_requested + 4, m_current);
    m_viewValid = 1;
}

void CStringCrossWnd::GetViewExtents(double extents[4]) const {
    std::copy(m_view, m_view + 4, extents);
}

void CStringCrossWnd::SetHomeExtents(const double extents[4]) {
    std::copy(extents, extents + 4, m_home);
}

void CStringCrossWnd::Refresh() {
    if (m_viewValid == 0)
        return;
    const double home[4] = {m_home[0], m_home[1], m_home[2], m_home[3]};
    SetView(home);
    FitView();
    Invalidate(TRUE);
}

// Fits the requested extents into the client at one scale, in world units per pixel, with heights
// multiplied by the exaggeration. The tighter direction sets the scale and a shift centres the
// other one. None of its inputs are changed, so a second call gives the same view.
void CStringCrossWnd::FitView() {
    const double L = m_requested[0], R = m_requested[1], T = m_requested[2], B = m_requested[3];
    const double E = m_exaggeration;
    const double w = m_client.right - m_client.left, h = m_client.bottom - m_client.top;
    int pixelsX = 96, pixelsY = 96;
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        pixelsX = std::max(1, dc.GetDeviceCaps(LOGPIXELSX));
        pixelsY = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
    }
    const double dX = R - L, dY = B - T, mX = (L + R) / 2, mY = (T + B) / 2;
    double left = L, right = R, top = T, bottom = B;
    m_scale = m_shiftX = m_shiftY = 0;
    // A client of no size leaves no scale: nothing is drawn until it has one.
    if (w > 0 && h > 0) {
        const double ratio = (h / pixelsY) / (w / pixelsX);
        const double k = std::fabs(dX) > 1e-12 ? std::fabs(E * dY / dX) : 0;
        if (k + coreTolerance(k) >= ratio) {
            // The height decides. With a 200 by 100 client at 96 dpi, exaggeration 2, offsets -10
            // to 10 and levels 105 to 95, ratio is 0.5 and k is 1; left and right become -5 and 5,
            // m_scale 0.2 and m_shiftX 25 - 100 = -75. Offset 0 then falls at x = 5 / 0.2 + 75 =
            // 100, the middle.
            left = mX - ratio * dX / 2;
            right = mX + ratio * dX / 2;
            m_scale = E * std::fabs(dY) / h;
            m_shiftX = ((right - left) / 2) / m_scale - w / 2;
        } else {
            // The width decides. The same client with offsets -20 to 20 and levels 101 to 99 has k
            // = 0.1; top and bottom become 100.5 and 99.5, m_scale 0.2 and m_shiftY 5 - 50 = -45,
            // so level 100 falls at y = 50.
            top = mY - ratio * dY / 2;
            bottom = mY + ratio * dY / 2;
            m_scale = dX / w;
            m_shiftY = E * ((top - bottom) / 2) / m_scale - h / 2;
        }
    }
    // Extents of no width or height (or reversed) give no usable scale.
    if (!std::isfinite(m_scale) || m_scale <= 0 || !std::isfinite(m_shiftX) || !std::isfinite(m_shiftY))
        m_scale = m_shiftX = m_shiftY = 0;
    m_view[0] = left;
    m_view[1] = right;
    m_view[2] = top;
    m_view[3] = bottom;
    m_origin[0] = left;
    m_origin[1] = top;
    m_viewRange[0] = right - left;
    m_viewRange[1] = bottom - top;
}

POINT CStringCrossWnd::WorldToClient(double offset, double level) const {
    if (m_scale <= 0)
        return POINT{0, 0};
    const double x = (offset - m_origin[0]) / m_scale - m_shiftX;
    // Levels grow upwards and pixels downwards, so the level is subtracted from the top. Only this
    // axis is exaggerated.
    const double y = m_exaggeration * (m_origin[1] - level) / m_scale - m_shiftY;
    return POINT{ToPixel(x), ToPixel(y)};
}

void CStringCrossWnd::SetSection(const XSECTION& section) {
    m_section.chainage = section.chainage;
    m_section.capacity = kSectionCapacity;
    // A count from outside is held to what the section can hold.
    const int count = std::clamp<int>(section.count, 0, kSectionCapacity);
    m_section.count = static_cast<std::int16_t>(count);
    std::copy(section.points, section.points + count, m_section.points);
}

void CStringCrossWnd::SetGroundProfile(int n, LongSection* profile) {
    if (n >= 0 && n < kGroundProfiles)
        m_groundProfiles[n] = profile;
}

void CStringCrossWnd::OnPaint() {
    // Made before any return: constructing the paint DC is what validates the window, and without
    // it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_viewValid == 0 || m_drawing || m_scale <= 0)
        return;
    m_drawing = true;
    DrawSection(dc, 1, 0);
    DrawLegend(dc);
    DrawGroundLines(dc);
    m_drawing = false;
}

void CStringCrossWnd::OnSetFocus(CWnd* oldWnd) {
    CWnd::OnSetFocus(oldWnd);
    EnableWindow(TRUE);
}

void CStringCrossWnd::DrawSection(CDC& dc, int pen, int shiftY) {
    const int count = std::clamp<int>(m_section.count, 0, kSectionCapacity);
    const auto at = [&](int i) {
        POINT p = WorldToClient(m_section.points[i].offset, m_section.points[i].elevation);
        p.y += shiftY;
        return p;
    };
    // A lone point has no line to show it, so it becomes a dot, even when its code is 't'.
    if (count == 1) {
        DrawDot(dc, at(0), pen);
        return;
    }
    for (int i = 0; i + 1 < count; ++i)
        DrawLine(dc, at(i), at(i + 1), pen, 1);
    if (count < 2)
        return;
    // The circles come after the section's lines, so that no line is drawn across them.
    for (int i = 0; i < count; ++i)
        if (m_section.points[i].code == 't') {
            const POINT p = at(i);
            DrawEllipse(dc, RECT{p.x - 3, p.y - 3, p.x + 3, p.y + 3}, pen, 2);
        }
}

// The triangle is 10 pixels wide and 14 high at any scale; only the number beside it follows the
// exaggeration.
void CStringCrossWnd::DrawLegend(CDC& dc) {
    constexpr int kPen = 14;
    DrawLine(dc, POINT{15, 15}, POINT{25, 15}, kPen, 1);
    DrawLine(dc, POINT{15, 15}, POINT{15, 1}, kPen, 1);
    DrawLine(dc, POINT{25, 15}, POINT{15, 1}, kPen, 1);
    DrawText(dc, "x", 20, 14, 12, 0, 0, kPen, 6);
    char exaggerated[16];
    std::snprintf(exaggerated, sizeof exaggerated, "%dx", m_exaggeration);
    DrawText(dc, exaggerated, 14, 14, 12, 0, 0, kPen, 7);
}

void CStringCrossWnd::DrawGroundLines(CDC& dc) {
    for (int n = 0; n < kGroundProfiles; ++n) {
        const LongSection* profile = m_groundProfiles[n];
        if (profile == nullptr || profile->Count() <= 1 || profile->First() == profile->Last())
            continue;
        const int pen = m_groundPens != nullptr ? m_groundPens[n] : 1;
        // Joins neighbouring points. One point without ground drops the segments on both sides of
        // it. A stored chainage of 215 is drawn at offset 215 - 200 = 15.
        for (const LSECTION* point = profile->First(); point != nullptr;) {
            const auto* next = static_cast<const LSECTION*>(point->Next());
            if (next == nullptr)
                break;
            // A point the extraction found no ground at (kept 0 high) breaks its
            // profile, so that a ground at datum 0 is told from none.
            if (point->code != kNoGroundCode && next->code != kNoGroundCode)
                DrawLine(dc, WorldToClient(point->chainage + kProfileStart, point->elevation),
                         WorldToClient(next->chainage + kProfileStart, next->elevation), pen, 1);
            point = next;
        }
    }
}

COLORREF CStringCrossWnd::PenColour(int pen) const {
    // A negative pen counts as pen 1. Of the others only the low byte is used, so 257 is pen 1
    // too. Without a CAD window the colour is black.
    if (pen < 0)
        pen = 1;
    CCadWindow* cad = terrainState().cad;
    return cad != nullptr ? cad->gsGetPenColor(pen & 0xFF) : RGB(0, 0, 0);
}

void CStringCrossWnd::DrawLine(CDC& dc, POINT from, POINT to, int pen, int width) {
    CPen line(PS_SOLID, width, PenColour(pen));
    CPen* previous = dc.SelectObject(&line);
    const int mode = dc.SetROP2(m_rasterMode);
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.SetROP2(mode);
    // The old pen goes back before the local one is destroyed, since a GDI object must not be
    // deleted while a DC still has it selected.
    dc.SelectObject(previous);
}

void CStringCrossWnd::DrawEllipse(CDC& dc, const RECT& box, int pen, int width) {
    CPen outline(PS_SOLID, width, PenColour(pen));
    CPen* previous = dc.SelectObject(&outline);
    const int mode = dc.SetROP2(m_rasterMode);
    const int middle = (box.top + box.bottom) / 2;
    // Equal start and end points make Arc draw the whole ellipse, and unlike Ellipse it leaves the
    // inside unfilled.
    dc.Arc(box.left, box.top, box.right, box.bottom, box.right, middle, box.right, middle);
    dc.SetROP2(mode);
    dc.SelectObject(previous);
}

void CStringCrossWnd::DrawDot(CDC& dc, POINT at, int pen) {
    CBrush fill(PenColour(pen));
    CBrush* previous = dc.SelectObject(&fill);
    const int mode = dc.SetROP2(m_rasterMode);
    dc.PatBlt(at.x, at.y, 2, 2, PATCOPY);
    dc.SetROP2(mode);
    dc.SelectObject(previous);
}

void CStringCrossWnd::DrawText(CDC& dc, const char* text, int x, int y, double height, double widthFactor,
                               double angle, int pen, int alignment) {
    if (text == nullptr)
        return;
    // CreateFont takes tenths of a degree. The fraction is cut off first, so 12.7 degrees becomes
    // 120.
    const int tenths = 10 * static_cast<int>(angle);
    CFont font;
    // A negative height asks for the character height instead of the cell height, and a width of 0
    // lets GDI pick the width that suits it.
    font.CreateFont(-static_cast<int>(height), static_cast<int>(height * widthFactor), tenths, tenths,
                    FW_NORMAL, 0, 0, 0, OEM_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    FF_MODERN | VARIABLE_PITCH, "");
    CFont* previousFont = dc.SelectObject(&font);
    const COLORREF previousColour = dc.SetTextColor(PenColour(pen));
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    m_textAlignment = static_cast<int>(TextAlignFlags(alignment));
    const UINT previousAlign = dc.SetTextAlign(static_cast<UINT>(m_textAlignment));
    // Each next line lies 1.5 heights lower.
    const std::string all(text);
    std::size_t start = 0;
    for (int line = 0;; ++line) {
        const std::size_t end = all.find('\n', start);
        const std::string piece =
            all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // At height 12 the second line lies 18 pixels below the first. Lines step straight down
        // whatever the angle, and a trailing newline adds an empty last piece.
        dc.TextOut(x, y + static_cast<int>(line * 1.5 * height), piece);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    dc.SetTextAlign(previousAlign);
    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousColour);
    dc.SelectObject(previousFont);
}
