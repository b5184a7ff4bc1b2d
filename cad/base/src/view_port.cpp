#include "cad/base/view_port.h"

#include <algorithm>
#include <cmath>

#include "cad/base/message_boxes.h"
#include "core/geometry_numeric.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"

namespace {

constexpr std::int32_t kScrollRange = 200;
constexpr std::int32_t kScrollRest = 100;
constexpr int kLineStep = 5;

}  // namespace

bool CadRect::ContainsPointTol(double x, double y) const {
    auto tol = [](double v) { return coreTolerance(v); };
    return x >= left - tol(left) && x <= right + tol(right) && y >= bottom - tol(bottom) &&
           y <= top + tol(top);
}

void cadMatrixMultiply3(const double a[9], const double b[9], double result[9]) {
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i * 3 + j] = b[i * 3] * a[j] + b[i * 3 + 1] * a[3 + j] + b[i * 3 + 2] * a[6 + j];
    for (int k = 0; k < 9; ++k)
        result[k] = r[k];
}

void cadTranslationMatrix(double dx, double dy, double m[9]) {
    const double t[9] = {1, 0, dx, 0, 1, dy, 0, 0, 1};
    std::copy(t, t + 9, m);
}

void cadRotationMatrix(double cosine, double sine, double m[9]) {
    const double r[9] = {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1};
    std::copy(r, r + 9, m);
}

void cadScaleMatrix(double sx, double sy, double m[9]) {
    const double s[9] = {sx, 0, 0, 0, sy, 0, 0, 0, 1};
    std::copy(s, s + 9, m);
}

void tViewPort::ComputeScale() {
    const double W = DeviceRect.right - DeviceRect.left;
    const double H = DeviceRect.bottom - DeviceRect.top;
    const double w = ViewRect.Width(), h = ViewRect.Height();
    Matrix[0] = W / w;
    Matrix[1] = 0;
    Matrix[2] = DeviceRect.left - ViewRect.left * Matrix[0];
    Matrix[3] = 0;
    Matrix[4] = -H / h;
    Matrix[5] = DeviceRect.top + ViewRect.top * H / h;
    Matrix[6] = 0;
    Matrix[7] = 0;
    Matrix[8] = 1;
}

void tViewPort::DeltaToExtentsPixels(double dx, double dy, double& X, double& Y) const {
    const double k = ViewRect.Width() / ExtentsRect.Width();
    X = dx * Matrix[0] * k;
    Y = -dy * Matrix[4] * k;
}

RECT tViewPort::RectToScreen(const CadRect& r) const {
    RECT out{};
    int X, Y;
    WorldToScreen(r.left, r.bottom, X, Y);
    out.left = X;
    out.top = Y;
    WorldToScreen(r.right, r.top, X, Y);
    out.right = X;
    out.bottom = Y;
    return out;
}

CadRect tViewPort::DeviceRectToDrawing(const RECT& r) const {
    CadRect out;
    ScreenToDrawing(r.left, r.bottom, out.left, out.bottom);
    ScreenToDrawing(r.right, r.top, out.right, out.top);
    return out;
}

void tViewPort::SetDeviceRect(const RECT& r) {
    DeviceRect = r;
    const double w = r.right - r.left;
    Aspect = w != 0 ? std::fabs((r.bottom - r.top) / w) : 0;
}

void tViewPort::SetPaintRect(const RECT& r) {
    PaintRect = r;
    WorldClipRect = DeviceRectToDrawing(PaintRect);
}

void tViewPort::SetClipRect(const RECT& r) {
    ClipRect = r;
    WorldClipRect = DeviceRectToDrawing(ClipRect);
}

void tViewPort::UpdateFromClient() {
    if (Matrix[0] == 0) {  // no window has set the transform yet
        WorldClipRect = ViewRect;
        return;
    }
    SetClipRect(DeviceRect);
}

void tViewPort::IntersectWorldClip(const CadRect& r) {
    if (r.left == -kLargestCoordinate && r.right == kLargestCoordinate)
        return;
    WorldClipRect.left = std::max(WorldClipRect.left, r.left);
    WorldClipRect.bottom = std::max(WorldClipRect.bottom, r.bottom);
    WorldClipRect.right = std::min(WorldClipRect.right, r.right);
    WorldClipRect.top = std::min(WorldClipRect.top, r.top);
    ClipRect = RectToScreen(WorldClipRect);
}

void tViewPort::ExtendWorldRect(const double r[4]) {
    if (r[0] > r[2] || r[1] > r[3])
        return;
    WorldClipRect.ExtendToPoint(r[0], r[1]);
    WorldClipRect.ExtendToPoint(r[2], r[3]);
}

