#pragma once
// The drawing window of the CAD library and its public face: it owns the
// window's engine (drawing, verbs, cursor), its view port, renderer and
// device-context wrapper, paints the drawing through a back buffer, dispatches
// mouse input to a hooked input function of another library, and offers the
// gs drawing API (tPrimBuffer) through which other libraries build and read
// primitives.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"
#include "cad/base/command_host.h"
#include "cad/base/tick_pacer.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/dialog_prompts.h"
#include "cad/store/polyline_records.h"
#include "cad/window/prim_buffer.h"
#include "core/geometry_records.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/wnd.h"

class tDC;
struct tHatchDialogValues;
struct tDigitPoint;
class UI_LIST;
class tRenderer;
class tInputEngine;
class tCursor;
class CRuler;

using tInputFunction = void (*)(class CCadWindow* window, short code, double x, double y);
// The rectangle of the hooks (Core's _bsRECT) is in world units.
using tPaintHook = void (*)(_bsRECT* rect);

// Input codes of the hooked input function.
enum : short {
    kCodeStart = 1,
    kCodeMove = 2,
    kCodePoint = 3,
    kCodeLeftUp = 4,
    kCodeRightDown = 5,
    kCodeRightUp = 6,
    kCodeEnd = 7,
    kCodeSuspend = 8,
    kCodeResume = 9,
    kCodeLeftDouble = 11,
    kCodeRightDouble = 12,
};

// Holds the engine, so that it exists before the gs protocol that works on it.
struct CAD_EXPORT tCadEngineHolder {
    std::unique_ptr<tCadEngine> engine = std::make_unique<tCadEngine>();
};

