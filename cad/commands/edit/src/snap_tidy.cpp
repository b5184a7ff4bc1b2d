// Snap tidy and clip tidy over the line elements of the objects met by a
// polygon, object by object: each is made the current object, tidied, marked
// and stored back, so that the search for the next one skips it.
#include "cad/edit/snap_tidy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/base/cad_distances.h"
#include "cad/base/key_polling.h"
#include "cad/base/line_equation.h"
#include "cad/base/line_intersection.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"

namespace {

using L = LineLayout;

// Offered when a tolerance is still 0, in drawing units.
constexpr double kDefaultTolerance = 10000.0;
// The near box of the overlap test grows a line's box by this.
constexpr double kNearGrowth = 10.0;
// A snap goes to the corner only when it lies this far from the end at least.
constexpr double kCornerMinimum = 4000.0;

double Get(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

// Starts from an empty box, so the ends may come in any order. A line from (30, 5) to (10, 25)
// grown by 10 gives left 0, bottom -5, right 40, top 35.
CadRect LineBox(const std::uint8_t* e, double grow) {
    CadRect r = CadRect::Empty();
    r.ExtendToPoint(Get(e, L::kX1), Get(e, L::kY1));
    r.ExtendToPoint(Get(e, L::kX2), Get(e, L::kY2));
    r.left -= grow;
    r.bottom -= grow;
    r.right += grow;
    r.top += grow;
    return r;
}

// The edges count as inside.
bool InBox(const CadRect& r, double x, double y) {
    return x >= r.left && x <= r.right && y >= r.bottom && y <= r.top;
}

// The mark shares a byte with the object type. While a pass runs, types must therefore be compared
// through ObjectKind, or a marked object would equal none of the plain type values.
bool IsTidied(const std::uint8_t* object) {
    return (object[PatternLayout::kObjectType] & kTidiedMark) != 0;
}

std::uint8_t ObjectKind(const std::uint8_t* object) {
    return static_cast<std::uint8_t>(object[PatternLayout::kObjectType] & ~kTidiedMark);
}

bool ExtentsMeet(const CadRect& box, const std::uint8_t* object) {
    // The cast only satisfies the header class; nothing is written through it here.
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    const double extents[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                               h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    double rect[4];
    box.CopyTo(rect);
    return cadRectsOverlap(rect, extents);
}

// The objects whose lines a search looks at: on a visible layer, not deleted
// and not a fileblock reference; the current object is always looked at, as
// its extents lag behind the moves of the pass.
bool Searchable(tCadEngine& engine, tVirtualDrawing& vd, const std::uint8_t* object, const CadRect& box) {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    // Tidied objects stay searchable: the mark keeps them from being taken again, not from serving
    // as targets for later lines.
    const std::uint8_t kind = ObjectKind(object);
    if (kind == kObjDeleted || kind == kObjFileblock || !h.HasElements() ||
        !engine.GetLayerTable().IsVisible(h.GetLayer()))
        return false;
    return vd.IsCurrentObject(object) || ExtentsMeet(box, object);
}

// The element at a place among the object's live (not deleted) elements:
// the walks purge deleted records from the current object, so offsets do not last.
std::uint8_t* LiveElementAt(std::uint8_t* object, int index) {
    // Stays null when the index is past the last live element, which is how the tidy loops end.
    // With A live, B deleted and C live, index 1 gives C both before and after B is purged.
    std::uint8_t* found = nullptr;
    int at = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecDeleted)
            return true;
        if (at++ == index) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

bool AnyEndInside(const std::uint8_t* e, const std::vector<tPolygonPoint>& polygon) {
    return cadPointInPolygon(Get(e, L::kX1), Get(e, L::kY1), polygon) ||
           cadPointInPolygon(Get(e, L::kX2), Get(e, L::kY2), polygon);
}

// The single undo step of one run. Taking an object out as the current one
// records it as it was and stores it again under a new sequence number, so
// the step opens before the first object is taken and each object taken
// enters it as a bare header too, which undoing empties.
struct tTidyStep {
    bool open = false;
    void Open(tCadEngine& engine) {
        // Only the first polygon of a run clears the undo list. Clearing it again for the second
        // would lose the records of the objects tidied in the first.
        if (!open)
            engine.ClearUndo();
        open = true;
    }
    static void RecordTaken(tCadEngine& engine) {
        std::uint8_t header[kPatternHeaderLength];
        std::memcpy(header, engine.GetVirtualDrawing().CurrentObject(), kPatternHeaderLength);
        // Only the local copy is shortened, to a length that leaves no room for elements. The
        // current object keeps its own length.
        tPatternHeader(header).SetObjectLength(kPatternHeaderLength);
        engine.PushUndo(header);
    }
};

// One end of a line moved (0 its start, 1 its end), redrawn.
void MoveEnd(tCadEngine& engine, std::uint8_t* e, int end, double x, double y) {
    // Must come before the writes: once the coordinates change, the old line can no longer be
    // drawn away from its former place.
    engine.DrawElement(e, true);
    cadPut(e, end == 0 ? L::kX1 : L::kX2, x);
    cadPut(e, end == 0 ? L::kY1 : L::kY2, y);
    engine.DrawElement(e);
    engine.GetVirtualDrawing().SetChanged(true);
}

void DeleteLine(tCadEngine& engine, std::uint8_t* object, std::uint8_t* e) {
    // Drawn away while the record is still a live line, then deleted.
    engine.DrawElement(e, true);
    engine.DeleteElement(object, e);
}

// ---- Candidate search ----

struct tSnapWalk {
    // Must stay the first member: SnapVisit receives a pointer to it and casts that to the whole
    // struct.
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    const std::uint8_t* line = nullptr;
    tSnapCandidateTable* table = nullptr;
    bool overlap = false;
    double tolerance = 0;
    // This box is the line's own grown by the tolerance and limits which lines are looked at. The
    // near box grows by kNearGrowth only and serves the overlap test.
    CadRect searchBox;
    CadRect nearBox;
};

// Appends a snap point for end 1 (start) or 2 (end) of the line and keeps the count for that end.
// Slots 0 and 1 are meant for the overlap test, which is why cadChooseSnapPoint begins at 2.
void AddCandidate(tSnapCandidateTable& t, double x, double y, std::int16_t end) {
    const int index = t.Used();
    if (index >= kSnapTableSize)
        return;  // the table is full: further candidates are not kept
    t.entries[static_cast<std::size_t>(index)] = {x, y, end};
    if (end == 1)
        ++t.startCount;
    else
        ++t.endCount;
}

// The overlap test of R against L; false when R lies within L and is not
// used further.
bool OverlapTest(tSnapWalk& w, const std::uint8_t* r) {
    const std::uint8_t* l = w.line;
    if (cadLinesOverlap(Get(r, L::kX1), Get(r, L::kY1), Get(r, L::kX2), Get(r, L::kY2), Get(l, L::kX1),
                        Get(l, L::kY1), Get(l, L::kX2), Get(l, L::kY2)) == 0)
        return true;
    const bool rStartNear = InBox(w.nearBox, Get(r, L::kX1), Get(r, L::kY1));
    const bool rEndNear = InBox(w.nearBox, Get(r, L::kX2), Get(r, L::kY2));
    const CadRect rBox = LineBox(r, kNearGrowth);
    const bool lStartIn = InBox(rBox, Get(l, L::kX1), Get(l, L::kY1));
    const bool lEndIn = InBox(rBox, Get(l, L::kX2), Get(l, L::kY2));
    tSnapCandidateTable& t = *w.table;
    // Asked before the opposite case on purpose. Two equal lines satisfy both, and then L counts
    // as covered and is deleted while R stays. Swapping the tests would keep both.
    if (lStartIn && lEndIn) {
        t.covered = 1;
        return true;
    }
    if (rStartNear && rEndNear)
        return false;
    // Neither end of R is near L, so there is no end to trim to; R may still offer an ordinary
    // snap point.
    if (!rStartNear && !rEndNear)
        return true;
    // L is cut back to the end of R that lies on it. With L from (0, 0) to (100, 0) and R from
    // (60, 0) to (200, 0), R's start is near and L's end is in R's box, so slot 1 gets (60, 0) and
    // L will end there. Reading y at eight bytes past x relies on the two doubles being adjacent
    // in the record.
    const std::int32_t at = rStartNear ? L::kX1 : L::kX2;
    tSnapCandidate& entry = t.entries[lStartIn ? 0 : 1];
    entry = {Get(r, at), Get(r, at + 8), static_cast<std::int16_t>(lStartIn ? 1 : 2)};
    (lStartIn ? t.startFlag : t.endFlag) = 1;
    return true;
}

void SnapVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tSnapWalk*>(walk);
    std::uint8_t* object = walk->object;
    if (!Searchable(*w.engine, *walk->drawing, object, w.searchBox))
        return;
    // Lines of a hatched object never cause a deletion or a trim, but their ends can still be
    // snapped to.
    const bool overlapHere = w.overlap && tPatternHeader(object).GetHatch() == 0;
    double rect[4];
    w.searchBox.CopyTo(rect);
    cadForEachElement(object, [&](std::uint8_t* r) {
        if (r == w.line || cadRecordType(r) != kRecLine)
            return true;
        double box[4];
        LineBox(r, 0).CopyTo(box);
        if (!cadRectsOverlap(rect, box))
            return true;
        if (overlapHere && !OverlapTest(w, r))
            return true;
        double x = 0, y = 0;
        const std::int16_t end = cadSnapLineEnd(w.line, r, w.tolerance, x, y);
        if (end != 0)
            AddCandidate(*w.table, x, y, end);
        return true;
    });
    // L is going to be deleted, so further candidates are of no use and the walk is told to stop.
    if (w.table->covered)
        walk->continueCode = -1;
}

// ---- Crossing search ----

struct tClipWalk {
    // First member for the same reason as in tSnapWalk: ClipVisit casts its address back to the
    // struct.
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    const std::uint8_t* line = nullptr;
    tClipResult* result = nullptr;
    double tolerance = 0;
    double a = 0, b = 0, c = 0;  // L's equation
    CadRect searchBox;
};

void ClipVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tClipWalk*>(walk);
    std::uint8_t* object = walk->object;
    if (!Searchable(*w.engine, *walk->drawing, object, w.searchBox))
        return;
    double rect[4];
    w.searchBox.CopyTo(rect);
    const std::uint8_t* l = w.line;
    const double t = w.tolerance;
    cadForEachElement(object, [&](std::uint8_t* r) {
        if (r == l || cadRecordType(r) != kRecLine)
            return true;
        const CadRect rBox = LineBox(r, 0);
        double box[4];
        rBox.CopyTo(box);
        if (!cadRectsOverlap(rect, box))
            return true;
        double a, b, c, x, y;
        cadElementLineEquation(r, a, b, c);
        // Parallel lines have no crossing to offer.
        if (cadIntersectLines(w.a, w.b, w.c, a, b, c, x, y) == 0)
            return true;
        // The crossing must lie on R and well away from both its ends. With a tolerance of 1000,
        // one at 500 from an end of R is passed over and one at 501 is kept. The box test is
        // needed because the equations describe endless lines.
        if (cadManhattanDistance(x, y, Get(r, L::kX1), Get(r, L::kY1)) <= t / 2 ||
            cadManhattanDistance(x, y, Get(r, L::kX2), Get(r, L::kY2)) <= t / 2 || !InBox(rBox, x, y))
            return true;
        tClipResult& result = *w.result;
        // The start is asked first, so on a short line a crossing within reach of both ends goes
        // to the start. A later crossing for the same end replaces an earlier one.
        if (cadManhattanDistance(x, y, Get(l, L::kX1), Get(l, L::kY1)) < t) {
            result.startX = x;
            result.startY = y;
            result.startFound = 1;
        } else if (cadManhattanDistance(x, y, Get(l, L::kX2), Get(l, L::kY2)) < t) {
            result.endX = x;
            result.endY = y;
            result.endFound = 1;
        }
        return true;
    });
}

// ---- Choosing and resetting objects ----

void ClearMarkVisit(tPatternWalk* walk) {
    std::uint8_t* object = walk->object;
    // Leaving unmarked objects alone also keeps their drawing from being flagged as changed for
    // nothing.
    if (!IsTidied(object))
        return;
    object[PatternLayout::kObjectType] = ObjectKind(object);
    walk->drawing->SetChanged(true);
}

struct tNextWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    CadRect box;
    bool found = false;
};

void NextVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tNextWalk*>(walk);
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    // Stricter than Searchable: hatched objects and those on layers that may not be edited can be
    // targets but are never tidied themselves. The tidied test is what lets repeated calls run out
    // of objects.
    if (vd.IsCurrentObject(object) || IsTidied(object) || ObjectKind(object) == kObjDeleted ||
        ObjectKind(object) == kObjFileblock || h.GetHatch() != 0 || !h.HasElements() ||
        !w.engine->GetLayerTable().IsVisible(h.GetLayer()) || !cadLayerEditable(*w.engine, object) ||
        !ExtentsMeet(w.box, object))
        return;
    // Set before the attempt, so the walk also stops when taking the object fails. Then found
    // stays false, cadNextObjectToTidy returns 0 and the pass over this polygon ends.
    walk->continueCode = -1;
    // Taking the object out leaves its selection as it was.
    const std::uint8_t mark = h.GetMark();
    if (vd.MakePatternCurrent(object) != 0)
        return;
    tPatternHeader(vd.CurrentObject()).SetMark(mark);
    w.found = true;
}

void ShowFixing(tCadEngine& engine) {
    const std::string text = std::string("Fixing object '") +
                             tPatternHeader(engine.GetVirtualDrawing().CurrentObject()).GetName() + "'";
    engine.Commands().Prompts().SetPrompt(text.c_str());
}