void tViewPort::SetWindowWidth(double width, double cx, double cy) {
    cx = std::fmax(-kLargestCoordinate + width / 2, std::fmin(kLargestCoordinate - width / 2, cx));
    if (ExtentsRect.left == 0 && ExtentsRect.right == 0)
        ExtentsRect = {-width / 2, -width / 2, width / 2, width / 2};
    const double ratio = width / ExtentsRect.Width();
    if (std::fabs(ratio) < 1e-6) {
        cadBeep();
        width = ExtentsRect.Width() * 2e-6;
    } else if (ratio > 1e8) {
        cadBeep();
        width = ExtentsRect.Width() * 1e8 / 2;
    }
    if (DeviceRect.right - DeviceRect.left <= 1) {
        if (Owner != nullptr)
            Owner->HostWindow().GetClientRect(&DeviceRect);
        if (DeviceRect.right - DeviceRect.left == 0) {
            DeviceRect.right = 1;
            DeviceRect.bottom = 1;
        }
    }
    const double W = DeviceRect.right - DeviceRect.left;
    const double H = DeviceRect.bottom - DeviceRect.top;
    UnitsPerPixelX = UnitsPerPixelY = width / W;
    ViewRect.bottom = cy - H * UnitsPerPixelY / 2;
    ViewRect.top = ViewRect.bottom + H * UnitsPerPixelY;
    ViewRect.left = cx - W * UnitsPerPixelX / 2;
    ViewRect.right = ViewRect.left + W * UnitsPerPixelX;
    ComputeScale();
    m_setView = ViewRect;
    m_setWidth = width;
    m_setX = cx;
    m_setY = cy;
    if (Owner != nullptr)
        Owner->SetCursorPosition(cx, cy);
}

void tViewPort::GetWindowSetting(double& width, double& x, double& y) const {
    const CadRect& v = ViewRect;
    if (v.left == m_setView.left && v.right == m_setView.right && v.bottom == m_setView.bottom &&
        v.top == m_setView.top) {
        width = m_setWidth;
        x = m_setX;
        y = m_setY;
        return;
    }
    width = v.Width();
    v.Centre(x, y);
}

void tViewPort::FitPaper(const double paper[4]) {
    const double paperW = std::fabs(paper[2] - paper[0]) * DrawingUnitsPerMm / 40;
    const double paperH = std::fabs(paper[3] - paper[1]) * DrawingUnitsPerMm / 40;
    double width = paperW;
    if (paperW * Aspect <= paperH && Aspect >= 1e-6)
        width = paperH / Aspect;
    SetWindowWidth(width, 0, 0);
    const double onePixel = std::fabs(Matrix[0]) <= 1e-12 ? 0 : PixelsToDrawing(1.0);
    PaperRect = {-paperW / 2, -paperH / 2 + onePixel, paperW / 2 - onePixel, paperH / 2};
    ExtentsRect = ViewRect;
}

void tViewPort::SetClientRect(const RECT* given, int rulerHeight) {
    RECT r{};
    if (given != nullptr)
        r = *given;
    else if (Owner != nullptr)
        Owner->HostWindow().GetClientRect(&r);
    r.bottom -= rulerHeight;
    if (r.right - r.left < 2 || r.bottom - r.top < 2)
        return;
    SetDeviceRect(r);
    if (ExtentsRect.left == 0 && ExtentsRect.right == 0) {
        if (r.left == 0 && r.right > 30 && r.right < 2000 && Owner != nullptr)
            Owner->SetupPlot();
        else
            return;
    }
    const double W = r.right - r.left, H = r.bottom - r.top;
    auto reshape = [&](CadRect& rect) {
        double cx, cy;
        rect.Centre(cx, cy);
        const double u = rect.Width() / W;
        rect.bottom = cy - H * u / 2;
        rect.top = rect.bottom + H * u;
        rect.left = cx - W * u / 2;
        rect.right = rect.left + W * u;
        return u;
    };
    reshape(ExtentsRect);
    UnitsPerPixelX = UnitsPerPixelY = reshape(ViewRect);
    ComputeScale();
}

