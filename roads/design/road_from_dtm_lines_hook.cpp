// The lines and arcs drawn along a surveyed road picked one at a time: the
// start PI first, then each element in turn (a corner between two lines in
// a row), the right button and the end PI last. The picks are written as
// alignment rows when the hook ends on a straight.

#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "design/road_from_dtm.h"
#include "design/road_from_dtm_hooks.h"
#include "horizontal/plan_geometry.h"
#include "platform/ui/wnd.h"

namespace {

// PickElement compares the type reported by gsNearestPrim with these two values. The extraction's
// lastKind holds the same values, and 0 there means that no element has been taken yet.
constexpr int kLine = 3;
constexpr int kArc = 4;
constexpr int kHighlight = 1001;
constexpr int kHighlightOff = 1002;
constexpr double kCornerCentre = 1000.0;
constexpr const char* kStartPrompt = "Indicate the start PI of the road.";
constexpr const char* kSelectPrompt =
    "Select the road alignment one element at a time. (Right Click to finish)";

// The hook is called once per event, so whatever has to last from one click to the next is kept
// here. With both flags false, a picked point selects an element; waitingStart is tested before
// waitingEnd.
struct LinesPicking {
    bool waitingStart = false;
    bool waitingEnd = false;
    PlanPoint start;
    PlanPoint end;
};

LinesPicking& Picking() {
    static LinesPicking picking;
    return picking;
}

HWND Owner(const CRoadFromDTM& extraction) {
    return extraction.Parent() ? extraction.Parent()->GetSafeHwnd() : nullptr;
}

PlanPoint Cursor(CCadWindow& cad) {
    PlanPoint at;
    cad.gsGetCurrCoord(&at.y, &at.x);
    return at;
}

// An element with a centre is drawn as an arc from start, centre, end and direction; the radius is
// not needed, so PickArc can call this before working it out.
void Highlight(CCadWindow& cad, const SegmentsEle& s) {
    cad.gsSetDrawMode(kHighlight);
    if (s.HasCentre())
        cad.gsDisplayArc(s.start.y, s.start.x, s.centre.y, s.centre.x, s.end.y, s.end.x,
                         static_cast<short>(s.direction), s.pen, s.lineType, 0.0f, nullptr);
    else
        cad.gsDisplayLine(s.start.y, s.start.x, s.end.y, s.end.x, s.pen, s.lineType, 0.0f, nullptr);
}

void ShowCount(CCadWindow& cad, CRoadFromDTM& extraction) {
    std::snprintf(extraction.prompt, sizeof extraction.prompt,
                  "%d Elements Selected, Select next. (Right click to stop)", extraction.selectedCount);
    cad.gsSetPrompt(extraction.prompt);
    ++extraction.selectedCount;
}

// Reads the header of the element that gsNearestPrim has just found, so it belongs after that call
// in PickElement. Pen and line type are kept for redrawing the element in Highlight. The caller
// owns the new segment until it is added to the list.
SegmentsEle* Headed(CCadWindow& cad) {
    short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float width = 0;
    cad.gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, symbol);
    auto* segment = new SegmentsEle;
    segment->pen = pen;
    segment->lineType = lineType;
    return segment;
}

void PickLine(CCadWindow& cad, CRoadFromDTM& extraction, UI_LIST& segments) {
    // Two straights in a row need a bend between them, so a marker with a centre but no drawn arc
    // goes in first: picking line, line stores line, corner, line. After an arc lastKind is kArc
    // and no marker is added, since the arc is the bend.
    if (extraction.lastKind == kLine) {
        auto* corner = new SegmentsEle;
        corner->centre = {kCornerCentre, kCornerCentre};
        segments.Add(corner);
        ++extraction.selectedCount;
    }
    SegmentsEle* line = Headed(cad);
    cad.gsGetLine(line->start.y, line->start.x, line->end.y, line->end.x);
    const PlanPoint start = Picking().start;
    // The first line runs away from the start PI, however it was drawn.
    if (extraction.selectedCount == 0 &&
        plan::Distance(start, line->end) < plan::Distance(start, line->start)) {
        // The old start must be copied to the end before it is overwritten. With the start PI at
        // (0,0) and a line drawn from (100,0) to (2,0), the result runs from the PI itself to
        // (100,0).
        line->end = line->start;
        line->start = start;
    }
    Highlight(cad, *line);
    segments.Add(line);
    extraction.lastKind = kLine;
    ShowCount(cad, extraction);
}

// Takes an arc as the bend after a straight. The test on lastKind comes before anything is
// allocated, so that return has nothing to free.
void PickArc(CCadWindow& cad, CRoadFromDTM& extraction, UI_LIST& segments) {
    if (extraction.lastKind == 0) {
        ErrorMessage("Horizontal alignment must start with a straight line.", Owner(extraction));
        return;
    }
    SegmentsEle* arc = Headed(cad);
    short reverse = 0;
    float ratio = 0, rotation = 0;
    cad.gsGetArc(arc->start.y, arc->start.x, arc->centre.y, arc->centre.x, arc->end.y, arc->end.x, reverse,
                 ratio, rotation);
    arc->direction = reverse;
    Highlight(cad, *arc);
    arc->radius = plan::Distance(arc->centre, arc->start);
    // Only a plain circular arc is taken: the ratio must be exactly 1 and the rotation exactly 0,
    // because one radius from centre to start describes the whole arc.
    if (ratio != 1.0f || rotation != 0.0f) {
        ErrorMessage("Must be a circuler curve for now", Owner(extraction));
        delete arc;
    } else if (segments.Count() == 0) {
        // The arc is not in the list yet, so it has to be deleted here. Ending the function and
        // returning at once also keeps ShowCount from replacing the prompt.
        ErrorMessage("First element in a Horizontal alignment must be a straight line.", Owner(extraction));
        delete arc;
        cad.EndFunc();
        return;
    } else {
        segments.Add(arc);
        extraction.lastKind = kArc;
    }
    ShowCount(cad, extraction);
}

