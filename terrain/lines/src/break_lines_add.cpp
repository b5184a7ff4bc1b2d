// The hooks that draw chains of break or feature lines from point to point.

#include "break_lines_crossings.h"
#include "break_lines_crossings_messages.h"
#include "break_lines_internal.h"
#include "break_lines_kind.h"
#include "break_lines_kind_display.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/surfaces.h"
#include "terrain/break_lines.h"
#include "terrain_state.h"

namespace {

constexpr int kWaitingForStart = 1;
constexpr int kWaitingForNext = 2;

// What one line command remembers between calls of its hook. The start and its surface mean
// something only while state is kWaitingForNext.
struct AddLineCommand {
    const BreakLineKind& kind;
    int state = kWaitingForStart;
    unsigned start = 0;
    unsigned short surface = 0;  // the start point's, without its flags
    // The rubber band in the window's order (across, up).
    double anchorX = 0;
    double anchorY = 0;
    double endX = 0;
    double endY = 0;
    int pen = 0;
    // Whether a band belongs to the current start; it stays true through a suspension, so that the
    // band can be brought back.
    bool bandShown = false;
    bool suspended = false;
    short savedSnap = 0;
    // The start point's surface among the points the site display's filter passes.
    NAMEFILT filter{};
};

// One command for each kind, since the hooks receive no state of their own and must find it here.
AddLineCommand g_breakCommand{kBreakLineKind};
AddLineCommand g_featureCommand{kFeatureLineKind};

// Swaps the axes: a window point 500 across and 2000 up is survey x 2000, y 500.
PNT_3D_record surveyPoint(double x, double y) {
    return {y, x, 0};
}

void invertBand(CCadWindow& cad, const AddLineCommand& c) {
    // A band of no length is not shown, and inverting it would leave a dot.
    if (c.anchorX == c.endX && c.anchorY == c.endY)
        return;
    cad.gsDisplayLine(c.anchorX, c.anchorY, c.endX, c.endY, c.pen,
                      static_cast<short>(terrainBreakLineType(c.kind.feature)), 0.0f, nullptr);
}

// Draws the band or, called again with the same ends, removes it. The ends must therefore not
// change between the two calls.
void showBand(CCadWindow& cad, const AddLineCommand& c) {
    cad.gsSetDrawMode(kDrawInvert);
    invertBand(cad, c);
    cad.gsSetDrawMode(kDrawNormal);
}

void prompt(CCadWindow& cad, const AddLineCommand& c) {
    cad.gsSetPrompt(c.state == kWaitingForStart ? c.kind.startPrompt : c.kind.nextPrompt);
}

// Pairs with giveInputBack, which restores the snap mode saved here; start and resume take the
// input, suspend and end return it.
void takeInput(CCadWindow& cad, AddLineCommand& c) {
    c.savedSnap = cad.gsSetSnapMode(0);
    cad.gsCursorSnapPoint();
}

void giveInputBack(CCadWindow& cad, const AddLineCommand& c) {
    cad.gsCursorFree();
    cad.gsSetSnapMode(c.savedSnap);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

// Both ends are set to the point, so the band has no length and nothing is on screen until the
// cursor moves.
void anchorAt(AddLineCommand& c, unsigned ref, const SURVCOORD& rec) {
    c.start = ref;
    c.anchorX = c.endX = rec.y;
    c.anchorY = c.endY = rec.x;
}

// Without a readable point nearby nothing changes and the command goes on waiting for a start.
void pickStart(CCadWindow& cad, AddLineCommand& c, double x, double y) {
    const unsigned ref = dbfFindClosest(surveyPoint(x, y), nullptr, 0, 1);
    SURVCOORD rec{};
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return;
    cad.gsSetCurrCoord(rec.y, rec.x);
    c.surface = dbfStripSurfFlags(rec.surface, nullptr);
    c.pen = dbfTerrainPen(rec.surface);
    anchorAt(c, ref, rec);
    c.bandShown = true;
    c.state = kWaitingForNext;
    dbfResetFilter(c.filter);
    if (dbfGetTerrainFilter(c.filter) == 0)
        dbfResetFilter(c.filter);
    // Set last, as the calls above fill the whole filter and would overwrite it.
    c.filter.surface = c.surface;
    prompt(cad, c);
}

void pickNext(CCadWindow& cad, AddLineCommand& c, double x, double y) {
    const unsigned ref = dbfFindClosest(surveyPoint(x, y), &c.filter, 1, 1);
    SURVCOORD rec{};
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return;
    cad.gsSetCurrCoord(rec.y, rec.x);
    // Compared without flags, as c.surface was stored. A refused point leaves the start, the band
    // and the state as they were.
    if (dbfStripSurfFlags(rec.surface, nullptr) != c.surface) {
        InfoMessage("Points must be on the same surface", terrainMainWindow());
        return;
    }
    // Takes the band away while endX and endY still hold the position it was drawn at; after they
    // move to the picked point it could not be removed.
    showBand(cad, c);
    c.endX = rec.y;
    c.endY = rec.x;
    cad.gsDisplayLine(c.anchorX, c.anchorY, c.endX, c.endY, c.pen,
                      static_cast<short>(terrainBreakLineType(c.kind.feature)), 0.0f, nullptr);
    terrainLineContours(c.start, ref, 0);
    const int stored = dbfAddLine(c.start, ref, c.kind.feature, 1);
    // Contours beside a feature line come back with the next redraw of the view.
    const int redraw = c.kind.feature ? 0 : 1;
    terrainLineContours(c.start, ref, redraw);
    // Crossing lines are looked at only when the line was stored, and the chain moves on only on a
    // result of 1. After A to B the next line then starts at B; otherwise it starts at A again.
    if (stored != 0 && terrainRemoveCrossingLines(c.start, ref, c.kind.feature ? 0 : 1,
                                                  terrainCrossingLineWindowCalls()) == 1) {
        anchorAt(c, ref, rec);
    } else {
        // The start stays; the band starts again from it, off the line drawn.
        c.endX = c.anchorX;
        c.endY = c.anchorY;
    }
    prompt(cad, c);
}

// Runs the command as two states: a first point gives the start, and each further one a line from
// it. Movement redraws the band in between.
void addLineHook(AddLineCommand& c, CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
            c.bandShown = false;
            c.suspended = false;
            c.state = kWaitingForStart;
            cad->gsSetDrawMode(kDrawNormal);
            takeInput(*cad, c);
            prompt(*cad, c);
            break;
        case kCodePoint:
            if (c.state == kWaitingForStart)
                pickStart(*cad, c, x, y);
            else if (!c.suspended)
                pickNext(*cad, c, x, y);
            break;
        case kCodeMove:
            if (c.state == kWaitingForNext && c.bandShown && !c.suspended) {
                cad->gsSetDrawMode(kDrawInvert);
                // Removes the band at its old end before the new end is taken; the second call
                // draws it there. Both need the invert mode, so it is set once around them.
                invertBand(*cad, c);
                c.endX = x;
                c.endY = y;
                invertBand(*cad, c);
                cad->gsSetDrawMode(kDrawNormal);
            }
            break;
        case kCodeRightDown:
            if (c.state == kWaitingForNext && c.bandShown)
                showBand(*cad, c);
            // Ends the chain but not the command: the hook stays and the next point picks a new
            // start.
            c.bandShown = false;
            c.state = kWaitingForStart;
            prompt(*cad, c);
            break;
        case kCodeEnd:
            if (c.state == kWaitingForNext && c.bandShown)
                showBand(*cad, c);
            c.bandShown = false;
            c.suspended = false;
            c.state = kWaitingForStart;
            cad->gsSetDrawMode(kDrawNormal);
            giveInputBack(*cad, c);
            break;
        // The start and the band's ends are kept, and moves are ignored while suspended, so
        // resuming inverts the very same band back onto the screen.
        case kCodeSuspend:
            c.suspended = true;
            if (c.state == kWaitingForNext && c.bandShown)
                showBand(*cad, c);
            giveInputBack(*cad, c);
            break;
        case kCodeResume:
            c.suspended = false;
            if (c.state == kWaitingForNext && c.bandShown)
                showBand(*cad, c);
            takeInput(*cad, c);
            prompt(*cad, c);
            break;
        default:
            break;
    }
}

}  // namespace

void terrainAddBreakLineHook(CCadWindow* cad, short code, double x, double y) {
    addLineHook(g_breakCommand, cad, code, x, y);
}

void terrainAddFeatureLineHook(CCadWindow* cad, short code, double x, double y) {
    addLineHook(g_featureCommand, cad, code, x, y);
}

// Does nothing when no window is given; otherwise the window calls the hook from here on.
void terrainAddBreakLine() {
    if (CCadWindow* cad = terrainOpenLineCommand())
        cad->FunctionHook(terrainAddBreakLineHook);
}

void terrainAddFeatureLine() {
    if (CCadWindow* cad = terrainOpenLineCommand())
        cad->FunctionHook(terrainAddFeatureLineHook);
}