// The tolerance question: 0 offers the default (in world units).
double AskTolerance(tCadEngine& engine, const char* prompt, double& value, double defaultDrawing) {
    // The value is kept in world units and the result is in drawing units. If one world unit were
    // 1000 drawing units, the default of 10000 would be offered as 10, and an answer of 5 would
    // return 5000. The answer stays in the caller's variable and is offered next time.
    if (value == 0)
        value = engine.DrawingToWorldLength(defaultDrawing);
    engine.Commands().Prompts().AskDouble(prompt, value);
    return engine.WorldToDrawingLength(value);
}

// Stores the tidied current object, after purging and measuring it when it changed.
void StoreTidied(tCadEngine& engine, bool changed) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* object = vd.CurrentObject();
    if (changed) {
        // Purged first, so that deleted lines no longer count when the extents are measured, and
        // both before the object is stored.
        vd.PurgePattern(object);
        engine.UpdateObjectExtents(object);
        engine.SetDataDirty(true);
    }
    // Marked even when nothing changed. An unmarked object would be found again by the next
    // search, and the loop in TidyPolygons would not end.
    cadMarkTidied(object);
    vd.addpat("_");
}

// The snap tidy of the current object.
bool SnapObject(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon, double minimum,
                double tolerance, bool overlap) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    bool changed = false;
    // The index advances only when the element stays. With lines A, B and C, deleting B at index 1
    // brings C to index 1, and stepping on would miss it.
    for (int index = 0;;) {
        std::uint8_t* object = vd.CurrentObject();
        std::uint8_t* e = LiveElementAt(object, index);
        if (e == nullptr)
            break;
        if (cadRecordType(e) != kRecLine) {
            ++index;
            continue;
        }
        // Highlight calls come in pairs: each way out below makes the second call before the line
        // is deleted, moved or left.
        cadHighlightElement(engine, e);
        // Short lines go before the polygon is asked about.
        if (cadManhattanDistance(Get(e, L::kX1), Get(e, L::kY1), Get(e, L::kX2), Get(e, L::kY2)) < minimum) {
            cadHighlightElement(engine, e);
            DeleteLine(engine, object, e);
            changed = true;
            continue;
        }
        if (!AnyEndInside(e, polygon)) {
            cadHighlightElement(engine, e);
            ++index;
            continue;
        }
        tSnapCandidateTable table;
        cadFindSnapCandidates(engine, e, table, overlap, tolerance);
        // The search may have purged deleted records before this line.
        object = vd.CurrentObject();
        e = LiveElementAt(object, index);
        cadHighlightElement(engine, e);
        if (table.covered) {
            DeleteLine(engine, object, e);
            changed = true;
            continue;
        }
        // The ends are treated apart, and one outside the polygon stays put even if the other
        // moves.
        for (int end = 0; end < 2; ++end) {
            const std::int32_t at = end == 0 ? L::kX1 : L::kX2;
            double x = Get(e, at), y = Get(e, at + 8);
            if (!cadPointInPolygon(x, y, polygon))
                continue;
            const std::int16_t flag = end == 0 ? table.startFlag : table.endFlag;
            const std::int16_t count = end == 0 ? table.startCount : table.endCount;
            // A point from the overlap test outranks the ordinary candidates. It sits in the slot
            // with the number of the end, 0 or 1.
            if (flag != 0) {
                x = table.entries[static_cast<std::size_t>(end)].x;
                y = table.entries[static_cast<std::size_t>(end)].y;
            } else if (count > 0) {
                // The table numbers the ends 1 and 2, hence the added one. The end's present place
                // goes in with x and y and takes part in the choice.
                cadChooseSnapPoint(table, end + 1, x, y, table.Used());
            }
            // An exact comparison is enough, as an end without a snap point still holds the very
            // values read above. It spares a redraw and keeps an untouched object from being
            // purged and measured.
            if (x != Get(e, at) || y != Get(e, at + 8)) {
                MoveEnd(engine, e, end, x, y);
                changed = true;
            }
        }
        ++index;
    }
    return changed;
}

