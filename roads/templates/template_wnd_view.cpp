// The section preview's view: fitting a world rectangle to the window at the
// exaggeration, the mapping to and from pixels, zoom levels and panning.
#include <algorithm>
#include <cmath>

#include "platform/ui/paint_dc.h"
#include "templates/template_pixel.h"
#include "templates/template_wnd.h"

namespace {

constexpr double kTiny = 1e-12;
constexpr int kLeastExaggeration = 1;
constexpr int kMostExaggeration = 10;

// The width and height the levels '1' to '9' take of the zoom base.
constexpr double kLevelFactors[] = {0.25, 0.375, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

// |half| in the direction of its own span, so a view keeps its orientation.
double Directed(double half, double span) {
    return span < 0.0 ? -std::fabs(half) : std::fabs(half);
}

// A pixel's share of a side; a window with no pixels that way shows all of
// it at the origin.
double Share(int pixel, int pixels) {
    return pixels != 0 ? static_cast<double>(pixel) / pixels : 0.0;
}

tPreviewRect CentredOn(double cx, double cy, double halfWidth, double halfHeight) {
    return tPreviewRect{cx - halfWidth, cx + halfWidth, cy - halfHeight, cy + halfHeight};
}

}  // namespace

void CTemplateWnd::FitView(const tPreviewRect& rect, double fx, double fy) {
    if (std::fabs(fx) <= kTiny) {
        m_fitted = rect;
    } else {
        double perInchX = 0.0;
        double perInchY = 0.0;
        if (GetSafeHwnd() != nullptr) {
            CClientDC dc(this);
            perInchX = dc.GetDeviceCaps(LOGPIXELSX);
            perInchY = dc.GetDeviceCaps(LOGPIXELSY);
        }
        // The window's height over its width in inches; a window without a
        // size or resolution counts as square.
        const double inchesWide = perInchX > 0.0 ? m_width / perInchX : 0.0;
        const double inchesHigh = perInchY > 0.0 ? m_height / perInchY : 0.0;
        const double aspect = inchesWide > kTiny && inchesHigh > kTiny ? inchesHigh / inchesWide : 1.0;
        const double spanX = rect.right - rect.left;
        const double spanY = rect.bottom - rect.top;
        // A rectangle without width but with height is all height: it is
        // the height that must fit, else the view would have no width at all.
        const bool noWidth = std::fabs(spanX) <= kTiny;
        const double data = noWidth ? 0.0 : std::fabs(spanY / spanX);
        double halfWidth = 0.0;
        double halfHeight = 0.0;
        if ((noWidth && std::fabs(spanY) > kTiny) || data + kTiny * std::fabs(data) + kTiny >= aspect) {
            halfHeight = std::fabs(fy * spanY / 2.0);
            halfWidth = std::fabs(fx * spanY / aspect / 2.0);
        } else {
            halfWidth = std::fabs(fx * spanX / 2.0);
            halfHeight = std::fabs(fy * spanX * aspect / 2.0);
        }
        m_fitted = CentredOn((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0,
                             Directed(halfWidth, spanX), Directed(halfHeight, spanY));
    }
    m_origin = PNT_2D_record{m_fitted.left, m_fitted.top};
    m_spanX = m_fitted.right - m_fitted.left;
    m_spanY = m_fitted.bottom - m_fitted.top;
}

void CTemplateWnd::FitToWindow(const tPreviewRect& rect) {
    FitView(rect, 1.0, 1.0 / m_exaggeration);
}

PNT_2D_record CTemplateWnd::PixelToWorld(int x, int y) const {
    return PNT_2D_record{Share(x, m_width) * m_spanX + m_origin.x, Share(y, m_height) * m_spanY + m_origin.y};
}

CPoint CTemplateWnd::WorldToPixel(double x, double y) const {
    return CPoint(TemplatePixel(m_width * (x - m_origin.x) / m_spanX),
                  TemplatePixel(m_height * (y - m_origin.y) / m_spanY));
}

void CTemplateWnd::SetView(const tPreviewRect* rect, int resetCursor) {
    ClearWindow();
    if (rect == nullptr) {
        m_viewSet = false;
        return;
    }
    m_requested = *rect;
    m_zoomBase = *rect;
    RECT client{};
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    m_width = client.right - client.left;
    m_height = client.bottom - client.top;
    FitToWindow(m_requested);
    m_viewSet = true;
    m_zoomLevel = '5';
    m_zoomFactor = 1.0;
    if (resetCursor != 0)
        m_cursor = PixelToWorld(0, 0);
}

void CTemplateWnd::SetView(double left, double right, double top, double bottom) {
    const tPreviewRect rect{left, right, top, bottom};
    SetView(&rect, 0);
}

void CTemplateWnd::ResetView() {
    if (!m_viewSet)
        return;
    SetView(m_home.left, m_home.right, m_home.top, m_home.bottom);
    Redraw();
}

void CTemplateWnd::SetExaggeration(int exaggeration) {
    m_exaggeration = std::clamp(exaggeration, kLeastExaggeration, kMostExaggeration);
    ResetView();
}

void CTemplateWnd::Zoom(bool magnify) {
    if (m_zoomLevel < '1' || m_zoomLevel > '9')
        return;
    char level = static_cast<char>(m_zoomLevel + (magnify ? -1 : 1));
    if (level < '1' || level > '9') {
        // Past the last level the view shown becomes the base to go on from.
        m_zoomBase = m_fitted;
        level = magnify ? '4' : '6';
    }
    m_zoomLevel = level;
    m_zoomFactor = kLevelFactors[level - '1'];
    const double halfWidth = m_zoomFactor * (m_zoomBase.right - m_zoomBase.left) / 2.0;
    const double halfHeight = m_zoomFactor * (m_zoomBase.bottom - m_zoomBase.top) / 2.0;
    FitToWindow(CentredOn(m_cursor.x, m_cursor.y, halfWidth, halfHeight));
    MovePointerToCursor();
    Redraw();
}

void CTemplateWnd::Pan() {
    const double dx = m_cursor.x - (m_fitted.left + m_fitted.right) / 2.0;
    const double dy = m_cursor.y - (m_fitted.top + m_fitted.bottom) / 2.0;
    FitToWindow(
        tPreviewRect{m_fitted.left + dx, m_fitted.right + dx, m_fitted.top + dy, m_fitted.bottom + dy});
    Redraw();
    m_cursor.x += dx;
    m_cursor.y += dy;
}
