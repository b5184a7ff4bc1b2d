#pragma once
// The view port of a CAD window: drawing units (100000 per millimetre of
// paper, y upwards) to device pixels (y downwards) and back, the view window,
// the reference window of the zoom limits, the paper outline, the clip
// rectangles of the renderers and the two scroll bars.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"
#include "platform/win/windefs.h"

class CWnd;

// What the view port asks of the window that shows it: the window itself
// (client area, scroll bars, scrolling), the cursor moved with the view, the
// plot set-up of a window shown for the first time and its user-break flag.
class CAD_EXPORT tViewHost {
public:
    virtual ~tViewHost() = default;
    virtual CWnd& HostWindow() = 0;
    virtual void SetCursorPosition(double x, double y) = 0;
    virtual void SetupPlot() = 0;
    virtual void ClearUserBreak() = 0;
    // Takes the figure between picks and the cursor off the screen before its picture moves.
    virtual void EraseBand() = 0;
    // The part of the client area whose picture a scroll moves.
    virtual RECT ScrollRect() = 0;
};

inline constexpr double DrawingUnitsPerMm = 100000.0;

// 3 by 3 matrices stored row by row, acting on points as columns (x, y, 1).
// The product is b × a: a acts first.
CAD_EXPORT void cadMatrixMultiply3(const double a[9], const double b[9], double result[9]);
CAD_EXPORT void cadTranslationMatrix(double dx, double dy, double m[9]);
// A turn by the angle whose cosine and sine are given, about the origin.
CAD_EXPORT void cadRotationMatrix(double cosine, double sine, double m[9]);
CAD_EXPORT void cadScaleMatrix(double sx, double sy, double m[9]);

class CAD_EXPORT tViewPort {
public:
    tViewPort() = default;
    explicit tViewPort(tViewHost* owner) : Owner(owner) {}
    void SetOwner(tViewHost* owner) { Owner = owner; }

    void ComputeScale();
    double* GetScaleRef() { return Matrix; }
    // Inline: the renderers place every vertex they draw through them.
    void WorldToScreen(double x, double y, int& X, int& Y) const {
        double dX, dY;
        WorldToScreenD(x, y, dX, dY);
        X = static_cast<int>(HeldToDevice(dX));
        Y = static_cast<int>(HeldToDevice(dY));
    }
    void WorldToScreenD(double x, double y, double& X, double& Y) const {
        if (m_rotated) {
            X = x * Matrix[0] + y * Matrix[1] + Matrix[2];
            Y = x * Matrix[3] + y * Matrix[4] + Matrix[5];
        } else {
            X = x * Matrix[0] + Matrix[2];
            Y = y * Matrix[4] + Matrix[5];
        }
    }
    void WorldToScreenLinear(double x, double y, double& X, double& Y) const {
        X = x * Matrix[0] + Matrix[2];
        Y = y * Matrix[4] + Matrix[5];
    }
    double DrawingToPixels(double length) const { return length * Matrix[0]; }
    double DrawingToPixelsY(double length) const { return -length * Matrix[4]; }
    void DeltaToExtentsPixels(double dx, double dy, double& X, double& Y) const;
    double PixelsToDrawing(double length) const { return length / Matrix[0]; }
    void PixelDeltaToDrawing(double dX, double dY, double& dx, double& dy) const {
        dx = dX / Matrix[0];
        dy = -dY / Matrix[4];
    }
    void ScreenToDrawing(int X, int Y, double& x, double& y) const { ScreenToDrawingD(X, Y, x, y); }
    void ScreenToDrawingD(double X, double Y, double& x, double& y) const {
        x = (X - Matrix[2]) / Matrix[0];
        y = (Y - Matrix[5]) / Matrix[4];
    }
    RECT RectToScreen(const CadRect& r) const;
    CadRect DeviceRectToDrawing(const RECT& r) const;

