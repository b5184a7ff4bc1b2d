#pragma once
// The road window: cross sections, long sections, vertical alignments, edge
// and superelevation diagrams and pipe alignments, drawn by the library that
// drives it when the window sends its hook a paint event. The window owns the
// mapping between world units and pixels (levels exaggerated by the ratio),
// the view operations, the cursor and the popup menu.
//
// A view rectangle (_bsRECT) is used by position: left = x at the left edge,
// right = x at the right edge, bottom = the level at the UPPER edge (the
// higher level, "Top"), top = the level at the lower edge ("Bottom").
// Nothing normalises it: a rectangle in the other order shows mirrored.

#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/wnd.h"

class CDC;
class CPen;
struct XSECTION;
class LongSection;

class CRoadWnd : public CWnd {
public:
    using tMessageHook = void (*)(int message, const char* text);
    using tEventHook = void (*)(EVENT* event);

    // Road messages 11024..11027 carry the texts of the frame's panes 0..3:
    // status, snap (or fixed grade), active item, coordinates.
    static constexpr int kFirstPaneMessage = 11024;
    static constexpr int kStatusMessage = 11024, kSnapMessage = 11025, kActiveMessage = 11026,
                         kCoordsMessage = 11027;
    // Sent to the frame when the view is closed: it hides its information bar.
    static constexpr UINT kViewClosedMessage = 12345;
    // Pens known only to lines and arcs: the button face and its shadow.
    static constexpr int kButtonFacePen = 999, kButtonShadowPen = 998;

    CRoadWnd();
    ~CRoadWnd() override;
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // --- set by the Database library's calls -------------------------------
    void MessageHook(tMessageHook hook) { m_messageHook = hook; }
    // Hands a text to the message hook (nothing without one).
    void SendHookMessage(int message, const char* text);
    void SetLayout(int layout) { m_layout = layout; }
    int GetLayout() const { return m_layout; }
    // A plan is drawn at true scale: the sections' exaggeration would turn its
    // arcs into ellipses, and layout mode has no exaggeration button to undo it.
    void UsePlanScale() { m_ratio = 1; }
    // The full view becomes the redraw limits.
    void SetRedrawLimits() { m_redrawLimits = m_fullView; }
    void GetRedrawLimits(_bsRECT& limits) const { limits = m_redrawLimits; }
    bool GetBusyInit() const { return m_busy != 0; }

    // --- view and drawing ----------------------------------------------------
    // Starts a view on rect, or makes the window inactive when rect is null;
    // the window is cleared first unless its caller clears it at once itself.
    void InitView(const _bsRECT* rect, int equations, int resetCursor, bool clear = true);
    // Asks for the view limits in the view settings dialog, then starts the
    // view (Cancel leaves the window inactive).
    void UserInit(double first, double second, double third, double fourth, int equations);
    // "Alter View limits": new full view from the view settings dialog.
    void SetViewLimits();
    void GetViewLimits(_bsRECT& rect) const { rect = m_window; }
    // Fits the window rectangle to the client area (callers pass 1, 1/ratio).
    void WindowScale(_bsRECT rect, double fx, double fy);
    PNT_2D_record WindowUser(int px, int py) const;
    CPoint UserWindow(double x, double y) const;
    void ZoomWindow(_bsRECT rect);
    // Advances the zoom box; 0 only when its first corner was placed.
    int ZoomBox(ZOOM_EVENT event);
    // One zoom step (the key in the event: m/M out, any other in) about the cursor.
    void PlotZoom();
    void Pan();
    void Redraw();
    void Refresh();
    void ClearView();
    void PlotGrids();
    void GridButtonClick();
    void ScaleButtonClick();

    void SetDrawingMode(int rop) { m_drawingMode = rop; }
    void SetLorg(int origin);
    void PlotLine(int pen, int width, double x1, double y1, double x2, double y2, int style);
    // The lines joining the points in turn, each clipped to the view as
    // PlotLine clips it; on the screen drawn as one run with one pen.
    void PlotPolyline(int pen, int width, const std::vector<PNT_2D_record>& points, double shift, int style);
    void PlotArc(int pen, int width, double cx, double cy, double sx, double sy, double ex, double ey,
                 int style);
    void PlotText(const char* text, double x, double y, double size, double widthFactor, double angle,
                  int pen, int origin);
    void PlotPoint(int pen, double x, double y);
    void PlotRect(double x1, double y1, double x2, double y2);
    void PlotSection(int pen, const XSECTION& section, double shift, int ticks, int bold);
    void PlotLongSection(int pen, const LongSection* section, double shift, int ticks, int bold);
    void DrawLine(int pen, int width, CPoint from, CPoint to, int style);
    // Lines from ends[2i] to ends[2i + 1], in the pen and mode DrawLine takes.
    void DrawLines(int pen, int width, const std::vector<POINT>& ends, int style);
    void DrawArc(int pen, int width, CPoint centre, CPoint start, CPoint end, int style);
    void DrawPoint(int pen, CPoint point);
    void DrawRect(CPoint p1, CPoint p2, int style);
    void DrawTextA(const char* text, CPoint point, double size, double widthFactor, double angle, int pen,
                   int origin);
    // The pixel primitives draw on dc instead of the client area while it is
    // set (null: the client area again), so a caller can list what a view draws.
    void SetDrawingDevice(CDC* dc) { m_drawingDevice = dc; }
    CDC* DrawingDevice() const { return m_drawingDevice; }

