/*
 * Keeps the process-wide list of live CAD windows and lets callers act on a drawing through its
 * window. A window is listed from its constructor to its destructor, so a pointer can be checked
 * against the list without being dereferenced. The document helpers use the view port's window and
 * otherwise fall back to the document's own cursor, change flag or prompts.
 */
#include "cad/input/cad_view.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/store/drawing_document.h"
#include "platform/ui/wnd.h"

namespace {

std::vector<tCadView*>& OpenViews() {
    static std::vector<tCadView*> views;
    return views;
}

}  // namespace

tCadView::tCadView() {
    OpenViews().push_back(this);
}

tCadView::~tCadView() {
    auto& views = OpenViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

RECT tCadView::ScrollRect() {
    RECT r{};
    HostWindow().GetClientRect(&r);
    if (RulerShown())
        r.bottom -= GetRulerHeight();
    return r;
}

void tCadView::EraseBand() {
    // Must run before the cursor moves, since inverted drawing is removed only at the place it was
    // drawn.
    cadDrag(*this, Cursor().X(), Cursor().Y(), 0);
}

bool cadIsOpenView(const tCadView* view) {
    const auto& views = OpenViews();
    return view != nullptr && std::find(views.begin(), views.end(), view) != views.end();
}

tCadView* cadViewOf(tDrawingDocument& document) {
    // Null both for no owner and for an owner that is not a tCadView.
    return dynamic_cast<tCadView*>(document.GetViewPort().Owner);
}

void cadMarkDataChanged(tDrawingDocument& document) {
    if (tCadView* window = cadViewOf(document))
        window->SetDataDirty(true);
    else
        document.SetDataDirty(true);
}

void cadCursorPosition(tDrawingDocument& document, double& x, double& y) {
    if (tCadView* window = cadViewOf(document)) {
        x = window->Cursor().X();
        y = window->Cursor().Y();
    } else {
        x = document.GetCursorX();
        y = document.GetCursorY();
    }
}

void cadPlaceCursor(tDrawingDocument& document, double x, double y) {
    tCadView* window = cadViewOf(document);
    if (!window) {
        document.SetCursorPosition(x, y);
        return;
    }
    window->SetCursorPosition(x, y);
    // Later relative input is measured from the last point, so it moves too.
    window->Input().SetLastPoint(x, y);
    window->Cursor().SetAnchor(x, y);
}

int cadAskDrawingPoint(tDrawingDocument& document, const char* prompt, double& x, double& y) {
    if (tCadView* view = cadViewOf(document))
        return view->Input().GetPoint(prompt, x, y) == 0 ? 0 : 1;
    return document.Prompts().AskTwoDoubles(prompt, x, y);
}

bool cadIsLoadedElsewhere(tDrawingDocument& document, const std::string& path) {
    for (tCadView* view : OpenViews()) {
        tDrawingDocument& other = view->Engine();
        // Another window on the same document does not count; case is ignored, so "Plan" matches
        // "PLAN".
        if (&other != &document && strcasecmp(other.GetDrawingPath().c_str(), path.c_str()) == 0)
            return true;
    }
    return false;
}