// The clip tidy of the current object.
bool ClipObject(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon, double tolerance) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    bool changed = false;
    // Nothing is deleted in this pass, so the index can advance on each round, unlike in
    // SnapObject.
    for (int index = 0;; ++index) {
        std::uint8_t* e = LiveElementAt(vd.CurrentObject(), index);
        if (e == nullptr)
            break;
        if (cadRecordType(e) != kRecLine || !AnyEndInside(e, polygon))
            continue;
        cadHighlightElement(engine, e);
        tClipResult result;
        cadFindDangleCrossing(engine, e, result, tolerance);
        // Fetched again by index, because the search may have purged the current object and
        // shifted its records.
        std::uint8_t* object = vd.CurrentObject();
        e = LiveElementAt(object, index);
        cadHighlightElement(engine, e);
        const bool found[2] = {result.startFound != 0, result.endFound != 0};
        const double to[2][2] = {{result.startX, result.startY}, {result.endX, result.endY}};
        for (int end = 0; end < 2; ++end) {
            const std::int32_t at = end == 0 ? L::kX1 : L::kX2;
            const double x = Get(e, at), y = Get(e, at + 8);
            // An end moves only if a crossing was found for it, it lies in the polygon itself and
            // it is not already there. AnyEndInside above let the line through on either end.
            if (!found[end] || !cadPointInPolygon(x, y, polygon) || (to[end][0] == x && to[end][1] == y))
                continue;
            MoveEnd(engine, e, end, to[end][0], to[end][1]);
            changed = true;
        }
    }
    return changed;
}

