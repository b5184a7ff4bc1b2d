// The route by clicks: each click a vertex, right click or closing the ring
// on its first point ends it.

#include <algorithm>
#include <cmath>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/points/site_display.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "string_dialog_runners.h"
#include "string_define_dlg.h"
#include "string_route_store.h"
#include "string_route_vertices.h"
#include "string_routes.h"
#include "strings_frame.h"
#include "strings_hook.h"
#include "strings_vertices.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "terrain/strings_commands.h"

namespace {

constexpr const char* kPrompt = "Click along the intended route. (Right click to stop)";
constexpr int kInvertMode = 10;
constexpr int kNormalMode = 13;

// The clicked vertices themselves are in terrainPlanPoints(); this holds what the clicks need
// besides, such as the first point for the closing test and the cursor as the band's loose end.
struct ClickRoute {
    bool firstClick = true;
    bool finished = false;
    PNT_2D_record first{};
    PNT_2D_record cursor{};
    StringsHookState hook;
};

ClickRoute& Route() {
    static ClickRoute route;
    return route;
}

void Segment(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    cad.gsDisplayLine(a.x, a.y, b.x, b.y, terrainState().defaultPen & 0xFF, 1, 0.0f, nullptr);
}

void DrawBand(CCadWindow& cad) {
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    if (points.IsEmpty())
        return;
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        Segment(cad, points[i - 1], points[i]);
    Segment(cad, points[points.GetUpperBound()], Route().cursor);
}

// Draws nothing, so the band has to be off the screen when this changes the cursor; otherwise the
// next drawing would not cover the old lines.
void MoveBand(double x, double y) {
    Route().cursor = {x, y};
}

// The band drawn once more is gone; the route changes between two drawings.
void ShowBand(CCadWindow& cad, bool show) {
    StringsHookState& hook = Route().hook;
    // A drawing repeated in the same state would flip the band the wrong way, so the flag is
    // checked first.
    if (hook.bandDrawn == show || hook.suspended)
        return;
    cad.gsSetDrawMode(kInvertMode);
    DrawBand(cad);
    cad.gsSetDrawMode(kNormalMode);
    hook.bandDrawn = show;
}

bool AskClose() {
    return MessageBox(terrainMainWindow(), "Close String?", "Close String", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The band is taken off while the points are still those it was drawn from, and shown again once
// the click is in. Answering no to closing adds the click as an ordinary vertex.
void Apply(CCadWindow& cad, double x, double y) {
    ClickRoute& route = Route();
    if (route.finished)
        return;
    const PNT_2D_record click{x, y};
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    ShowBand(cad, false);
    if (route.firstClick) {
        route.first = click;
        points.Add(click);
    } else if (stringsNearPoint(route.first, click) && AskClose()) {
        route.finished = true;
        // The first point itself is added, not the nearby click, so that stringsFinishClickRoute
        // finds equal ends and takes the route as closed.
        points.Add(route.first);
        stringsFinishClickRoute();
        return;
    } else {
        points.Add(click);
    }
    route.cursor = click;
    route.firstClick = false;
    ShowBand(cad, true);
}

const StringsHookCommand kCommand{kPrompt, DrawBand, MoveBand, Apply};

void ClickHook(CCadWindow* cad, short code, double x, double y) {
    ClickRoute& route = Route();
    if (cad == nullptr)
        return;
    if (code == kCodeRightDown) {
        route.finished = true;
        stringsFinishClickRoute();
        return;
    }
    if (code == kCodeMove && route.finished)
        return;
    stringsHookInput(kCommand, route.hook, cad, code, x, y);
    if (code == kCodeStart) {
        route.firstClick = true;
        route.finished = false;
        cad->SetFocus();
    }
}

}  // namespace

// Tests a square box, not a circle: in a view of 640 by 320 the limit is 5, and a point off by 5
// both ways still counts as near.
bool stringsNearPoint(const PNT_2D_record& p, const PNT_2D_record& q) {
    RRect view;
    dbfGetViewRect(view);
    const double h = std::min(view.SizeX(), view.SizeY()) / 64;
    return std::fabs(q.x - p.x) <= h && std::fabs(q.y - p.y) <= h;
}

void stringsDefineBegin() {
    terrainPlanPoints().RemoveAll();
    Route() = ClickRoute{};
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(ClickHook);
}

void stringsFinishClickRoute() {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsEndFunc();
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    // A lone click makes no string, but the window's function has been ended all the same.
    if (points.GetSize() < 2)
        return;
    bool closed = false;
    // The repeated point goes and the flag stands for it: A, B, C, A becomes A, B, C and closed.
    if (tg_samepnt(&points[0], &points[points.GetUpperBound()])) {
        points.SetSize(points.GetSize() - 1);
        closed = true;
    }
    UI_LIST vertices(dbfStringCompareFunc);
    double chainage = 0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        // Chainages are running plan lengths: (0,0), (30,40), (30,50) get 0, 50 and 60. Draping
        // needs them in place, since an inserted vertex counts on from the one before it.
        if (i > 0)
            chainage += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        vertices.Add(stringsNewVertex(points[i], chainage));
    }
    const StringSettings& s = terrainFamilies().strings;
    if (s.heightMode == kStringHeightSurface)
        stringsDrapeOnSurface(vertices, s.surface, s.constant);
    stringsStoreRoute(vertices, closed);
    vertices.Destroy();
}

void stringsDefine() {
    if (!stringsPrepareCommand())
        return;
    // Any answer but 1 leaves the points and the hook as they were.
    if (terrainDefineStringDialog(CDefineStringDlg::kDefine) == 1)
        stringsDefineBegin();
}
