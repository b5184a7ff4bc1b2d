#pragma once
// A CAD window as the input, macro and command layers see it: its engine,
// cursor, point input, renderer and view, and the window services they call.
// The window layer implements it; the view port of the engine's document
// knows its window, so cadViewOf finds the view of a drawing.

#include <string>

#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"

class tCadEngine;
class tCursor;
class tDrawingDocument;
class tInputEngine;
class tRenderer;

// A snap of another library: moves the point; 0 when it snapped.
using tSnapHook = int (*)(double& x, double& y);

class tCadView : public tViewHost {
public:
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
    virtual void OnFuncMessage(short message, double x, double y, long wParam, long lParam) = 0;
    virtual tSnapHook GetSnapHook(int index) const = 0;
    virtual void SetViewDirty() = 0;
    virtual void Refresh() = 0;
    virtual void UpdatePenCombo() = 0;
    virtual int GetRulerHeight() const = 0;
    virtual bool RulerShown() const = 0;
};

// The window that shows the drawing, or null.
tCadView* cadViewOf(tDrawingDocument& document);