// The polygon loop both passes share.
template <class F>
void TidyPolygons(tCadEngine& engine, const char* prompt, F&& tidyObject) {
    std::vector<tPolygonPoint> polygon;
    tTidyStep step;
    // The undo list is cleared only after a polygon has been given, so leaving at the first
    // question keeps the earlier undo steps.
    while (engine.Commands().Prompts().GetPolygon(prompt, polygon) == 0) {
        step.Open(engine);
        // Makes objects tidied under an earlier polygon eligible again for this one.
        cadResetTidyMarks(engine);
        while (cadNextObjectToTidy(engine, polygon) == 1) {
            // Must follow the taking of the object, as it copies the header of the current one,
            // and precede the next object, which replaces it.
            tTidyStep::RecordTaken(engine);
            ShowFixing(engine);
            if (cadPollEscape() != 0)
                break;  // the object in hand goes back unchanged
            StoreTidied(engine, tidyObject(polygon));
        }
        // After an escape this also puts back the object in hand. Only the current polygon is
        // given up; the question for the next one still comes.
        cadResetTidyMarks(engine);
        cadRefreshView(engine);
        // The next question starts from an empty list and not from the points just used.
        polygon.clear();
    }
    cadUpdateHandles(engine, 1);
}

}  // namespace

tTidyTolerances& cadTidyTolerances() {
    // Lives as long as the program, so the answers of one run are the offers of the next. Snap,
    // minimum length and dangle each have their own value.
    static tTidyTolerances tolerances;
    return tolerances;
}

