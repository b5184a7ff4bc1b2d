// The interpolate command's hook: the plane through three picked points, its
// sides drawn as they are picked and a rubber band to the cursor, then new
// points at the plane's height where the user clicks.

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/point_records.h"
#include "database/points/site_primitives.h"
#include "point_edit_frame.h"
#include "point_proposal_dialog.h"
#include "terrain/point_edit.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kPlaneKnown = 4;
constexpr unsigned char kSolid = 1;

PointHookSnap gSnap;
// 1 to 3: that plane point is wanted; 4: the plane is known.
int gCount = 1;
PNT_3D_record gPlane[3]{};
double gA = 0, gB = 0, gC = 0;
// Kept while the library is loaded: the surface of the last point stored.
unsigned short gSurface = 1;
// The rubber band from the last plane point, while shown.
bool gBandShown = false;
double gBandH = 0, gBandV = 0;

const char* Prompt() {
    return gCount == 1            ? "Snap on first plane point"
           : gCount < kPlaneKnown ? "Snap on next plane point"
                                  : "Indicate position for new point";
}

unsigned char Pen() {
    return static_cast<unsigned char>(terrainFamilies().point.perimPen);
}

// Plane points hold x up and y across; the window takes y first.
void Segment(const PNT_3D_record& from, const PNT_3D_record& to) {
    dbfDisplayLine(from.y, from.x, to.y, to.x, Pen(), kSolid);
}

// Drawn exclusive-or, so that drawing it again takes it away.
void DrawBand() {
    const PNT_3D_record& from = gPlane[gCount - 2];
    dbfSetDrawMode(kDrawInvert);
    dbfDisplayLine(from.y, from.x, gBandH, gBandV, Pen(), kSolid);
    dbfSetDrawMode(kDrawNormal);
}

void RemoveBand() {
    if (gBandShown)
        DrawBand();
    gBandShown = false;
}

void ShowBand(double h, double v) {
    RemoveBand();
    gBandH = h;
    gBandV = v;
    DrawBand();
    gBandShown = true;
}

void Restart(CCadWindow& window) {
    RemoveBand();
    gCount = 1;
    window.gsSetSnapMode(0);
    window.gsCursorSnapPoint();
}

void SolvePlane(CCadWindow& window) {
    Segment(gPlane[2], gPlane[0]);
    if (terrainPlaneFromPoints(gPlane, gA, gB, gC) == 0) {
        ErrorMessage("Unable to calculate interpolation plane\nReindicate plane points", terrainMainWindow());
        gCount = 1;
        return;
    }
    if (terrainIsSnapMode() == 0)
        pointHookGiveBackSnap(window, gSnap);
}

void PickPlanePoint(CCadWindow& window, double h, double v) {
    SURVCOORD rec{};
    if (pointPick(window, h, v, rec) == 0)
        return;
    const PNT_3D_record point{rec.x, rec.y, rec.z};
    RemoveBand();
    if (gCount > 1)
        Segment(gPlane[gCount - 2], point);
    gPlane[gCount - 1] = point;
    ++gCount;
    if (gCount == kPlaneKnown)
        SolvePlane(window);
}

void NewPoint(CCadWindow& window, double h, double v) {
    pointSnapPosition(window, h, v);
    SURVCOORD rec;
    dbfPackStruct(terrainFamilies().point.nextName, h, v, gA * v + gB * h + gC, gSurface, rec);
    pointStoreProposal(rec, gSurface);
}

// After a suspension the view may have been drawn afresh.
void Redraw(double h, double v) {
    const int picked = gCount - 1;
    for (int i = 1; i < picked; ++i)
        Segment(gPlane[i - 1], gPlane[i]);
    if (gCount == kPlaneKnown)
        Segment(gPlane[2], gPlane[0]);
    else if (picked > 0)
        ShowBand(h, v);
}

}  // namespace

void terrainInterpolatePoint() {
    pointCommandStart(terrainInterpolatePointHook);
}

void terrainInterpolatePointHook(CCadWindow* window, short code, double h, double v) {
    switch (code) {
        case kCodeStart:
            gCount = 1;
            gBandShown = false;
            pointHookBegin(*window, gSnap, Prompt());
            break;
        case kCodeResume:
            Redraw(h, v);
            pointHookBegin(*window, gSnap, Prompt(), gCount < kPlaneKnown || terrainIsSnapMode() != 0);
            break;
        case kCodeMove:
            if (gCount > 1 && gCount < kPlaneKnown)
                ShowBand(h, v);
            break;
        case kCodePoint:
            if (gCount < kPlaneKnown)
                PickPlanePoint(*window, h, v);
            else
                NewPoint(*window, h, v);
            window->gsSetPrompt(Prompt());
            break;
        case kCodeRightDown:
            Restart(*window);
            window->gsSetPrompt(Prompt());
            break;
        case kCodeEnd:
        case kCodeSuspend:
            RemoveBand();
            pointHookFinish(*window, gSnap);
            break;
        default:
            break;
    }
}
