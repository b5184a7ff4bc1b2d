/*
 * Joins loose lines end to end into polylines. For each start point the user gives, cadLineToPoly
 * opens a new object with a fresh undo record and hands over to FollowChain, which asks
 * TakeNextLine for one line after another, adds the matched end as a vertex and stops when no line
 * is left or the nearest end is not the chain's point. The shared tChain carries that point: it
 * has to be the open end of the last line taken, because cadLineToPoly adds it as the closing
 * vertex.
 */
#include "cad/edit/line_to_polyline.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "cad/base/message_boxes.h"
#include "cad/edit/boundary_tidy.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"

namespace {

struct tPoint {
    double x = 0, y = 0;
};

void SetSnapLetter(tCadEngine& engine, char letter) {
    if (tCadView* view = cadViewOf(engine))
        view->Cursor().SetSnapLetter(letter);
}

// One chain: the line-and-arc defaults its polylines are made from, the
// objects already recorded for undo, and the delete option.
struct tChain {
    tCadEngine& engine;
    bool deleteLines;
    std::uint8_t defaults[kLineArcDefaultsLength];
    std::set<std::int32_t> recorded;
    tPoint p;
};

// The next unused line by its nearer end to the chain's point, marked used
// (and deleted with the option); false when there is none. exact tells
// whether one of its ends is the point itself: then v is that end and the
// chain's point moves to its other end.
bool TakeNextLine(tChain& c, bool& exact, tPoint& v) {
    tElementPicks picks;
    std::uint8_t* object = nullptr;
    std::uint8_t* line = nullptr;
    if (cadPickNearestElement(c.engine, c.p.x, c.p.y, kPickLineEnds, picks) >= kNothingFound ||
        !cadLoadPick(c.engine, picks.first, object, line))
        return false;
    const tPoint s{cadGet<double>(line, LineLayout::kX1), cadGet<double>(line, LineLayout::kY1)};
    const tPoint e{cadGet<double>(line, LineLayout::kX2), cadGet<double>(line, LineLayout::kY2)};
    // The ends are compared without a tolerance, so lines that stop a hair apart do not join. With
    // the point at (0,0), a line from (5,0) to (0,0) matches by its second end: v becomes (0,0)
    // and the point moves to (5,0).
    exact = true;
    if (s.x == c.p.x && s.y == c.p.y) {
        v = s;
        c.p = e;
    } else if (e.x == c.p.x && e.y == c.p.y) {
        v = e;
        c.p = s;
    } else {
        exact = false;
    }
    tVirtualDrawing& vd = c.engine.GetVirtualDrawing();
    // A line of a protected drawing is taken but stays.
    if (c.deleteLines && exact && !vd.IsCurrentObject(object) && !vd.IsProtectedPattern()) {
        // An object goes to undo once per chain, before its first line is removed; the set refuses
        // a second entry, which would hold the object with lines already gone.
        if (c.recorded.insert(tPatternHeader(object).GetSequence()).second)
            c.engine.PushUndo(object);
        c.engine.DrawElement(line, true);
        vd.RemoveElement(object, line);
        c.engine.UpdateObjectExtents(object);
        vd.SetChanged(true);
    } else {
        // A retained line is marked used so that the next search passes over it; otherwise the
        // chain could turn back along the line just taken.
        tRecordFlags(line).SetUsed(true);
    }
    return true;
}

void StartPolyline(tChain& c, tPoint v) {
    cadAddPolyline(c.engine, c.defaults);
    cadAddPolylineVertex(c.engine, tPolylineVertex::Point(v.x, v.y, kVertexPoint));
}

void FollowChain(tChain& c, tPoint start) {
    tMacroPrompts& prompts = c.engine.Commands().Prompts();
    bool exact = false;
    tPoint v;
    if (!TakeNextLine(c, exact, v))
        return;
    if (!exact) {
        cadErrorBox("Unable to pick up next line segment - please check your drawing");
        return;
    }
    StartPolyline(c, v);
    std::int32_t count = 1;
    while (TakeNextLine(c, exact, v)) {
        if (!exact) {
            if (count == 1)
                cadErrorBox(
                    "Unable to pick up next line segment.\nPlease check your drawing for duplicate lines.");
            break;
        }
        cadAddPolylineVertex(c.engine, tPolylineVertex::Point(v.x, v.y, kVertexPoint));
        ++count;
        char help[64];
        std::snprintf(help, sizeof help, "Adding polyline vertex %d", count);
        prompts.SetHelpText(help);
        if (count > kMaxChainVertices) {
            // v is already the last vertex of the full polyline and becomes the first of the next
            // one, so the two meet without a gap.
            StartPolyline(c, v);
            count = 1;
        }
        cadFollowTrackPoint(c.engine, start.x, start.y, c.p.x, c.p.y);
    }
}

}  // namespace

std::int32_t cadLineToPoly(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tChain c{engine, false, {}, {}, {}};
    std::memcpy(c.defaults, engine.GetDrawingState().GetLineArcDefaults(), kLineArcDefaultsLength);
    c.deleteLines = prompts.Confirm("Delete line segments after adding to polyline (else retain)");
    for (;;) {
        SetSnapLetter(engine, 'J');
        cadClearTrackMarks(engine);
        double x = 0, y = 0;
        if (cadAskDrawingPoint(engine, "Indicate start of polyline", x, y) != 0)
            return 0;
        const tPoint start{x, y};
        c.p = start;
        std::memcpy(c.defaults, engine.GetDrawingState().GetLineArcDefaults(), kLineArcDefaultsLength);
        vd.addpat("_");
        engine.ClearUndo();
        engine.PushUndo(vd.CurrentObject());
        // The set mirrors the undo record, so both are emptied together; a leftover number would
        // keep an object of this chain from being recorded.
        c.recorded.clear();
        FollowChain(c, start);
        // The last vertex; refused when the chain made no polyline.
        cadAddPolylineVertex(engine, tPolylineVertex::Point(c.p.x, c.p.y, kVertexPoint));
        engine.UpdateObjectExtents(vd.CurrentObject());
        engine.SetDataDirty(true);
        SetSnapLetter(engine, 'F');
        prompts.SetHelpText("");
        cadClearTrackMarks(engine);
    }
}
