// Texts in pixels on the road window: their size, font, origin and lines.
#include <cmath>
#include <cstring>
#include <vector>

#include "core/string_functions.h"
#include "database/roadwindow/road_wnd.h"
#include "road_pen_colour.h"
#include "road_pixel.h"
#include "road_text_turn.h"
#include "road_view_device.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr BYTE kPitchAndFamily = 0x22;
// Line after line, 1.2 text heights apart.
constexpr double kLineSpacing = 1.2;

}  // namespace

void CRoadWnd::SetLorg(int origin) {
    switch (origin) {
        case 1:
        case 2:
            m_textAlign = TA_BASELINE | TA_LEFT;
            break;
        case 4:
        case 5:
            m_textAlign = TA_BASELINE | TA_CENTER;
            break;
        case 6:
            m_textAlign = TA_TOP | TA_CENTER;
            break;
        case 7:
        case 8:
            m_textAlign = TA_BASELINE | TA_RIGHT;
            break;
        case 9:
            m_textAlign = TA_TOP | TA_RIGHT;
            break;
        default:
            m_textAlign = TA_TOP | TA_LEFT;
            break;
    }
}

// A negative size is in pixels; any other is in level units while the view
// has a height, so the text scales with the zoom and the exaggeration.
double CRoadWnd::TextPixels(double size) const {
    if (size < -1e-12)
        return -size;
    const double levels = std::fabs(m_window.bottom - m_window.top);
    const double height = m_client.bottom - m_client.top;
    if (levels * height > 1e-12)
        return size / levels * height;
    return size;
}

void CRoadWnd::DrawTextA(const char* text, CPoint point, double size, double widthFactor, double angle, int pen,
                         int origin) {
    if (text == nullptr)
        return;
    const double pixels = TextPixels(size);
    const int tenths = TextTurnTenths(angle);
    CFont font;
    font.CreateFont(-std::abs(TruncatedPixel(pixels)), TruncatedPixel(pixels * widthFactor), tenths, tenths,
                    FW_NORMAL, 0, 0, 0, OEM_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    kPitchAndFamily, "");
    tRoadViewDevice dc(this, m_drawingDevice);
    dc->SelectObject(&font);
    SetLorg(origin);
    dc->SetTextAlign(m_textAlign);
    dc->SetTextColor(RoadPenColour(pen));
    dc->SetBkMode(TRANSPARENT);
    const double radians = angle * kPi / 180.0;
    const int across = TruncatedPixel(kLineSpacing * pixels * std::sin(radians));
    const int down = TruncatedPixel(kLineSpacing * pixels * std::cos(radians));
    std::vector<char> line(std::strlen(text) + 1);
    for (int field = 1;; ++field) {
        coreGetField(text, "", line.data(), static_cast<int>(line.size()), field, '\n');
        if (line[0] == '\0')
            break;
        dc->TextOut(point.x, point.y, line.data());
        point.x += across;
        point.y += down;
    }
}
