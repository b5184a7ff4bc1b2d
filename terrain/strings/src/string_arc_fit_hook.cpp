/*
 * Runs the interactive command that bends a string range onto an arc through a point the user
 * shows. stringsArcBegin selects the range, reads its end points and installs the hook; the hook
 * then passes window events to the callbacks, which preview and accept the arc. All of them share
 * one static state, reset at each start. The file is altered only when the command ends with an
 * accepted point, through stringsArcApply.
 */
#include "string_arc_fit_hook.h"

#include <cstdio>

#include "bank_directions.h"
#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/points/site_display.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "string_arc_fit.h"
#include "string_arc_geometry.h"
#include "string_offsets.h"
#include "string_range.h"
#include "string_range_select.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "strings_hook.h"
#include "terrain_state.h"

namespace {

constexpr const char* kArcPrompt = "Indicate point on arc (Escape to cancel)";

// The side matters only to a child string and stays 1 otherwise. shown says that a, p and b define
// a circle, so centre and direction can be used only while it is set or after a point is accepted.
// accepted carries the click over to the end event.
struct ArcFit {
    StringRange range;
    int side = 1;
    PNT_2D_record a{}, b{}, p{}, centre{};
    int direction = 1;
    bool shown = false;
    bool accepted = false;
    StringsHookState hook;
};

ArcFit& Fit() {
    static ArcFit fit;
    return fit;
}

// The arc from a to b about the centre, in the string's style; the window
// takes east first and turns clockwise when told to reverse.
void DrawArc(CCadWindow& cad) {
    const ArcFit& fit = Fit();
    if (!fit.shown)
        return;
    const StringEditState& s = stringsEditState();
    cad.gsDisplayArc(fit.a.y, fit.a.x, fit.centre.y, fit.centre.x, fit.b.y, fit.b.x,
                     static_cast<short>(fit.direction == 1 ? 1 : 0), s.pen, static_cast<short>(s.lineType),
                     static_cast<float>(s.width), nullptr);
}

// The arc through the point, or none where a, the point and b make no turn.
void Through(double east, double north) {
    ArcFit& fit = Fit();
    // The window gives east first, while plan points hold north in x, so the two change places.
    fit.p = {north, east};
    fit.shown = !stringsIsStraightVertex(fit.a, fit.p, fit.b);
    if (!fit.shown)
        return;
    stringsCircleCentre(fit.centre, fit.a, fit.p, fit.b);
    fit.direction = stringsArcWayThrough(fit.a, fit.p, fit.b, fit.centre);
}

void Accept(CCadWindow& cad, double east, double north) {
    ArcFit& fit = Fit();
    // The arc last previewed is drawn once more in the band's mode before Through replaces the
    // point, centre and direction it was drawn from. Done later, this would trace a different arc.
    if (fit.hook.bandDrawn && fit.shown) {
        cad.gsSetDrawMode(10);
        DrawArc(cad);
        cad.gsSetDrawMode(13);
    }
    fit.hook.bandDrawn = false;
    Through(east, north);
    // A point in line with a and b gives no circle. The command is not ended, so the user can show
    // another point.
    if (!fit.shown)
        return;
    // Both flags are set before the command is ended, because the end event tests accepted, and
    // with shown cleared DrawArc has nothing more to draw.
    fit.shown = false;
    fit.accepted = true;
    cad.gsEndFunc();
}

const StringsHookCommand kArcCommand{kArcPrompt, DrawArc, Through, Accept};

}  // namespace

void stringsArcApply(const PNT_2D_record& a, const PNT_2D_record& p, const PNT_2D_record& b,
                     const PNT_2D_record& centre, int direction) {
    (void)p;
    const ArcFit& fit = Fit();
    switch (stringsArcFitRange(fit.range, fit.side, a, b, centre, direction)) {
    case ArcFitResult::Unopened:
        MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error", MB_OK | MB_ICONWARNING);
        break;
    case ArcFitResult::NotKept:
        MessageBox(terrainMainWindow(), "The arc cannot be kept on this offset string", "Arc through a point",
                   MB_OK | MB_ICONWARNING);
        break;
    // Only a change that was stored needs the view redrawn. Unchanged passes without a message.
    case ArcFitResult::Changed:
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
        break;
    case ArcFitResult::Unchanged:
        break;
    }
}

void stringsArcHook(CCadWindow* cad, short code, double x, double y) {
    ArcFit& fit = Fit();
    // Clears what an earlier run may have left, so an old acceptance cannot be applied to this
    // one.
    if (code == kCodeStart) {
        fit.accepted = false;
        fit.shown = false;
    }
    stringsHookInput(kArcCommand, fit.hook, cad, code, x, y);
    // Tested after the common input handling has seen the event. A cancelled command arrives here
    // with accepted false and changes nothing; clearing the flag before applying keeps a second
    // end event from bending the range again.
    if (code == kCodeEnd && fit.accepted) {
        fit.accepted = false;
        stringsEditState().start = fit.p;
        stringsArcApply(fit.a, fit.p, fit.b, fit.centre, fit.direction);
    }
}

// Returns 0 on every path, so the result does not tell whether the command started.
int stringsArcBegin() {
    stringsClearEditState();
    stringsResetEditState();
    ArcFit& fit = Fit();
    fit = ArcFit{};
    if (stringsSelectRange(kRangeThreePointFit, fit.range, 2,
                           "Indicate near vertex for start of the arc (Escape to cancel)",
                           "Indicate near vertex for end of the arc (Escape to cancel)") == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(fit.range.path);
    if (file == nullptr)
        return 0;
    STR_HEADER header{}, parentHeader{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(fit.range.name, &header, file);
    bool read = position != 0 && dbfGetStringData(position, &vertices, 0, 0, file);
    // Only a child string's offsets need the side.
    if (read && dbfGetParentHeader(fit.range.name, &parentHeader, file) != 0) {
        fit.side = stringsChildSide(&vertices, dbfIsStringClosed(file));
        // A side of 0 means it could not be settled, and without it the child's offsets cannot be
        // worked out, so the command does not start.
        read = fit.side != 0;
    }
    if (read) {
        double chainage = 0;
        // The end points are copied out now because the vertices are destroyed and the file closed
        // before the user shows a point. stringsArcFitRange opens the file again to apply the arc.
        const PNT_3D_record a = stringsVertexAt(&vertices, fit.range.first, chainage);
        const PNT_3D_record b = stringsVertexAt(&vertices, fit.range.second, chainage);
        fit.a = {a.x, a.y};
        fit.b = {b.x, b.y};
        StringEditState& s = stringsEditState();
        std::snprintf(s.path, sizeof s.path, "%.259s", fit.range.path);
        std::snprintf(s.name, sizeof s.name, "%s", fit.range.name);
        s.picked = fit.range.first;
        s.forward = fit.range.forward ? 1 : 0;
        s.previous = fit.a;
        s.end = fit.b;
    }
    stringsCloseFamilyFile();
    vertices.Destroy();
    dbfStringsClose();
    // The hook goes in last, when the range, end points and edit state it relies on are all
    // filled.
    if (read)
        if (CCadWindow* cad = terrainState().cad)
            cad->FunctionHook(stringsArcHook);
    return 0;
}