void cadMarkTidied(std::uint8_t* object) {
    object[PatternLayout::kObjectType] |= kTidiedMark;
}

// Returns 1 when L's start is to move, 2 for its end and 0 for neither; x and y are written only
// in the first two cases. The first pair of ends within tolerance decides, not the closest pair.
std::int16_t cadSnapLineEnd(const std::uint8_t* lineL, const std::uint8_t* lineR, double tolerance, double& x,
                            double& y) {
    double a1, b1, c1, a2, b2, c2, ix = 0, iy = 0;
    cadElementLineEquation(lineL, a1, b1, c1);
    cadElementLineEquation(lineR, a2, b2, c2);
    const bool meet = cadIntersectLines(a1, b1, c1, a2, b2, c2, ix, iy) == 1;
    const double rx[2] = {Get(lineR, L::kX1), Get(lineR, L::kX2)};
    const double ry[2] = {Get(lineR, L::kY1), Get(lineR, L::kY2)};
    const double lx[2] = {Get(lineL, L::kX1), Get(lineL, L::kX2)};
    const double ly[2] = {Get(lineL, L::kY1), Get(lineL, L::kY2)};
    // L's start against R's start and end, then L's end against them.
    for (int l = 0; l < 2; ++l) {
        for (int r = 0; r < 2; ++r) {
            if (cadManhattanDistance(lx[l], ly[l], rx[r], ry[r]) >= tolerance)
                continue;
            const double d = meet ? cadManhattanDistance(ix, iy, rx[r], ry[r]) : 0;
            // With a tolerance of 10000 the crossing is used when it lies 4000 to 20000 from R's
            // end. At 3000, or when the lines do not meet, the point is R's end itself. The upper
            // bound keeps nearly parallel lines from sending an end far away.
            const bool corner = meet && d >= kCornerMinimum && d <= 2 * tolerance;
            x = corner ? ix : rx[r];
            y = corner ? iy : ry[r];
            return static_cast<std::int16_t>(l + 1);
        }
    }
    return 0;
}

void cadChooseSnapPoint(const tSnapCandidateTable& table, int end, double& x, double& y, int used) {
    used = std::min(used, kSnapTableSize);
    int count = 0;
    int only = -1;
    // The sums start with the line's own end, which is why the mean is divided by count + 1.
    double sumX = x, sumY = y;
    for (int i = 2; i < used; ++i) {
        const tSnapCandidate& c = table.entries[static_cast<std::size_t>(i)];
        if (c.end != end)
            continue;
        ++count;
        only = i;
        sumX += c.x;
        sumY += c.y;
    }
    // Without a candidate for this end x and y keep the values they came with.
    if (count == 0)
        return;
    if (count == 1) {
        x = table.entries[static_cast<std::size_t>(only)].x;
        y = table.entries[static_cast<std::size_t>(only)].y;
        return;
    }
    // The mean only ranks the candidates; the result is always one of them. From (0, 0) with
    // candidates (300, 0) and (900, 0) the mean is (400, 0), and (300, 0) is chosen.
    const double meanX = sumX / (count + 1), meanY = sumY / (count + 1);
    double best = 0;
    int chosen = -1;
    for (int i = 2; i < used; ++i) {
        const tSnapCandidate& c = table.entries[static_cast<std::size_t>(i)];
        if (c.end != end)
            continue;
        const double d = cadManhattanDistance(c.x, c.y, meanX, meanY);
        // The first match is always taken, so chosen is valid after the loop, and on equal
        // distances the earlier entry stays.
        if (chosen < 0 || d < best) {
            best = d;
            chosen = i;
        }
    }
    x = table.entries[static_cast<std::size_t>(chosen)].x;
    y = table.entries[static_cast<std::size_t>(chosen)].y;
}

