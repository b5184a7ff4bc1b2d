// Between world units and the window's pixels: the window rectangle fitted to
// the client area at equal scales, then its levels exaggerated by the ratio.

#include <cmath>

#include "database/roadwindow/road_wnd.h"
#include "platform/ui/paint_dc.h"
#include "road_pixel.h"

namespace {

constexpr double kTiny = 1e-12;

double OrOne(double v) {
    return std::fabs(v) <= kTiny ? 1.0 : v;
}

// |half| with the sign of its own difference (zero counts as positive).
double Signed(double half, double difference) {
    return difference < 0.0 ? -std::fabs(half) : std::fabs(half);
}

// A pixel's share of a side: a client area with no pixels that way (a hidden or
// minimised frame) shows all of it at the origin, not at 0 / 0.
double Fraction(int pixel, double pixels) {
    return pixels != 0.0 ? pixel / pixels : 0.0;
}

// Within one pixel size, give or take rounding.
bool WithinPixel(double a, double b, double pixel) {
    return std::fabs(a - b) <= pixel + pixel * kTiny + kTiny;
}

}  // namespace

void CRoadWnd::ReadClientRect() {
    GetClientRect(&m_client);
}

void CRoadWnd::WindowScale(_bsRECT rect, double fx, double fy) {
    if (std::fabs(fx) <= kTiny) {
        m_window = rect;
    } else {
        const double width = m_client.right - m_client.left;
        const double height = m_client.bottom - m_client.top;
        CClientDC dc(this);
        const double a = OrOne(width / OrOne(dc.GetDeviceCaps(LOGPIXELSX)));
        const double b = height / OrOne(dc.GetDeviceCaps(LOGPIXELSY));
        const double s = OrOne(b / a);
        const double dx = OrOne(rect.right - rect.left);
        const double dy = rect.top - rect.bottom;
        const double q = std::fabs(dy / dx);
        const double cx = (rect.left + rect.right) / 2.0;
        const double cy = (rect.bottom + rect.top) / 2.0;
        double halfWidth = 0.0;
        double halfHeight = 0.0;
        if (q + (q * kTiny + kTiny) >= s) {
            halfWidth = std::fabs(dy * fx / s / 2.0);
            halfHeight = std::fabs(dy * fy / 2.0);
        } else {
            halfHeight = std::fabs(dx * fy * s / 2.0);
            halfWidth = std::fabs(dx * fx / 2.0);
        }
        halfWidth = Signed(halfWidth, dx);
        halfHeight = Signed(halfHeight, dy);
        m_window = _bsRECT{cx - halfWidth, cx + halfWidth, cy - halfHeight, cy + halfHeight};
    }
    m_origin = PNT_2D_record{m_window.left, m_window.bottom};
    m_worldWidth = m_window.right - m_window.left;
    m_worldHeight = m_window.top - m_window.bottom;
}

CPoint CRoadWnd::UserWindow(double x, double y) const {
    const double width = m_client.right - m_client.left;
    const double height = m_client.bottom - m_client.top;
    return CPoint(TruncatedPixel(width * (x - m_origin.x) / m_worldWidth),
                  TruncatedPixel(height * (y - m_origin.y) / m_worldHeight));
}

PNT_2D_record CRoadWnd::WindowUser(int px, int py) const {
    const double width = m_client.right - m_client.left;
    const double height = m_client.bottom - m_client.top;
    return PNT_2D_record{Fraction(px, width) * m_worldWidth + m_origin.x,
                         Fraction(py, height) * m_worldHeight + m_origin.y};
}

// The cursor stays where a caller placed it while the mouse only jitters
// within a pixel of it.
PNT_2D_record CRoadWnd::AccurateCoordFromScreen(const CPoint& point) const {
    const PNT_2D_record m = WindowUser(point.x, point.y);
    const double width = m_client.right - m_client.left;
    const double height = m_client.bottom - m_client.top;
    const double pixelX = std::fabs(m_worldWidth / width);
    const double pixelY = std::fabs(m_worldHeight / height);
    const bool within = WithinPixel(m.x, m_cursor.x, pixelX) && WithinPixel(m.y, m_cursor.y, pixelY);
    return within ? m_cursor : m;
}
