// The route by drawing elements: lines and circular arcs picked one after
// the other, chained head to tail at the end.

#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "platform/ui/message_box.h"
#include "string_dialog_runners.h"
#include "string_define_dlg.h"
#include "string_route_vertices.h"
#include "string_routes.h"
#include "strings_frame.h"
#include "terrain_state.h"
#include "terrain/strings_commands.h"

namespace {

constexpr const char* kPrompt = "Select the string route one element at a time. (Right click to finish)";
constexpr short kLine = 3;
constexpr short kArc = 4;
constexpr int kHighlightMode = 1001;
constexpr int kHighlightOff = 1002;
constexpr double kOriginTolerance = 1e-12;

// Keeps the pen and line type so that the element can be drawn highlighted again on resume; the
// chaining and storing code sees just the CSegEle.
struct PickedElement : CSegEle {
    long pen = 0;
    short lineType = 0;
};

// Holds the picked elements until the route is finished. The count serves the prompt alone and is
// reset when picking ends, before the elements are used.
struct ElementRoute {
    UI_LIST elements;
    int count = 0;
};

ElementRoute& Route() {
    static ElementRoute route;
    return route;
}

// Leaves the highlight mode switched on; ElementHook switches it off under kCodeEnd.
void Highlight(CCadWindow& cad, const PickedElement& e) {
    cad.gsSetDrawMode(kHighlightMode);
    if (e.IsArc())
        cad.gsDisplayArc(e.start.x, e.start.y, e.centre.x, e.centre.y, e.end.x, e.end.y,
                         static_cast<short>(e.clockwise), e.pen, e.lineType, 0.0f, nullptr);
    else
        cad.gsDisplayLine(e.start.x, e.start.y, e.end.x, e.end.y, e.pen, e.lineType, 0.0f, nullptr);
}

void ShowCount(CCadWindow& cad) {
    char prompt[96];
    std::snprintf(prompt, sizeof prompt, "%d Elements Selected, Select next. (Right click to stop)",
                  Route().count);
    cad.gsSetPrompt(prompt);
}

// The nearest line or circular arc, read with its pen and line type; null
// for anything else.
PickedElement* Pick(CCadWindow& cad, double x, double y) {
    const int type = cad.gsNearestPrim(0, x, y);
    if (type != kLine && type != kArc)
        return nullptr;
    short kind = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float width = 0;
    cad.gsGetPrimHeader(kind, identifier, mark, layer, pen, lineType, width, fill, symbol);
    auto* e = new PickedElement;
    e->pen = pen;
    e->lineType = lineType;
    // A line's centre stays at (0,0), which is what IsArc goes by.
    if (type == kLine) {
        cad.gsGetLine(e->start.x, e->start.y, e->end.x, e->end.y);
        Highlight(cad, *e);
        return e;
    }
    short reverse = 0;
    float ratio = 0, rotation = 0;
    cad.gsGetArc(e->start.x, e->start.y, e->centre.x, e->centre.y, e->end.x, e->end.y, reverse, ratio,
                 rotation);
    e->clockwise = reverse;
    // A centre on the origin would read as a line.
    if (std::fabs(e->centre.x) <= kOriginTolerance && std::fabs(e->centre.y) <= kOriginTolerance)
        e->centre.y = 0.0001;
    Highlight(cad, *e);
    // An ellipse or a rotated arc does not fit CSegEle, which holds a centre but no ratio or
    // rotation. The element is in no list yet, so it is deleted here.
    if (ratio != 1.0f || rotation != 0.0f) {
        MessageBox(terrainMainWindow(), "Must be a circuler curve for now", "Error", MB_OK | MB_ICONERROR);
        delete e;
        return nullptr;
    }
    return e;
}

// Picks gather in the list until the end: the right click asks the window to end the function, and
// chaining, the settings dialog and storing are done under kCodeEnd.
void ElementHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    ElementRoute& route = Route();
    switch (code) {
    case kCodeStart:
        cad->gsSetPrompt(kPrompt);
        break;
    case kCodePoint:
        // A pick that gave nothing leaves the list, the count and the prompt unchanged.
        if (PickedElement* e = Pick(*cad, x, y)) {
            route.elements.Add(e);
            ++route.count;
            ShowCount(*cad);
        }
        break;
    case kCodeRightDown:
        cad->gsSetPrompt("");
        cad->gsEndFunc();
        break;
    case kCodeEnd:
        cad->gsSetPrompt("");
        route.count = 0;
        cad->gsSetDrawMode(kHighlightOff);
        // Both ways leave the list empty: stringsFinishElementRoute destroys the elements itself,
        // also when its dialog is cancelled.
        if (stringsOrientElements() != 0)
            stringsFinishElementRoute();
        else
            route.elements.Destroy();
        break;
    case kCodeResume:
        cad->gsSetPrompt(kPrompt);
        // The cast holds because kCodePoint adds nothing but PickedElement objects to this list.
        for (auto* e = route.elements.First(); e != nullptr; e = e->Next())
            Highlight(*cad, *static_cast<PickedElement*>(e));
        break;
    default:
        break;
    }
}

}  // namespace

// Elements left from an earlier route are dropped before the hook is installed, so that they are
// not chained into the new one.
void stringsRouteElementsBegin() {
    Route().elements.Destroy();
    Route().count = 0;
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(ElementHook);
}

int stringsOrientElements() {
    UI_LIST& elements = Route().elements;
    if (elements.First() == nullptr) {
        MessageBox(terrainMainWindow(), "No valid string path has been specified", "Error", MB_OK | MB_ICONERROR);
        return 0;
    }
    return stringsChainElements(elements);
}

// Asks for the settings after the picking, whereas stringsDefine asks before the clicks. The
// elements are destroyed whatever the answer or outcome, so the next route starts without them.
void stringsFinishElementRoute() {
    if (terrainDefineStringDialog(CDefineStringDlg::kEntities) == 1) {
        const bool stored = stringsWriteElementRoute(Route().elements, [] {
            MessageBox(terrainMainWindow(), "Unable to extract long section", "Error", MB_OK | MB_ICONERROR);
        });
        // stringsWriteRoute leaves the view as it is, so it is refreshed here, and not when
        // nothing was stored.
        if (stored)
            if (CCadWindow* cad = terrainState().cad) {
                cad->gsSetViewDirty(true);
                cad->gsRefresh();
            }
    }
    Route().elements.Destroy();
}

void stringsEntities() {
    if (!stringsPrepareCommand())
        return;
    stringsRouteElementsBegin();
}