int tViewPort::ClipLineCut(double& x1, double& y1, double& x2, double& y2) const {
    const CadRect& c = WorldClipRect;
    auto code = [&](double x, double y) {
        int k = 0;
        if (y > c.top)
            k |= 8;
        else if (y < c.bottom)
            k |= 4;
        if (x > c.right)
            k |= 2;
        else if (x < c.left)
            k |= 1;
        return k;
    };
    bool exchanged = false;
    for (;;) {
        int c1 = code(x1, y1), c2 = code(x2, y2);
        if (c1 & c2)
            return 0;
        if (c1 == 0 && c2 == 0)
            return exchanged ? -1 : 1;
        if (c1 == 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            std::swap(c1, c2);
            exchanged = !exchanged;
        }
        if (c1 & 8) {
            x1 += (x2 - x1) * (c.top - y1) / (y2 - y1);
            y1 = c.top;
        } else if (c1 & 4) {
            x1 += (x2 - x1) * (c.bottom - y1) / (y2 - y1);
            y1 = c.bottom;
        } else if (c1 & 2) {
            y1 += (y2 - y1) * (c.right - x1) / (x2 - x1);
            x1 = c.right;
        } else {
            y1 += (y2 - y1) * (c.left - x1) / (x2 - x1);
            x1 = c.left;
        }
    }
}

void tViewPort::UpdateScrollBars(bool shown) {
    if (Owner != nullptr)
        Owner->HostWindow().ShowScrollBar(SB_BOTH, shown ? TRUE : FALSE);
    if (!shown)
        return;
    HScrollRange = VScrollRange = kScrollRange;
    HScrollPos = VScrollPos = HScrollBase = VScrollBase = kScrollRest;
    if (Owner != nullptr) {
        Owner->HostWindow().SetScrollRange(SB_HORZ, 0, kScrollRange, FALSE);
        Owner->HostWindow().SetScrollRange(SB_VERT, 0, kScrollRange, FALSE);
        Owner->HostWindow().SetScrollPos(SB_HORZ, kScrollRest, TRUE);
        Owner->HostWindow().SetScrollPos(SB_VERT, kScrollRest, TRUE);
    }
}

bool tViewPort::ScrollCode(unsigned code, unsigned pos, int pageStep, std::int32_t& position,
                           std::int32_t range) const {
    switch (code) {
        case SB_LINEUP:
            position -= kLineStep;
            return true;
        case SB_LINEDOWN:
            position += kLineStep;
            return true;
        case SB_PAGEUP:
            position -= pageStep;
            return true;
        case SB_PAGEDOWN:
            position += pageStep;
            return true;
        case SB_THUMBPOSITION:
            position = static_cast<std::int32_t>(pos);
            return true;
        case SB_TOP:
            position = 0;
            return true;
        case SB_BOTTOM:
            position = range;
            return true;
        default:
            return false;  // tracking and the end of scrolling
    }
}

void tViewPort::OnHScroll(unsigned code, unsigned pos, int pageStep) {
    if (ScrollCode(code, pos, pageStep, HScrollPos, HScrollRange))
        ScrollHorizontal();
}

void tViewPort::OnVScroll(unsigned code, unsigned pos, int pageStep) {
    if (ScrollCode(code, pos, pageStep, VScrollPos, VScrollRange))
        ScrollVertical();
}

void tViewPort::ScrollHorizontal() {
    HScrollPos = std::max(0, std::min(HScrollPos, HScrollRange));
    const int s = HScrollRange != 0 ? static_cast<int>((DeviceRect.right - DeviceRect.left) *
                                                       double(HScrollPos - HScrollBase) / HScrollRange)
                                    : 0;
    Scroll(s, 0, -s, 0);
}

void tViewPort::ScrollVertical() {
    VScrollPos = std::max(0, std::min(VScrollPos, VScrollRange));
    const int s = VScrollRange != 0 ? -static_cast<int>((DeviceRect.right - DeviceRect.left) *
                                                        double(VScrollPos - VScrollBase) / VScrollRange)
                                    : 0;
    Scroll(0, s, 0, s);
}

void tViewPort::Scroll(double dX, double dY, int shiftX, int shiftY) {
    // A scroll is no break, before or after.
    if (Owner != nullptr) {
        Owner->ClearUserBreak();
        Owner->EraseBand();
    }
    double dx, dy, cx, cy;
    PixelDeltaToDrawing(dX, dY, dx, dy);
    GetViewCentre(cx, cy);
    SetWindowWidth(ViewRect.Width(), cx + dx, cy + dy);
    if (Owner != nullptr) {
        RECT r = Owner->ScrollRect();
        Owner->HostWindow().ScrollWindow(shiftX, shiftY, &r, &r);
    }
    UpdateScrollBars(true);
    if (Owner != nullptr)
        Owner->ClearUserBreak();
}