class CAD_EXPORT CCadWindow : private tCadEngineHolder,
                              public CWnd,
                              public tPrimBuffer,
                              public tCommandHost,
                              public tCadView {
public:
    // The name under which the tablet message is registered when the library
    // loads, and that message's number.
    static const char* const szTCDigitize;
    static UINT WM_PQDIGITIZE;

    explicit CCadWindow(CWnd* parentFrame);
    // Only for creation by class at run time, which is not supported: reports
    // "Incorrect CCadWindow constructor" and the window cannot be created.
    CCadWindow();
    ~CCadWindow() override;

    // Creates the window as a child of the parent frame (or a top-level
    // window without one) with the given client size.
    BOOL CreateView(int width, int height);
    // Creates the window in a rectangle of the parent frame's client area (a
    // dialog's preview frame) with the styles given, such as child, visible and
    // bordered, and the control id; FALSE without a parent frame.
    BOOL CreateInRect(const RECT& rect, DWORD style, UINT id);

    tCadEngine& Engine() override { return *engine; }
    CWnd* GetParentFrame() const { return m_parentFrame; }
    tViewPort* GetVPort() override { return &engine->GetViewPort(); }
    tDC* GetpDC() { return m_dc.get(); }
    // Replaces the wrapper; the caller keeps the old one (returned).
    tDC* SetpDC(tDC* dc);
    tRenderer& Renderer() override { return *m_renderer; }
    tInputEngine& Input() override { return *m_input; }
    tCursor& Cursor() override;

    // Redraws the whole view onto another device context (a bitmap, a
    // recording context, a printer) through a temporary wrapper.
    int DrawOn(CDC& dc);
    virtual void OnDraw(CDC* dc);
    void OnInitialUpdate();
    void AdjustSizeAndRuler();
    void SetupPlot() override;
    // Library-wide set-up of a new window: folder name, plotter channel, sine
    // table, stroke-font table and tablet.
    void Setup();
    // A tablet point (tablet counts) sent by the digitiser driver.
    void OnTCDigitize(const tDigitPoint& point);
    void AllocMemory() {}
    CWnd& HostWindow() override { return *this; }
    // A fresh, empty drawing: new drawing objects, the cursor at its defaults,
    // and the first-update steps to run again.
    void ResetState();
    // Clears the window to a new drawing, offering to store the changed one
    // first when ask is set; -1 when the user cancelled or storing failed.
    int ClearToNewDrawing(bool ask);
    int gsNewDrawing() { return ClearToNewDrawing(true); }
    void SetViewDirty() override { m_viewDirty = true; }
    void Refresh() override;
    // Sets the view to the given width centred on a point (drawing units) and repaints.
    void ZoomTo(double width, double cx, double cy);
    void ShowLastpt() override;

    // The cursor position in drawing units (the view port moves it).
    void SetCursorPosition(double x, double y) override;
    void MoveMousePointer(int pixelX, int pixelY) override;
    void ShowDoneButton(bool show) override;

    // Prompts and status.
    void gsSetPrompt(const char* text) override;
    const std::string& GetStandardPrompt() const override { return m_standardPrompt; }
    void gsSetHelpText(const char* text);
    void SetCoords(double x, double y);
    void ShowCoordinates() override { SetCoords(0, 0); }
    // The pair last given to SetCoords.
    double GetLastCoordX() const { return m_lastCoords[0]; }
    double GetLastCoordY() const { return m_lastCoords[1]; }
    // Drawing-defaults fields of the coordinate panes (int16).
    static constexpr std::int32_t kCoordOrder = 24, kCoordDecimals = 190;
    // The view defaults' polar (distance and bearing) coordinate switch.
    static constexpr std::int32_t kViewPolarCoords = 18;
    // An angle in the drawing's angle format, seconds cut to a step (0 none); never relative.
    std::string gsAngToMinSec(double degrees, int secondsStep);
    void SetDataDirty(bool dirty) override;
    bool GetIsDataDirty() const { return engine->IsDataDirty(); }
    int gsExecuteFunctionFromFrontEnd(const char* line, int pointSource);
    void SetAbortFlag(bool on) override;
    int CheckEscapePressed(int& flag, int clear);
    bool GetAbortFlag() const override { return m_abort; }
    int gsGetRedrawFlag() const { return m_redrawing ? 1 : 0; }
    void gsSetDrawMode(int code);
    // A new paper size index and drawing scale about the drawing origin (no prompts).
    int gsSetScale(int paperIndex, double scale);
    // The pen dialog (logical pens offered, no colour-mode switch) starting at
    // pen; the pen chosen, the same pen after Cancel. The first argument is not used.
    long gsSetupPenDialog(const char* unused, long pen, CWnd* parent);
    // The hatch or solid-fill dialog on settings (its reserved word set to 0):
    // 0 accepted, -1 otherwise.
    std::int16_t gsHatchDlg(const char* message, tHatchDialogValues& settings);
    // True means the window must stay open (work runs, or the user cancelled saving).
    bool gsCanClose();
    // Yes, No or Cancel (IDYES ...): read from a macro or typed-ahead text when
    // input is pending, else asked in a box.
    int AskYesNoCancel(const char* question, const char* caption);
    // The project flag and the two import options taken while the host opens its project.
    void SetCDOpenFlags(bool project, int option1, int option2) {
        m_projectFlag = project;
        m_openOptions[0] = option1 != 0 ? 1 : 0;
        m_openOptions[1] = option2 != 0 ? 1 : 0;
    }
    const int* GetCDOpenOptions() const { return m_openOptions; }

    // Input dispatch and hooks.
    void FunctionHook(tInputFunction function);
    void EndFunc() override;
    void SuspendFunc() override;
    void ResumeFunc() override;
    bool GetFunctionActive() override { return m_inputFunction != nullptr && !m_suspended; }
    void DLLMouseMess(short message, WPARAM wParam, LPARAM lParam);
    void OnFuncMessage(short message, double x, double y, long wParam, long lParam) override;
    void OtherPaintHook(tPaintHook before, tPaintHook after) {
        m_paintHooks[0] = before;
        m_paintHooks[1] = after;
    }
    void TerrainPrePaintHook(tPaintHook hook) { m_paintHooks[2] = hook; }
    void TerrainPostPaintHook(tPaintHook hook) { m_paintHooks[3] = hook; }
    void SewerPaintHook(tPaintHook hook) { m_paintHooks[4] = hook; }
    void StormPaintHook(tPaintHook hook) { m_paintHooks[5] = hook; }
    void WaterPaintHook(tPaintHook hook) { m_paintHooks[6] = hook; }
    void MapPaintHook(tPaintHook hook) { m_paintHooks[7] = hook; }
    void TerrainSnapHook(tSnapHook hook) { m_snapHooks[0] = hook; }
    void SewerSnapHook(tSnapHook hook) { m_snapHooks[1] = hook; }
    void StormSnapHook(tSnapHook hook) { m_snapHooks[2] = hook; }
    void WaterSnapHook(tSnapHook hook) { m_snapHooks[3] = hook; }
    void MapSnapHook(tSnapHook hook) { m_snapHooks[4] = hook; }
    // The snap hooks in the order terrain, sewer, storm, water, map.
    tSnapHook GetSnapHook(int index) const override {
        return index >= 0 && index < 5 ? m_snapHooks[index] : nullptr;
    }

    // The view defaults' scroll-bar switch and page step.
    static constexpr std::int32_t kViewScrollBars = 66, kViewPageStep = 68;

    // Redraw switches of the window.
    bool gsSetCanRedraw(bool on);
    void gsSetViewDirty(bool dirty) { m_viewDirty = dirty; }
    bool gsSetShowPaperBorder(bool on);
    bool gsSetDrawBitmapsFirst(bool on);

    // Status and small services of the window.
    void gsSetStatus(const char* text) { gsSetHelpText(text); }
    // done and total 0 show the bar (title given) or take it away. Steps
    // come far faster than a screen shows them: after the first, one is
    // shown at most every 40 ms, and the last (done reaching total) always.
    void gsSetProgress(int done, int total, const char* title);
    void gsShowLegendBar(int show);
    // While set, mouse moves leave the help pane alone.
    void gsSetHoldStdPrompt(bool hold);
    // Once per program: the host's prompt dialog takes the control bars; 0, or -1 (refused
    // with a warning).
    int gsSetPromptDialog(HWND dialog);
    HWND GetPromptHwnd() const { return m_promptDialog; }
    // A command that repeats until it is ended keeps this set.
    void gsSetLoopFlag(bool on) { m_loopFlag = on; }
    bool gsGetLoopFlag() const { return m_loopFlag; }
    bool LoopFlag() override { return m_loopFlag; }
    void SetLoopFlag(bool on) override { m_loopFlag = on; }
    void gsSetAutoperimPromptFlag(bool on) { m_autoperimPrompts = on; }
    bool gsGetAutoperimPromptFlag() const { return m_autoperimPrompts; }
    void gsWorldToCad(double x, double y, double* cx, double* cy);
    // -1 when the file is missing or its header unreadable; 1 for a surveyor
    // (not Cartesian) drawing, else 0.
    short gsIsSurveyDrawing(const char* fileName);
    // The window became the one commands go to, or its view changed.
    void SetViewChangeStuff();
    // Tells the host's pen control to refresh (not while input is pending).
    void UpdatePenCombo() override;
    // A new wrapper of the window's device context, then the pen control refreshed.
    void ColorBoxUpdate() override;
    void clearwin();
    // True when the scroll bars are shown and the client point lies on them.
    bool PointInScrollBar(CPoint point, bool) const;
    void SaveCurrView() {}
    void PopCurrView() {}

    // Selection by the mouse when no input function is hooked.
    bool gsSetCanSelect(bool on) { return std::exchange(m_canSelect, on); }
    bool gsGetCanSelect() const { return m_canSelect; }
    // Whether a double click edits the element under the cursor.
    bool gsSetCanEdit(bool on) { return std::exchange(m_canEdit, on); }
    // While off (a drawing is loading) button presses are dropped.
    void EnableInput(bool on) { m_inputEnabled = on; }
    bool InputEnabled() const { return m_inputEnabled; }
    // While off, every mouse move ends a drag.
    bool gsSetCanDrag(bool on) { return std::exchange(m_canDrag, on); }
    // The cursor's may-select flag: cleared while an input function is hooked.
    bool MaySelect() const { return m_maySelect; }

    // Window state, layers, pens and view (gs_window_state.cpp, gs_layers.cpp, gs_pens.cpp,
    // gs_view.cpp); a switch setter returns the value it replaces.
    bool gsGetShowPaperBorder() const;
    bool gsGetCanRedraw() const;
    bool gsGetDrawBitmapsFirst() const;
    bool gsGetCanEdit() const { return m_canEdit; }
    bool gsGetCanDrag() const { return m_canDrag; }
    bool gsGetViewDirty() const { return m_viewDirty; }
    // While set, each element drawn is first loaded into the prim buffer, and
    // drawn only while paint-prim is set too.
    bool gsSetNotifyPrimPaint(bool on);
    bool gsGetNotifyPrimPaint() const;
    bool gsSetPaintPrim(bool on);
    bool gsGetPaintPrim() const;
    // Also runs "#USEHANDLES" with 1 or 0.
    bool gsSetShowHandles(bool on);
    bool gsGetShowHandles() const { return m_showHandles; }
    short gsSetShowRotateHandles(short on) { return std::exchange(m_showRotateHandles, on); }
    short gsGetShowRotateHandles() const override { return m_showRotateHandles; }
    // The drawing's scroll-bar switch; the bars follow at once.
    bool gsSetShowScrollBars(bool on);
    bool gsGetShowScrollBars() const;
    // CAD.INI [SETTINGS] PopUpDoneButton, in memory.
    bool gsSetShowDoneButton(bool on);
    bool gsGetShowDoneButton() const;
    bool gsEnableAccelerators(bool on) { return std::exchange(m_accelerators, on); }
    bool AcceleratorsEnabled() const { return m_accelerators; }
    long gsSetGisIDMode(long mode);
    long gsGetGisIDMode() const;
    void gsSetAutoPerimError(bool on) { m_autoPerimErrors = on; }
    bool AutoPerimErrorsReported() const { return m_autoPerimErrors; }
    int gsGetDragType() const;
    // The window draws on a printer, not on a raster display.
    bool gsIsPrinting() const;

    int gsGetLayerCount();
    int gsGetCurrentLayer();
    // Stores the index unchecked.
    void gsSetCurrentLayer(int layer);
    // At most 31 characters and a zero.
    void gsGetCurrentLayerName(char* name);
    // Case ignored; -1 when none.
    int gsGetLayerIndexFromName(const char* name);
    // The layer's index (added when new, not made current); -1 for an empty name.
    int gsAddLayer(const char* name);
    void gsDeleteLayer(int layer);
    void gsDeleteLayer(const char* name);
    int gsGetLayerDefIndex(short index, char* name, short* visibility, short* lock, long* pen,
                           short* lineType, float* width, float* magnification, float* second);
    int gsSetLayerDefIndex(short index, const char* name, short visibility, short lock, long pen,
                           short lineType, float width, float magnification, float second);
    // 1 when the visibility changed, 0 when not, -1 for a layer out of range.
    int gsSetLayerVisibility(short index, short visibility, short redraw);
    int gsGetLayerHighlight();
    void gsSetLayerHighlight(int mode);
    // Only the current layer may be edited.
    bool gsGetLayerLockedState();
    void gsSetLayerLockedState(bool locked);

    COLORREF gsGetPenColor(long pen);
    long gsGetMatchingPen(unsigned long rgb);
    long gsGetMatchingPen(double hue, double saturation, double lightness);
    long gsSetCurrPen(long pen);
    long gsGetCurrPen();
    short gsGetCurrLType();
    // Angle in tenths of a degree; the eight bytes after it: bold, italic,
    // underline, strike-out, paragraph justification, style bit 7, pitch and family, character set.
    void gsSetTextParameters(double height, unsigned char justification, double width, double boxSize,
                             double lineSpacing, const char* face, unsigned char pen, int angle,
                             unsigned char bold, unsigned char italic, unsigned char underline,
                             unsigned char strikeOut, unsigned char paragraph, unsigned char styleBit7,
                             unsigned char pitchAndFamily, unsigned char charset);
    // face: a 32-byte buffer.
    void gsGetTextDefaultParams(double* height, double* width, char* face, long* pen);
    int gsGetHatchIndexFromName(const char* name);
    // The hatch or solid-fill dialog for a library, starting from the named
    // pattern ("SOLID": a solid fill) with the scale, the pen (negative: not
    // the hatch's own) and the angle when given. 0 with the name (a pattern's,
    // else "Solid"; 32 bytes), hatch code, scale, pen and angle chosen;
    // otherwise the dialog's result and nothing changed.
    std::int16_t gsHatchDlg(char* name, long* code, float* scale, long* pen, double* angle = nullptr);

    // View calls; points in world coordinates.
    void gsGetZoomRect(double* x1, double* y1, double* x2, double* y2);
    int gsZoomRect(double x1, double y1, double x2, double y2);
    int gsZoomAll();
    // Keeps the rectangle as the plot clip limits, then zooms to it.
    int gsPlotZoomRect(double x1, double y1, double x2, double y2);
    void gsGetPlotClipLimits(double* x1, double* y1, double* x2, double* y2);
    void gsSetPlotRotation(double rotation) { engine->plotRotation = rotation; }
    int gsPlotScale(double first, double second, double unused);
    // Zoom in or out by the view settings' magnification factor, or pan, about
    // a point the user picks, or about the point given (the cursor goes there).
    int gsMagnify() { return gsExecuteMacro("#MAGNIFY"); }
    int gsDemagnify() { return gsExecuteMacro("#DEMAG"); }
    int gsPan() { return gsExecuteMacro("#PAN"); }
    int gsMagnify(double x, double y) { return AtPoint(x, y, "#MAGNIFY"); }
    int gsDemagnify(double x, double y) { return AtPoint(x, y, "#DEMAG"); }
    int gsPan(double x, double y) { return AtPoint(x, y, "#PAN"); }
    // The paper fitted in the view, which is drawn again.
    void gsRedraw();
    void gsRefresh() { Refresh(); }
    // The drawing moves so that the point lands at the paper centre (world coordinates stay).
    void gsCenterPaper(double x, double y);
    void gsResetZoomAllLimits() { engine->zoomAllLimits.Reset(); }
    void gsSetZoomAllMyLimits(double x1, double y1, double x2, double y2);
    // The view port's clip rectangle, for paint hooks.
    void gsGetCadUpdateRect(double* x1, double* y1, double* x2, double* y2);
    void gsScreenPixelToWorld(long px, long py, double* x, double* y);
    void gsWorldToScreenPixel(double x, double y, long* px, long* py);
    void gsSetCurrCoord(double x, double y);
    void gsGetCurrCoord(double* x, double* y);
    int gsIsNorthEast();
    // The coordinate-system command: Cartesian or surveyor coordinates asked
    // and, for surveyor ones, a known point and its coordinates. None of the
    // arguments is used.
    int gsSetCoordSystem(unsigned char, unsigned char, double, double, double, double);

    // The command host of the engine's dispatcher.
    bool CancelInput() override;
    bool RedrawRunning() override { return m_redrawing; }
    void ClearBreak() override { m_abort = false; }
    // The cursor's figure between picks, drawn or erased where the cursor is.
    void ShowCursorCross(bool show) override;
    void DrawOnScreen(bool on) override;
    const char* StandardPrompt() override { return m_standardPrompt.c_str(); }
    bool SetRecordPrompts(bool on) override {
        const bool previous = m_recordPrompts;
        m_recordPrompts = on;
        return previous;
    }

    // Window messages.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR eventId) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnSysKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

    int GetRulerHeight() const override { return m_rulerHeight; }
    CRuler* GetRuler() { return m_ruler.get(); }
    // The view defaults' switch that hides the rulers (1 hides them).
    static constexpr std::int32_t kViewRulersHidden = 80;
    // The window's own ruler switch (on at start); the previous value.
    bool gsSetShowRuler(bool on) {
        const bool previous = m_showRuler;
        m_showRuler = on;
        return previous;
    }
    bool gsGetShowRuler() const { return m_showRuler; }
    // The ruler is shown: the window's switch is on and the drawing does not hide rulers.
    bool RulerShown() const override;
    // Repaints the ruler unless the view is being drawn for another device.
    void UpDateRuler() override;
    // The layer control follows the layer table; the ruler repaints first.
    void UpdateLayerCombo() override;
    bool BackBufferUsed() const { return m_backBufferUsed; }

    // Immediate adds (gs_immediate_add.cpp): one element to the current object, points in drawing units.
    int gsAddLine(double x1, double y1, double x2, double y2, int pen, int lineType, double width,
                  int symbol);
    int gsAddLine(double x1, double y1, double x2, double y2);
    int gsAddRect(double x1, double y1, double x2, double y2, int pen, int lineType);
    int gsAddRect(double x1, double y1, double x2, double y2);
    int gsAddArc(double sx, double sy, double cx, double cy, double ex, double ey, int reverse, int lineType,
                 long pen, double width, int symbol, double ratio, double rotation);
    int gsAddCircle(double cx, double cy, double x, double y);
    int gsAddText(double x, double y, const char* text);
    int gsAddText();
    // An arrow from tail to head with the drawing's arrow defaults.
    int gsAddArrow(double tailX, double tailY, double headX, double headY);
    int gsAddData(double x, double y, short kind, int value, short flag, const char* text);
    int gsAddData(double x, double y, const char* text, bool flag);
    // Symbol name (exactly) inserted at (x, y) with size and angle (degrees), its
    // attributes at their defaults, selected and drawn; 1, or 0 when not found.
    int gsAddSymbol(const char* name, double x, double y, double size, double angle);
    int gsAddDim(double x1, double y1, double x2, double y2, double x3, double y3, const char* text,
                 double angle, short style);
    int gsAddArcDim(double cx, double cy, double x1, double y1, double x2, double y2, double x3, double y3,
                    short arcLength, const char* text);
    int gsAddRadialDim(double cx, double cy, double x1, double y1, double x2, double y2, short textOnArrow,
                       short radius, const char* text);
    // The construction line through a point at a slope (radians); 0.
    int gsAddGeomLineSlp(double x, double y, double slope);
    // Arcs drawn as lines (gs_arc_coords.cpp): points collected in a caller's list
    // of ArcEl, then joined by lines (pen 1, line type 1) into the current object.
    int gsAddArcCoord(double x, double y, UI_LIST* list);
    int gsGetArcCoords(UI_LIST* list);
    int gsDrawArcLine(UI_LIST* list);
    // The symbol file's path (at most MAX_PATH - 1 characters) and the symbols in its index.
    long gsGetSymbolFileInfo(char* path, long* count);
    int gsGetSymbolNameFromIndex(char* name, long index);

    // Display-only drawing (gs_display.cpp): world coordinates; when a plot copy
    // window is set, what is painted is also added to its drawing on the named layer.
    void gsDisplayLine(double x1, double y1, double x2, double y2, long pen, short lineType, float width,
                       const char* layer);
    // gsDisplayLine from each of the points (count x y pairs) to the next, in
    // turn, the buffer left holding the last line.
    void gsDisplayLines(short count, const double* points, long pen, short lineType, float width,
                        const char* layer);
    // gsDisplayLine of each of count segments (x1 y1 x2 y2 each), in turn,
    // the buffer left holding the last.
    void gsDisplaySegments(short count, const double* ends, long pen, short lineType, float width,
                           const char* layer);
    void gsDisplayPoint(double x, double y, long pen, short, float, const char* layer);
    void gsDisplayRect(double x1, double y1, double x2, double y2, long pen, short lineType, float width,
                       const char* layer);
    void gsDisplayCircle(double cx, double cy, double radius, long pen, short lineType, float width,
                         const char* layer);
    void gsDisplayArc(double sx, double sy, double cx, double cy, double ex, double ey, short reverse,
                      long pen, short lineType, float width, const char* layer);
    void gsDisplayEllipse(double cx, double cy, double ax, double ay, double ratio, double rotation, long pen,
                          short lineType, float width, const char* layer);
    void gsDisplayText(const char* text, double x, double y, long pen, short justification, short angle,
                       float height, float width, const char* layer, bool framed, bool filled);
    void gsDisplayArrow(double x1, double y1, double x2, double y2, float length, float width, long pen,
                        bool blob, bool slash, const char* layer);
    void gsDisplayFilledPolygon(short count, const double* points, long fill, long pen, float width,
                                const char* layer);
    void gsDisplayPolyline(short count, const double* points, int pen, int lineType, const char* layer);
    // Rings filled together, of any number of vertices, by the even-odd rule
    // (a ring inside another is a hole): ring i takes counts[i] points (x, y
    // pairs) in turn. fill: a colour (RGB with 0x10000000) or a hatch
    // (pattern index with 0x0F000000) at scale, its lines in pen
    // (gs_filled_rings.cpp). Only the fill: outlines are the caller's.
    void gsDisplayFilledRings(int rings, const int* counts, const double* points, long pen, long fill,
                              float scale, const char* layer);
    // The area of the same rings added to the layer (index) as closed
    // polylines without outline (pen -1) filled with fill, each without a
    // hole and within the effective vertex count, their headers carrying
    // carried (a hatch's scale at its bytes 4 to 7). 0, or -1 for a layer out
    // of range or a polyline not added.
    int gsAddFilledRings(int rings, const int* counts, const double* points, short layer, long identifier,
                         long fill, double carried);
    // The symbol's number, -1 when the index has no symbol of that name.
    int gsDisplaySymbol(const char* name, double x, double y, double size, double angle, long layerIndex,
                        const char* layer);
    void gsPaintPrim(const char* layer);
    // The plot copy window (plot_copy_window.cpp); null ends copying.
    void gsSetDisplayToCopy(CCadWindow* copy);
    CCadWindow* GetDisplayToCopy() const { return m_displayCopy; }
    bool gsIsPlotting() const { return m_displayCopy != nullptr; }
    int gsCopyPrimHeader();
    int gsCopyPrim();
    // The four corners of the text's box (x, y pairs, world coordinates).
    void gsGetTextBox(const char* text, double x, double y, long pen, short justification, short angle,
                      float height, float width, const char*, double, double, double* corners);

    // Input, command, selection and drawing-file calls (gs_*.cpp); points in world coordinates.
    short gsGetPointFromUser(const char* prompt, double* x, double* y);
    short gsGetRectFromUser(const char* prompt, double* x1, double* y1, double* x2, double* y2);
    // -1 when abandoned, else the points written (count in: the most wanted, 0 any).
    long gsGetPolygonFromUser(const char* prompt, long* count, double* points);
    long gsGetPolylineFromUser(const char* prompt, long* count, double* points);
    // The default in text (at most 999 characters), the answer out (the buffer holds 1000);
    // 0 when confirmed. With the flag set the prompt bar leaves the default unselected,
    // so that typing adds to it.
    int gsGetTextFromPromptBar(const char* prompt, char* text, long flag);
    // 1 yes, 0 no; Escape is no, and its break ends with the answer.
    int gsReply(const char* question);
    int gsSubMenu(const char* items);
    int gsEscapePressed();
    short gsSetSnapMode(short mode);
    void gsSetRubberBand(int shape);
    int gsSetCursor(HCURSOR icon);
    int gsCursorFree();
    int gsCursorSnapPoint();
    int gsCursorSnapLine();
    void gsCursorWait(bool on);
    short gsClearCursorFlags();
    void gsSetCursorHold(int hold);
    void gsEndFunc() { EndFunc(); }
    int gsSetNewId();
    int gsExecuteMacro(const char* line);
    int gsGetMacVar(const char* name, double* value);
    int gsSetMacVar(const char* name, double value);
    // The value's full length; the buffer gets at most size - 1 characters and a zero.
    long gsGetMacStrVar(const char* name, char* buffer, long size);
    long gsSetMacStrVar(const char* name, const char* value);
    int gsAutoPerim(int takeFirstLine, double x, double y);
    int gsAutoPerimTol(int takeFirstLine, double x, double y, double tolerance);
    double gsGetAutoPerimTol();
    // BENTLINE for the window: lines joined by arcs at their corners; lines × 1000 + arcs.
    int gsLineArcLine();
    void gsSelect(double x, double y);
    // Snips by the box of the two points (drawing units), or by the circle
    // about their middle with their distance as radius: mark 0, then mark 1.
    void gsSnip(bool box, bool removeInside, bool addOutline, double x1, double y1, double x2, double y2);
    int gsSelectByName(const char* pattern);
    int gsSelectByPolygon(long count, const double* points);
    void gsClearSelection();
    void gsClearFilter() { engine->SelectionDef().Reset(); }
    // Every bitmap of the drawing behind the other objects (MOVETOBACK on the
    // bitmaps alone); the selection is cleared before and after.
    void gsMoveBitmapsToBack();
    // Adds the angle to the rotation of every bitmap of the drawing (nothing redrawn); 0.
    int gsRotateAllBitmaps(double angle);
    // Attaches and loads every bitmap's image again, asking for missing files; 0.
    int gsReLoadBitmaps();
    int gsWriteDrawing();
    int gsWriteDrawing(const char* path);
    int gsWriteTevanProjectDrawing(const char* path, bool option1, bool option2);
    int gsLoadDrawing();
    int gsLoadDrawing(const char* path, double x, double y, double scale, double rotation);
    // Asks for a drawing file of any kind and reads it, in a new window when
    // the system settings say so.
    int gsReadDrawing();
    // Replaces the drawing by the file's, opened by its extension (no question
    // about the old one); 1 read, -1 refused or failed.
    int gsReadDrawing(const char* path);
    // Reads the project's drawing with the project's hemisphere flags; the
    // drawing read counts as unchanged.
    int gsReadTevanProjectDrawing(const char* path, bool southern, bool northern);
    // Texts copied in get at most size - 1 characters and a zero.
    void gsGetDrawingName(char* buffer, int size);
    void gsGetDrawingPath(char* buffer, int size);
    void gsGetVirtualPath(char* buffer, int size = MAX_PATH);
    const char* gsGetPathName();
    // Paper names are at most 17 characters.
    void gsGetDrawingParms(double* scale, long* units, double* unitFactor, char* paperName, long* paperUnits,
                           long* cartesian, long* northEast, double* originX, double* originY,
                           long* reversed);
    void gsSetDrawingParms(double scale, long units, double unitFactor, const char* paperName,
                           long paperUnits, long cartesian, long northEast, double originX, double originY,
                           long reversed);
    void gsSetDrawingParmsEx(double scale, long units, double unitFactor, const char* paperName,
                             long paperUnits, long cartesian, long northEast, double originX, double originY,
                             long reversed, long refresh);
    int gsCheckObjBoxes();
    bool gsDrawingIsEmpty();
    // HARDCOPY: the drawing printed on a printer the user chooses.
    int gsPrint();

private:
    // gsPaintPrim; line: the buffer is known to hold a line.
    void PaintPrim(const char* layer, bool line);
    // The window's own renderer drawing count points as a chain, or in pairs
    // as segments, with the line record of the last line in the buffer.
    void PaintLineRun(int count, const double* points, long pen, short lineType, float width, bool pairs);
    // The cursor at the world point, which the command takes in place of asking.
    int AtPoint(double x, double y, const char* line);
    // The user's side of the engine's prompts: the prompt line and help pane
    // are the window's; a set abort flag is the user's break.
    class tWindowPrompts : public tDialogPrompts {
    public:
        explicit tWindowPrompts(CCadWindow& window) : m_window(window) {}
        void SetPrompt(const char* text) override { m_window.gsSetPrompt(text); }
        void SetHelpText(const char* text) override { m_window.gsSetHelpText(text); }
        int CheckUserBreak() override { return m_window.m_abort ? 2 : 0; }
        int AskString(const char* prompt, std::string& text, int maxLength) override {
            return m_window.InputText(prompt, text, maxLength);
        }
        int AskDialogString(const char* prompt, std::string& text, int maxLength) {
            return tDialogPrompts::AskString(prompt, text, maxLength);
        }
        // The yes/no bar while the bars are in use, else the dialog.
        int AskYesNo(const char* prompt, int defaultYes, CWnd* corner = nullptr) override;

    private:
        CCadWindow& m_window;
    };
    // The user's line of text for a question of the engine's prompts, typed in
    // the prompt bar (or its dialog): the cursor's figure off, the cursor
    // coordinates not shown meanwhile, the mouse, the focus and the standing
    // prompt given back afterwards.
    int InputText(const char* prompt, std::string& text, int maxLength);
    // The prompt bar's modal wait on the text: 0 accepted, -1 cancelled.
    int InputTextInBar(const char* prompt, std::string& text, int maxLength);

    void ShowScaleHelp();
    // The user's LINETYPE macro, or the built-in line styles when it is missing.
    void LoadLineStyles();
    // 0 to go on closing, -1 to cancel.
    int SavePromptOnClosing(bool terrainHooked);
    void NotifyFunc(short code, double x, double y);
    bool SelectionAllowed() const;
    void SelectionPress(UINT flags);
    void SelectionRelease(UINT flags);
    void EditAtCursor();
    // Paint hooks own the window's edges: the scroll bars go.
    void HideScrollBarsForHooks();
    int PageStep();
    void RunPaintHooks(bool before);
    void FillBackground(CDC& dc, const RECT& r);
    // The view goes to a printer, a picture or another device's wrapper.
    bool OutputElsewhere() const;
    // The view walked into the back buffer for a repaint through dc, kept
    // when the walk ran through.
    void WalkIntoBackBuffer(CDC& dc);
    // The back buffer drawn into outside a repaint is shown by a message of
    // its own, once the drawing step is over; the marks come back over it.
    void BackBufferDrawn();
    static UINT ShowBackBufferMessage();
    void ShowBackBuffer();
    void RestoreMarks(bool lastPoint);

    CWnd* m_parentFrame;
    std::unique_ptr<tCursor> m_cursor;
    tWindowPrompts m_userPrompts{*this};
    std::unique_ptr<tRenderer> m_renderer;
    std::unique_ptr<tInputEngine> m_input;
    std::unique_ptr<tDC> m_dc;
    tDC* m_currentDC = nullptr;
    // The window as shown, while the figure between picks is drawn on it.
    std::unique_ptr<CDC> m_screenDC;
    std::unique_ptr<tDC> m_screen;
    tDC* m_beforeScreen = nullptr;
    CDC m_backDC;
    CBitmap m_backBitmap;
    CBitmap* m_backOld = nullptr;
    int m_backWidth = 0, m_backHeight = 0;
    CadRect m_lastDrawnView;
    bool m_viewDirty = true;
    bool m_backBufferUsed = false;
    bool m_walking = false;          // the repaint's walk draws into the back buffer
    bool m_backBufferAhead = false;  // drawn into since the window last showed it
    bool m_showPosted = false;       // the message that shows it is on its way
    bool m_showTimed = false;        // the timer that shows it later is running
    std::chrono::steady_clock::time_point m_backBufferShownAt;
    // The progress bar's steps, one a screen's picture; the first after
    // the bar is shown goes through at once.
    tTickPacer m_progressSteps{kScreenPictureMs};
    std::string m_standardPrompt;
    bool m_recordPrompts = true;
    int m_rulerHeight = 14;
    std::unique_ptr<CRuler> m_ruler;
    bool m_showRuler = true;
    tPaintHook m_paintHooks[8] = {};
    tSnapHook m_snapHooks[5] = {};
    tInputFunction m_inputFunction = nullptr;
    bool m_suspended = false;
    bool m_redrawing = false;
    int m_paintDepth = 0;
    bool m_abort = false;
    bool m_pressedHere = false;
    bool m_pressMaySelect = false;
    bool m_maySelect = true;
    bool m_canSelect = true;
    bool m_canEdit = true;
    bool m_inputEnabled = true;
    bool m_canDrag = true;
    // Where this window put the mouse pointer, until the next mouse move.
    bool m_pointerMoved = false;
    CPoint m_pointerTarget;
    bool m_loopFlag = false;
    bool m_autoperimPrompts = false;
    HWND m_promptDialog = nullptr;
    bool m_initialised = false;
    bool m_lastShown = false;
    bool m_projectFlag = false;
    int m_openOptions[2] = {};
    double m_plotClipLimits[4] = {};
    double m_lastCoords[2] = {};
    bool m_incorrect = false;
    CCadWindow* m_displayCopy = nullptr;  // the plot copy window
    // PaintLineRun's vertices, their room kept from call to call.
    std::vector<tPolylineVertex> m_lineRun;
    // Window state of the gs API.
    short m_showRotateHandles = 1;
    bool m_showHandles = true;
    bool m_accelerators = true;
    bool m_autoPerimErrors = true;
    // While set, the prompt bar offers its default unselected (gsGetTextFromPromptBar's flag).
    bool m_keepPromptDefault = false;
};

// The verb SCROLLBARON: asks whether the scroll bars show; the previous switch.
CAD_EXPORT std::int32_t cadScrollBarsOnCommand(tDrawingDocument& engine);

// A square marker of the given size in pixels, only for a point strictly inside the view.
CAD_EXPORT void cadDisplayMarker(double x, double y, std::int32_t pen, int size, CCadWindow* window);
// The verb DEBUGSHOWCLIP: paints the client area white, then black.
CAD_EXPORT std::int32_t cadDebugShowClipCommand(tDrawingDocument& engine);

// The window that shows the drawing; null when none does.
CAD_EXPORT CCadWindow* cadWindowOf(tDrawingDocument& engine);