    // --- input and events ----------------------------------------------------
    // Replaces the hook; the old one first receives kind 8.
    void SetHookFunc(tEventHook hook);
    // The view is closed: the frame hides its information bar, the hook gets
    // kind 9 and is removed.
    void CloseCalled();
    void SendEvent(short code);
    void SetCursorPos(PNT_2D_record p);
    PNT_2D_record GetCursorPos() const { return m_cursor; }
    void FixGrade(PNT_2D_record p, double slope);
    void UnfixGrade();
    void DispOffEle(PNT_2D_record p);
    void SetPrompt(const char* text);
    void SetStatus(const char* text);
    void SetSnap(const char* text);
    void SetActiveSide(const char* text);
    void SetActive(const char* text);
    void SetActive(int a, int b);
    void SetCoords(const char* text);
    void SetCoords(PNT_2D_record p);
    // Exaggeration, mode, popup menu and (with legend) the legend of a ratio key.
    void SetRatio(const char* key, int legend);
    void InsertButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void MoveButtonClick();
    void GrdLineButtonClick();
    void CWayButtonClick();
    void RedrawButtonClick();
    void ZoomButtonClick();

    // --- legends ---------------------------------------------------------------
    // The one legend, made for this window's view in place of any other's.
    void CreateKeyDlg();
    // Closes the legend when it is this window's.
    void CloseKeyDlg();
    void SetSecLegend();
    void SetVerLegend();
    void SetEdgeLegend();
    void SetPipeLegend();

    // --- printing --------------------------------------------------------------
    void PrintButtonClick();
    void StartPrint(CDC* printer, RECT printable);
    void EndPrint() { m_printer = nullptr; }
    CPoint UserPrinter(double x, double y) const;
    void PrintLine(int pen, int width, CPoint from, CPoint to, CDC* dc);
    void PrintText(const char* text, CPoint point, double size, double widthFactor, double angle, int pen,
                   int origin);

    // --- read by the frame, the calls and tests --------------------------------
    bool IsActive() const { return m_active != 0; }
    int Ratio() const { return m_ratio; }
    int Mode() const { return m_menuKind; }
    char ZoomLevel() const { return m_zoomLevel; }
    double ZoomFactor() const { return m_zoomFactor; }
    const _bsRECT& ZoomBase() const { return m_zoomBase; }
    const _bsRECT& FullView() const { return m_fullView; }
    bool GridShown() const { return m_gridShown != 0; }
    bool FixedGrade() const { return m_fixedGrade != 0; }
    double Slope() const { return m_slope; }
    bool ZoomBoxMode() const { return m_zoomBoxMode != 0; }
    const char* SavedPrompt() const { return m_savedPrompt.c_str(); }
    CMenu& PopupMenu() { return m_popupMenu; }
    bool MenuBuilt() const { return m_menuBuilt != 0; }
    CDC* Printer() const { return m_printer; }

    // --- messages ----------------------------------------------------------------
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Popup commands 2024..2047; always handled.
    BOOL OnVertPopup(UINT id);

private:
    void ForceMove(PNT_2D_record p);
    void JumpTo(PNT_2D_record& p);
    PNT_2D_record AccurateCoordFromScreen(const CPoint& point) const;
    void DoButtonDown(UINT flags, CPoint point, UINT button);
    void DoButtonUp(UINT flags, CPoint point, UINT button);
    void CallHook();
    // Kind 9 to the hook, which is removed.
    void SendClosed();
    // A cursor move to p (onto the fixed grade) for the hook or the zoom box.
    void ReportMove(PNT_2D_record p, int shift, int control);
    void PlaceButtonEvent(int kind, UINT flags, CPoint point, UINT button);
    // A typed character (or the Zoom button) with its code raised by Control.
    void HandleCharacter(int code, int shift, int control);
    void PassCharacter(int code);
    void AskFixedSlope();
    void PrintTick(int pen, int width, double x, double y, bool verticalAxis);
    // The y of x on the fixed grade through the grade anchor.
    double GradeY(double x) const;
    // The client rectangle is read again (size changes, view starts).
    void ReadClientRect();
    // WindowScale as the view operations call it: 1 across, 1 / ratio up
    // (a ratio of 0 counting as 1).
    void FitToClient(const _bsRECT& rect);
    // The second corner of the zoom box placed: zoom to it, or cancel a box
    // without width or height.
    void FinishZoomBox();
    void RestorePrompt();
    // A pen of the colour and width lines of that pen number take, selected
    // with the drawing mode.
    void SelectLinePen(CDC& dc, CPen& made, int pen, int width, int style) const;
    // A text size as a height in pixels.
    double TextPixels(double size) const;

    tMessageHook m_messageHook = nullptr;
    RECT m_client{};
    double m_worldWidth = 0.0;
    double m_worldHeight = 0.0;
    _bsRECT m_window{};
    PNT_2D_record m_origin{};
    EVENT m_event{};
    tEventHook m_hook = nullptr;
    _bsRECT m_zoomBase{};
    _bsRECT m_fullView{};
    _bsRECT m_redrawLimits{};
    int m_zoomBoxMode = 0;
    int m_fixedGrade = 0;
    int m_active = 0;
    int m_equations = 0;
    int m_gridShown = 0;
    int m_busy = 1;
    PNT_2D_record m_gradeAnchor{};
    PNT_2D_record m_cursor{};
    double m_slope = 0.0;
    int m_ratio = 2;
    char m_zoomLevel = '5';
    int m_gridPen = 1;
    double m_gridX = 10.0;
    double m_gridY = 5.0;
    int m_layout = 0;
    int m_menuBuilt = 0;
    std::string m_savedPrompt;
    int m_drawingMode = R2_COPYPEN;
    int m_textAlign = 0;
    double m_zoomFactor = 1.0;
    short m_menuKind = -1;
    CDC* m_printer = nullptr;
    RECT m_printable{};
    CDC* m_drawingDevice = nullptr;
    CMenu m_popupMenu;
};