    void SetDeviceRect(const RECT& r);
    const RECT& GetDeviceRect() const { return DeviceRect; }
    double GetAspect() const { return Aspect; }
    void SetPaintRect(const RECT& r);
    RECT* GetPaintRectRef() { return &PaintRect; }
    void SetClipRect(const RECT& r);
    RECT* GetClipRect() { return &ClipRect; }
    void UpdateFromClient();
    void IntersectWorldClip(const CadRect& r);
    // Widens the world clip rectangle by r (min x, min y, max x, max y); an
    // empty r changes nothing.
    void ExtendWorldRect(const double r[4]);
    void SetViewRect(const CadRect& r) { ViewRect = r; }
    CadRect* GetViewRect() { return &ViewRect; }
    const CadRect& ViewWindow() const { return ViewRect; }
    double GetViewWidth() const { return ViewRect.Width(); }
    void GetViewCentre(double& x, double& y) const { ViewRect.Centre(x, y); }
    // The view window's width and centre as SetWindowWidth was last given
    // them, while the window is still the one it made: set again, they give
    // the same window to the last bit. Otherwise its width and centre.
    void GetWindowSetting(double& width, double& x, double& y) const;
    void CopyViewRect(CadRect& out) const { out = ViewRect; }
    CadRect* GetWorldRect() { return &WorldClipRect; }
    const CadRect& WorldClip() const { return WorldClipRect; }
    void SetExtentsRect(const CadRect& r) { ExtentsRect = r; }
    CadRect* GetExtentsRect() { return &ExtentsRect; }
    CadRect* GetPaperRect() { return &PaperRect; }
    void SetObjectFlag(std::int32_t flag) { ClipObjects = flag; }
    std::int32_t GetObjectFlag() const { return ClipObjects; }
    double GetUnitsPerPixel() const { return UnitsPerPixelX; }

    // Paper limits in fortieths of a millimetre (min x, min y, max x, max y).
    void FitPaper(const double paperLimits[4]);
    void SetWindowWidth(double width, double cx, double cy);
    void CentreOn(double cx, double cy) { SetWindowWidth(ViewRect.Width(), cx, cy); }
    // rect null: the owner's client area. rulerHeight is taken off the bottom.
    void SetClientRect(const RECT* rect, int rulerHeight);

    // Cohen-Sutherland against the world clip rectangle: 0 rejected, 1
    // accepted, -1 accepted with the ends exchanged. A line within the
    // rectangle, the most drawn, is accepted here without a call.
    int ClipLine(double& x1, double& y1, double& x2, double& y2) const {
        return InWorldClip(x1, y1) && InWorldClip(x2, y2) ? 1 : ClipLineCut(x1, y1, x2, y2);
    }
    // On or inside the world clip rectangle (a coordinate that is not a
    // number is taken as inside, as the clip takes it).
    bool InWorldClip(double x, double y) const {
        const CadRect& c = WorldClipRect;
        return !(y > c.top) && !(y < c.bottom) && !(x > c.right) && !(x < c.left);
    }

    // Scroll bars: they rest in the middle; moving one pans by a share of the window.
    void UpdateScrollBars(bool shown);
    void OnHScroll(unsigned code, unsigned pos, int pageStep);
    void OnVScroll(unsigned code, unsigned pos, int pageStep);
    void ScrollHorizontal();
    void ScrollVertical();
    std::int32_t GetHScrollPos() const { return HScrollPos; }
    std::int32_t GetVScrollPos() const { return VScrollPos; }

    // Rotated drawing of a dragged selection (drag mode 7).
    void SetRotated(bool on) { m_rotated = on; }

    RECT DeviceRect{};
    RECT PaintRect{};
    RECT ClipRect{};
    double UnitsPerPixelX = 0;
    double UnitsPerPixelY = 0;
    double Aspect = 0;
    // A view port without a window keeps the default paper's outline as its
    // view and clip rectangles, so windowless engines see their drawing.
    CadRect ViewRect{-5588.0, -4318.0, 5588.0, 4318.0};
    CadRect ExtentsRect;
    CadRect PaperRect;
    CadRect WorldClipRect{-5588.0, -4318.0, 5588.0, 4318.0};
    std::int32_t ClipObjects = 1;
    std::int32_t HScrollRange = 0, VScrollRange = 0;
    std::int32_t HScrollPos = 0, VScrollPos = 0;
    std::int32_t HScrollBase = 0, VScrollBase = 0;
    tViewHost* Owner = nullptr;
    double Matrix[9] = {};

private:
    // Far-off points are held to what a device coordinate can carry; a
    // coordinate that is not a number goes to the far end, as fmin takes it.
    static double HeldToDevice(double v) {
        constexpr double kLimit = 1e9;
        if (!(v < kLimit))
            return kLimit;
        return v < -kLimit ? -kLimit : v;
    }
    // ClipLine of a line not wholly inside.
    int ClipLineCut(double& x1, double& y1, double& x2, double& y2) const;
    bool ScrollCode(unsigned code, unsigned pos, int pageStep, std::int32_t& position,
                    std::int32_t range) const;
    void Scroll(double dX, double dY, int shiftX, int shiftY);
    bool m_rotated = false;
    CadRect m_setView;
    double m_setWidth = 0, m_setX = 0, m_setY = 0;
};
