/*
 * Turns the drawing window's hook codes into a polygon with a rubber band from its last vertex to
 * the cursor. Moves redraw the band, clicks add vertices through terrainBankPolygonAdd, and a
 * closed polygon goes to terrainMarkBanksInPolygon, which installs this hook again for the next
 * one. The state lives in the shared BankPolygon, so it outlasts a suspend. The band must come off
 * before either of its ends changes, since it is removed by drawing the same line again.
 */
#include "point_identify_bank_polygon_hook.h"

#include "cad/window/cad_window.h"
#include "point_identify_bank_polygon.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"
#include "terrain_families.h"

namespace {

constexpr const char* kStartPrompt = "Perimeter: Indicate start point";
constexpr const char* kNextPrompt = "Perimeter: Indicate next point";
constexpr int kBandMode = 10, kNormalMode = 13;

const char* Prompt(const BankPolygon& p) {
    return p.state == 1 ? kStartPrompt : kNextPrompt;
}

void DrawSegment(CCadWindow* cad, const PNT_2D_record& from, const PNT_2D_record& to) {
    cad->gsDisplayLine(from.y, from.x, to.y, to.x, terrainFamilies().point.perimPen, 1, 0.0f, nullptr);
}

// The band is drawn in exclusive-or, so drawing it again takes it away.
void ToggleBand(CCadWindow* cad, BankPolygon& p) {
    cad->gsSetDrawMode(kBandMode);
    DrawSegment(cad, p.bandStart, p.cursor);
    // Normal mode is put back at once, so that the sides drawn next are not drawn in exclusive-or.
    cad->gsSetDrawMode(kNormalMode);
    p.bandShown = !p.bandShown;
}

void RemoveBand(CCadWindow* cad, BankPolygon& p) {
    if (p.bandShown)
        ToggleBand(cad, p);
}

// The polygon's own side drawn before the vertex joins it, the closing side
// after.
void AddVertex(CCadWindow* cad, BankPolygon& p, const PNT_2D_record& v) {
    if (p.state != 1) {
        RemoveBand(cad, p);
        DrawSegment(cad, p.vertices[p.vertices.GetUpperBound()], v);
    }
    if (terrainBankPolygonAdd(p, v))
        DrawSegment(cad, p.vertices[p.vertices.GetUpperBound() - 1], p.vertices[0]);
}

// Needs bandShown to be false on entry, as suspending leaves it; otherwise the toggle would take
// the band away instead of drawing it.
void Redraw(CCadWindow* cad, BankPolygon& p) {
    for (INT_PTR i = 1; i <= p.segments && i < p.vertices.GetSize(); ++i)
        DrawSegment(cad, p.vertices[i - 1], p.vertices[i]);
    if (p.state >= 2)
        ToggleBand(cad, p);
}

}  // namespace

void terrainMarkBanksPolygonHook(CCadWindow* cad, short code, double first, double second) {
    BankPolygon& p = terrainBankPolygon();
    switch (code) {
        case kCodeStart:
            terrainBankPolygonRestart(p);
            // The restart leaves this flag alone, so it is cleared here for a new run.
            p.bandShown = false;
            cad->gsSetPrompt(kStartPrompt);
            break;
        case kCodeMove:
            if (p.state == 2) {
                RemoveBand(cad, p);
                // The hook receives the horizontal coordinate first, while the record holds the
                // vertical one in x, hence the swap.
                p.cursor = PNT_2D_record{second, first};
                ToggleBand(cad, p);
            }
            break;
        case kCodePoint:
            AddVertex(cad, p, PNT_2D_record{second, first});
            if (p.closed) {
                // A copy: marking restarts the hook, which empties the polygon.
                CArray<PNT_2D_record> polygon;
                polygon.Copy(p.vertices);
                terrainMarkBanksInPolygon(polygon);
            } else {
                // Only set while the polygon is open; after a closing click the restarted hook
                // sets its own prompt.
                cad->gsSetPrompt(Prompt(p));
            }
            break;
        case kCodeRightDown:
            RemoveBand(cad, p);
            terrainBankPolygonRestart(p);
            // The sides already drawn are no longer in the polygon, so the view is redrawn to
            // clear them.
            cad->gsRefresh();
            cad->gsSetPrompt(kStartPrompt);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            RemoveBand(cad, p);
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            // A suspend keeps the state and vertices for the resume to redraw; an end goes back to
            // 1, so later moves draw no band.
            if (code == kCodeEnd)
                p.state = 1;
            break;
        case kCodeResume:
            Redraw(cad, p);
            cad->gsSetPrompt(Prompt(p));
            break;
        default:
            break;
    }
}
