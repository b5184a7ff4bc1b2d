#pragma once
// The section preview: a small child window that draws a cross-section-like
// picture in world units (offset across, elevation up) with a vertical
// exaggeration, straight onto the window in the CAD pens' colours. Mouse and
// typed input reach the owner as EVENT records through one callback; the
// owner draws everything again when told to paint. The keys M and D zoom
// about the cursor, W pans to it, R returns to the home view, S redraws.

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"
#include "platform/ui/wnd.h"

class CDC;
struct XSECTION;

// A view in world units by its edges: x at the left and right edges, y at
// the top and bottom edges (top above bottom when y grows upwards). Either
// pair may run the other way; the view then shows mirrored.
struct tPreviewRect {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

class CTemplateWnd : public CWnd {
public:
    using tCallback = void (*)(EVENT* event);

    // The keys the preview zooms, pans and redraws with, and Escape and
    // space, which end what the owner is picking: handed to the preview by
    // an owner whose dialog would take them otherwise.
    static bool TakesKey(WPARAM key);

    // exaggeration: 1 to 10 (values outside are taken at the nearer end).
    explicit CTemplateWnd(int exaggeration);
    ~CTemplateWnd() override;

    // The window as a visible, bordered child of owner at rect (the owner's
    // client coordinates) with the control id.
    BOOL Create(const RECT& rect, CWnd* owner, UINT id);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The callback in place (null: none); the one it replaces hears kind 8 first.
    void SetCallback(tCallback callback);
    tCallback GetCallback() const { return m_callback; }

    // Clears the window and shows rect fitted to the window at the
    // exaggeration, the zoom starting again at level '5'; null leaves the
    // window without a view. resetCursor puts the cursor at the top-left pixel.
    void SetView(const tPreviewRect* rect, int resetCursor);
    // The same for the four edges; the cursor stays.
    void SetView(double left, double right, double top, double bottom);
    // The view as fitted to the window.
    tPreviewRect GetView() const { return m_fitted; }
    bool IsViewSet() const { return m_viewSet; }
    // The home view, the rectangle R and ResetView go back to.
    void SetHomeView(const tPreviewRect& rect) { m_home = rect; }
    tPreviewRect GetHomeView() const { return m_home; }
    // With a view: the home view shown afresh, then a redraw.
    void ResetView();
    // The exaggeration (kept within 1 to 10), then the home view again.
    void SetExaggeration(int exaggeration);
    int GetExaggeration() const { return m_exaggeration; }
    // rect widened across or down to the window's shape about its centre,
    // fx and fy scaling the two directions (fx 0 takes rect as it is); it
    // becomes the fitted view and the mapping.
    void FitView(const tPreviewRect& rect, double fx, double fy);

    // Between the window's pixels and world units.
    PNT_2D_record PixelToWorld(int x, int y) const;
    CPoint WorldToPixel(double x, double y) const;

    // Drawing in world units, at once, meaningful while a view is set. Pens
    // are CAD pen numbers (negative: pen 1); widths are in pixels.
    void ClearWindow();
    void DrawLine(int pen, int width, double x1, double y1, double x2, double y2);
    // The section's points joined in order (2 pixels wide when thick), levels
    // lowered by shift; ticks marks the inner points with short uprights.
    void DrawSection(int pen, const XSECTION& section, double shift, int ticks, int thick);
    void DrawDot(int pen, double x, double y);
    void DrawCircle(int pen, int width, double x, double y, double radius);
    // height > 0 in world units (scaled as the view's levels are), < 0 in
    // pixels; widthFactor 0 keeps the font's own width; angle in degrees.
    // align: 1, 2 left, 4, 5 centred, 7, 8 right on the baseline; 3 left,
    // 6 centred, 9 right at the top; any other left at the top.
    void DrawText(const char* text, double x, double y, double height, double widthFactor, double angle,
                  int pen, int align);
    // The drawing goes to dc instead of the window while it is set (null:
    // the window again), so a caller can list what was drawn.
    void SetDrawingDevice(CDC* dc) { m_drawingDevice = dc; }

    // What the keys and the zoom work with.
    char ZoomLevel() const { return m_zoomLevel; }
    double ZoomFactor() const { return m_zoomFactor; }
    tPreviewRect ZoomBase() const { return m_zoomBase; }
    PNT_2D_record GetCursorPoint() const { return m_cursor; }
    void SetCursorPoint(PNT_2D_record p) { m_cursor = p; }

    // Messages. An owner may hand typed characters to OnChar.
    void OnPaint() override;
    void OnDestroy() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;

private:
    // The record filled anew with kind; the rest is the caller's.
    EVENT& NewEvent(int kind);
    void Send();
    void MouseEvent(int kind, UINT flags, CPoint point, int button);
    // M (in) or D (out) one level about the cursor.
    void Zoom(bool magnify);
    // The view centred on the cursor, which keeps its place under the pointer.
    void Pan();
    void Redraw();
    void FitToWindow(const tPreviewRect& rect);
    // The mouse pointer to the cursor's pixel, its own moves not reported.
    void MovePointerToCursor();

    int m_exaggeration = 1;
    tCallback m_callback = nullptr;
    EVENT m_event{};
    bool m_viewSet = false;
    tPreviewRect m_requested{};
    tPreviewRect m_fitted{};
    PNT_2D_record m_origin{};
    double m_spanX = 0.0;
    double m_spanY = 0.0;
    int m_width = 0;
    int m_height = 0;
    tPreviewRect m_zoomBase{};
    tPreviewRect m_home{};
    char m_zoomLevel = '5';
    double m_zoomFactor = 1.0;
    PNT_2D_record m_cursor{};
    bool m_movingPointer = false;
    CDC* m_drawingDevice = nullptr;
};
