// The clicked route: the start point, then each next point, a rubber band
// from the last accepted point to the cursor; a right click ends the route
// with the band's end and writes it.

#include "cad/window/cad_window.h"
#include "database/points/survey_coord.h"
#include "fly_path.h"
#include "fly_path_window.h"
#include "point_edit_frame.h"
#include "terrain/terrain_toggles.h"
#include "terrain_state.h"

namespace {

constexpr const char* kStartPrompt = "Fly Path: Indicate start point";
constexpr const char* kNextPrompt = "Fly Path: Indicate next point (Right click to end)";
constexpr int kInvertMode = 10;
constexpr int kNormalMode = 13;

// World points are the window's: across (survey y), then up (survey x).
struct WorldPoint {
    double h = 0, v = 0;
    bool operator==(const WorldPoint&) const = default;
};

struct FlyPick {
    int state = 1;  // 1 waiting for the start point, 2 for the next
    FlyElement* previous = nullptr;
    double distance = 0;
    WorldPoint anchor;  // the last point accepted
    WorldPoint cursor;
    bool bandShown = false;
    PointHookSnap snap;
};

FlyPick& Pick() {
    static FlyPick pick;
    return pick;
}

void DrawLine(CCadWindow& cad, const WorldPoint& a, const WorldPoint& b) {
    cad.gsDisplayLine(a.h, a.v, b.h, b.v, terrainState().defaultPen, 1, 0.0f, nullptr);
}

// Exclusive-or: drawn again, the band is gone. One of no length is never
// drawn, as drawing it twice would still leave a dot.
void ShowBand(CCadWindow& cad, bool show) {
    FlyPick& p = Pick();
    if (p.bandShown == show)
        return;
    p.bandShown = show;
    if (p.anchor == p.cursor)
        return;
    cad.gsSetDrawMode(kInvertMode);
    DrawLine(cad, p.anchor, p.cursor);
    cad.gsSetDrawMode(kNormalMode);
}

const char* StatePrompt() {
    return Pick().state == 1 ? kStartPrompt : kNextPrompt;
}

void Begin(CCadWindow& cad) {
    pointHookBegin(cad, Pick().snap, StatePrompt(), terrainIsSnapMode() != 0);
}

// The position, moved onto the nearest database point while terrain snap is
// on; level is that point's, else 0 (none).
WorldPoint Snapped(CCadWindow& cad, WorldPoint at, double& level) {
    level = 0;
    SURVCOORD rec{};
    if (terrainIsSnapMode() != 0 && pointPick(cad, at.h, at.v, rec) != 0) {
        at = {rec.y, rec.x};
        level = rec.z;
    }
    return at;
}

bool Add(const WorldPoint& at, double level) {
    FlyPick& p = Pick();
    return terrain3DPathAddPoint(at.v, at.h, level, p.previous, p.distance);
}

// The picking starts again from nothing: the points given up would
// otherwise stay in the route ahead of the new start.
void Restart(CCadWindow& cad) {
    FlyPick& p = Pick();
    p.state = 1;
    p.previous = nullptr;
    p.distance = 0;
    if (UI_LIST* list = terrainFlyPathList().get())
        list->Destroy();
    cad.gsSetPrompt(kStartPrompt);
}

void Start(CCadWindow& cad) {
    FlyPick& p = Pick();
    p.state = 1;
    p.previous = nullptr;
    p.distance = 0;
    p.bandShown = false;
    cad.gsSetDrawMode(kNormalMode);
    Begin(cad);
}

void Move(CCadWindow& cad, const WorldPoint& at) {
    if (Pick().state != 2)
        return;
    ShowBand(cad, false);
    Pick().cursor = at;
    ShowBand(cad, true);
}

void Point(CCadWindow& cad, const WorldPoint& clicked) {
    FlyPick& p = Pick();
    double level = 0;
    const WorldPoint at = Snapped(cad, clicked, level);
    // A point whose height was asked and not given is dropped: the band
    // stays on the last point accepted.
    if (Add(at, level)) {
        ShowBand(cad, false);
        if (p.state == 2)
            DrawLine(cad, p.anchor, at);
        p.state = 2;
        p.anchor = p.cursor = at;
    }
    cad.gsSetPrompt(StatePrompt());
}

void RightClick(CCadWindow& cad) {
    FlyPick& p = Pick();
    if (p.state == 1) {
        cad.gsSetPrompt(kStartPrompt);
        return;
    }
    ShowBand(cad, false);
    // The band's end is the last point; a band of no length adds none, so
    // that a right click on the start point alone starts again.
    double level = 0;
    const WorldPoint last = Snapped(cad, p.cursor, level);
    const bool ended = last == p.anchor || Add(last, level);
    const UI_LIST* list = terrainFlyPathList().get();
    if (ended && list != nullptr && list->Count() >= 2)
        terrain3DPathEnd();
    else
        Restart(cad);
}

void Finish(CCadWindow& cad) {
    if (Pick().state == 2)
        ShowBand(cad, false);
    pointHookFinish(cad, Pick().snap);
}

void Resume(CCadWindow& cad) {
    if (Pick().state == 2)
        ShowBand(cad, true);
    Begin(cad);
}

}  // namespace

void terrain3DPathPick(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
            Start(*cad);
            break;
        case kCodeMove:
            Move(*cad, {x, y});
            break;
        case kCodePoint:
            Point(*cad, {x, y});
            break;
        case kCodeRightDown:
            RightClick(*cad);
            break;
        case kCodeEnd:
            Finish(*cad);
            Pick().state = 1;
            break;
        case kCodeSuspend:
            Finish(*cad);
            break;
        case kCodeResume:
            Resume(*cad);
            break;
        default:
            break;
    }
}