void PickElement(CCadWindow& cad, CRoadFromDTM& extraction, const PlanPoint& at) {
    if (!extraction.segments)
        return;
    UI_LIST& segments = *extraction.segments;
    // A negative result means that nothing lies near the cursor; otherwise the result is the type
    // of the element found.
    const int type = cad.gsNearestPrim(0, at.y, at.x);
    if (type < 0)
        ErrorMessage("No CAD entity found near cursor position", Owner(extraction));
    else if (type == kLine)
        PickLine(cad, extraction, segments);
    else if (type == kArc)
        PickArc(cad, extraction, segments);
    else
        ErrorMessage("The entity closest to the indicated position is not a line or arc. Please try again.",
                     Owner(extraction));
}

// Closes the run at the picked end PI. A corner marker cannot be the last entry here, because
// PickLine adds a line straight after it. With nothing picked, a single straight from the start PI
// to the end PI stands for the whole road.
void EndPicked(CCadWindow& cad, CRoadFromDTM& extraction, const PlanPoint& end) {
    LinesPicking& picking = Picking();
    picking.end = end;
    if (extraction.segments) {
        if (auto* last = static_cast<SegmentsEle*>(extraction.segments->Last())) {
            // The last element drawn towards the start is turned round.
            if (plan::Distance(end, last->start) < plan::Distance(end, last->end)) {
                // The far end becomes the start first, then the picked point replaces the end; the
                // other order would lose the far end.
                last->start = last->end;
                last->end = end;
            }
        } else {
            auto* straight = new SegmentsEle;
            straight->start = picking.start;
            straight->end = end;
            extraction.segments->Add(straight);
        }
    }
    cad.gsSetPrompt("");
    cad.EndFunc();
}

void Picked(CCadWindow& cad, CRoadFromDTM& extraction) {
    LinesPicking& picking = Picking();
    const PlanPoint at = Cursor(cad);
    if (picking.waitingStart) {
        picking.waitingStart = false;
        picking.start = at;
        cad.gsSetPrompt(kSelectPrompt);
    } else if (picking.waitingEnd) {
        picking.waitingEnd = false;
        EndPicked(cad, extraction, at);
    } else {
        PickElement(cad, extraction, at);
    }
}

void Ended(CCadWindow& cad, CRoadFromDTM& extraction) {
    cad.gsSetPrompt("");
    // The points are cleared before the list is looked at, so the next run starts clean even when
    // there is no list.
    Picking() = {};
    if (!extraction.segments)
        return;
    extraction.selectedCount = 0;
    cad.gsSetDrawMode(kHighlightOff);
    const auto* last = static_cast<const SegmentsEle*>(extraction.segments->Last());
    // An empty list counts as not ending straight, but gives no message; the message is for a run
    // whose last element is an arc.
    const bool endsStraight = last && !last->HasCentre();
    if (last && !endsStraight)
        ErrorMessage("Horizontal alignment must end with a straight line.", Owner(extraction));
    // WriteSegments comes before the list is released, and the vertical stage starts after it. The
    // result is kept in endsStraight because last points into the released list.
    if (endsStraight)
        extraction.WriteSegments();
    extraction.segments.reset();
    if (endsStraight)
        extraction.ExtractVertical();
}

}  // namespace

void RoadFromDTMLinesHook(CCadWindow* cad, short code, double, double) {
    CRoadFromDTM* extraction = roadCurrentFromDTM();
    if (!cad || !extraction)
        return;
    switch (code) {
        case kCodeStart:
            Picking() = {};
            Picking().waitingStart = true;
            cad->gsSetPrompt(kStartPrompt);
            break;
        case kCodePoint:
            Picked(*cad, *extraction);
            break;
        case kCodeRightDown:
            cad->gsSetPrompt("Indicate the end PI of the road.");
            // The right button does not end the run by itself: the next point picked is taken as
            // the end PI.
            Picking().waitingEnd = true;
            break;
        case kCodeEnd:
            Ended(*cad, *extraction);
            break;
        case kCodeResume:
            cad->gsSetPrompt(Picking().waitingStart ? kStartPrompt : kSelectPrompt);
            // The picked elements are highlighted again on resume. Corner markers stand for no
            // drawn element, so they are passed over.
            if (extraction->segments)
                for (auto* e = extraction->segments->First(); e; e = e->Next())
                    if (!static_cast<SegmentsEle*>(e)->IsCornerMarker())
                        Highlight(*cad, *static_cast<SegmentsEle*>(e));
            break;
        default:
            break;
    }
}
