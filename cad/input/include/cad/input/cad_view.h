#pragma once
// A CAD window as the input, macro and command layers see it: its engine,
// cursor, point input, renderer and view, and the window services they call.
// The window layer implements it; the view port of the engine's document
// knows its window, so cadViewOf finds the view of a drawing; every view
// is listed while it exists.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"

class tCadEngine;
class tCursor;
class tDrawingDocument;
class tInputEngine;
class tRenderer;

// A snap of another library: moves the point; 0 when it snapped.
using tSnapHook = int (*)(double& x, double& y);

class CAD_EXPORT tCadView : public tViewHost {
public:
    tCadView();
    ~tCadView() override;
    tCadView(const tCadView&) = delete;
    tCadView& operator=(const tCadView&) = delete;

    virtual tCadEngine& Engine() = 0;
    virtual tCursor& Cursor() = 0;
    virtual tInputEngine& Input() = 0;
    virtual tRenderer& Renderer() = 0;
    virtual tViewPort* GetVPort() = 0;

    virtual void gsSetPrompt(const char* text) = 0;
    virtual const std::string& GetStandardPrompt() const = 0;
    virtual void ShowLastpt() = 0;
    virtual void SetDataDirty(bool dirty) = 0;
    virtual void SetAbortFlag(bool on) = 0;
    // The user's break: set by Escape, cleared as the next command starts.
    virtual bool GetAbortFlag() const = 0;
    virtual void OnFuncMessage(short message, double x, double y, long wParam, long lParam) = 0;
    virtual tSnapHook GetSnapHook(int index) const = 0;
    virtual void SetViewDirty() = 0;
    virtual void Refresh() = 0;
    virtual void UpdatePenCombo() = 0;
    virtual void ColorBoxUpdate() = 0;
    virtual int GetRulerHeight() const = 0;
    virtual bool RulerShown() const = 0;
    // Repaints the ruler (after the drawing's units or scale changed); a window without one ignores it.
    virtual void UpDateRuler() {}
    void ClearUserBreak() override { SetAbortFlag(false); }
    void EraseBand() override;
    // The client area, less the ruler strip while the rulers show.
    RECT ScrollRect() override;
    // True while the window's full redraw loop runs.
    virtual bool RedrawRunning() { return false; }
    // Shows the cursor's coordinates again in the form the view defaults ask.
    virtual void ShowCoordinates() {}
    // The floating Done button of a point wait; a window without one ignores it.
    virtual void ShowDoneButton(bool /*show*/) {}
    // While on, the renderer draws on the window as shown, not on the drawing
    // behind it: the figure between picks is no part of the drawing.
    virtual void DrawOnScreen(bool /*on*/) {}
    // Puts the system pointer on a pixel of the window; the mouse move that
    // follows is the window's own and must not move the cursor again.
    virtual void MoveMousePointer(int /*pixelX*/, int /*pixelY*/) {}
    // The window's rotate handles are shown (and may be hit).
    virtual short gsGetShowRotateHandles() const { return 1; }
};

// True while the window exists.
CAD_EXPORT bool cadIsOpenView(const tCadView* view);
// The window that shows the drawing, or null.
CAD_EXPORT tCadView* cadViewOf(tDrawingDocument& document);
// The view's window as the parent of a dialog (null without a view).
inline CWnd* cadParentWindow(tCadView* view) {
    return view != nullptr ? &view->HostWindow() : nullptr;
}
// 0 with a point (drawing units) through the point input of the drawing's
// window (typed-ahead points, else a click), or, for a drawing without a
// window, as two numbers from its prompts; non-zero when cancelled.
CAD_EXPORT int cadAskDrawingPoint(tDrawingDocument& document, const char* prompt, double& x, double& y);
// Marks the drawing's data changed: through its window (which then redraws)
// when it has one.
CAD_EXPORT void cadMarkDataChanged(tDrawingDocument& document);
// Where the cursor of the drawing's window, or of a drawing without one, is.
CAD_EXPORT void cadCursorPosition(tDrawingDocument& document, double& x, double& y);
// Puts the cursor of the drawing's window, its last point and the rubber
// band's anchor at a point (drawing units), as a point taken there leaves
// them; a drawing without a window keeps it as its cursor.
CAD_EXPORT void cadPlaceCursor(tDrawingDocument& document, double x, double y);
// True when the window of another drawing has the drawing of this path open
// (compared without regard to case).
CAD_EXPORT bool cadIsLoadedElsewhere(tDrawingDocument& document, const std::string& path);