void cadResetTidyMarks(tCadEngine& engine) {
    // Stores the object in hand before the walk, so that no object is still out as the current one
    // when the marks are cleared.
    engine.GetVirtualDrawing().addpat("_");
    tPatternWalk walk;
    engine.ForEachPattern(ClearMarkVisit, &walk);
}

// Returns 1 with the next object made current, or 0 when none is left or the one found could not
// be taken. Call cadResetTidyMarks before the first search of a polygon, and store each object
// marked before the next.
std::int16_t cadNextObjectToTidy(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon) {
    tNextWalk w;
    w.engine = &engine;
    w.box = cadPolygonBox(polygon);
    w.walk.useRectangle = 1;
    w.box.CopyTo(w.walk.rectangle);
    w.walk.visibleLayersOnly = 1;
    w.walk.changeableOnly = 1;
    engine.ForEachPattern(NextVisit, &w.walk);
    return w.found ? 1 : 0;
}

void cadFindSnapCandidates(tCadEngine& engine, const std::uint8_t* line, tSnapCandidateTable& table,
                           bool overlap, double tolerance) {
    // Starts from a fresh table, so counts and flags of the line before cannot leak into this one.
    table = tSnapCandidateTable();
    tSnapWalk w;
    w.engine = &engine;
    w.line = line;
    w.table = &table;
    w.overlap = overlap;
    w.tolerance = tolerance;
    // An end closer than the tolerance lies within this box, so no line that could be snapped to
    // is lost by the rectangle.
    w.searchBox = LineBox(line, tolerance);
    w.nearBox = LineBox(line, kNearGrowth);
    w.walk.useRectangle = 1;
    w.searchBox.CopyTo(w.walk.rectangle);
    // changeableOnly is left unset, unlike in cadNextObjectToTidy, because the lines met here are
    // only read and never moved.
    w.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(SnapVisit, &w.walk);
}

void cadFindDangleCrossing(tCadEngine& engine, const std::uint8_t* line, tClipResult& result,
                           double tolerance) {
    result = tClipResult();
    tClipWalk w;
    w.engine = &engine;
    w.line = line;
    w.result = &result;
    w.tolerance = tolerance;
    // Worked out once here, since every line met is intersected with it.
    cadElementLineEquation(line, w.a, w.b, w.c);
    w.searchBox = LineBox(line, tolerance);
    w.walk.useRectangle = 1;
    w.searchBox.CopyTo(w.walk.rectangle);
    w.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(ClipVisit, &w.walk);
}

// The questions come in a fixed order: tolerance, minimum length, overlap, then polygons until
// none is given. Both lengths reach SnapObject in drawing units, the unit of the stored
// coordinates. The minimum starts at half the default tolerance, 5000.
std::int32_t cadSnapTidy(tCadEngine& engine) {
    tTidyTolerances& t = cadTidyTolerances();
    const double tolerance =
        AskTolerance(engine, "Enter snap tolerance in current units", t.snap, kDefaultTolerance);
    const double minimum = AskTolerance(engine, "Enter minimum line length allowed (in current units)",
                                        t.minimumLength, kDefaultTolerance / 2);
    const bool overlap = engine.Commands().Prompts().Confirm("Remove overlapping lines ?");
    TidyPolygons(engine, "Enter polygon within which to Snaptidy", [&](const std::vector<tPolygonPoint>& p) {
        return SnapObject(engine, p, minimum, tolerance, overlap);
    });
    return 0;
}

// Shares the polygon loop, tidy marks and undo step with the snap tidy but only moves ends, so it
// asks for neither a minimum length nor overlaps.
std::int32_t cadClipTidy(tCadEngine& engine) {
    tTidyTolerances& t = cadTidyTolerances();
    const double tolerance =
        AskTolerance(engine, "Enter dangle tolerance in current units", t.dangle, kDefaultTolerance);
    TidyPolygons(engine, "Enter polygon within which to Cliptidy",
                 [&](const std::vector<tPolygonPoint>& p) { return ClipObject(engine, p, tolerance); });
    return 0;
}
