/*
 * Puts node circles into a drawing and turns the chains of lines between them into clean boundary
 * segments. cadTidyPoly is the menu; cadTidyBoundaries asks for a start node, and TrackSegment
 * then walks from line to line, adding a copy of its path to the current object until a node
 * closes it. The copy is straightened, and the user decides whether the old lines go. The used
 * flag of lines and arcs is the shared state: the walk sets it, cadDeleteTrackedElements removes
 * what carries it, and it must be cleared before another segment starts.
 */
#include "cad/edit/boundary_tidy.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/snap_tidy.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr const char* kNodeName = "NODE";
constexpr std::int32_t kBoundaryPen = 12, kStraightPen = 8;
constexpr int kBoundaryLineType = 3, kStraightLineType = 1;
// A neighbour record continues the walk when its near end lies this close to the point.
constexpr double kNeighbourReach = 10;
// Two candidate ends this close together make a junction the walk cannot choose at.
constexpr double kJunctionReach = 100;
constexpr double kDefaultPaperMillimetres = 1;

struct tPoint {
    double x = 0, y = 0;
};

double At(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}
tPoint LineStart(const std::uint8_t* e) {
    return {At(e, LineLayout::kX1), At(e, LineLayout::kY1)};
}
tPoint LineEnd(const std::uint8_t* e) {
    return {At(e, LineLayout::kX2), At(e, LineLayout::kY2)};
}
double Manhattan(tPoint a, tPoint b) {
    return cadManhattanDistance(a.x, a.y, b.x, b.y);
}
bool IsLineOrArc(const std::uint8_t* e) {
    const int type = cadRecordType(e);
    return type == kRecLine || type == kRecArc;
}
void SetUsed(std::uint8_t* e, bool on) {
    tRecordFlags(e).SetUsed(on);
}

tMacroPrompts& Ask(tCadEngine& engine) {
    return engine.Commands().Prompts();
}

void SetSnapLetter(tCadEngine& engine, char letter) {
    if (tCadView* view = cadViewOf(engine))
        view->Cursor().SetSnapLetter(letter);
}

void MoveCursor(tDrawingDocument& engine, tPoint p) {
    // The drawing's position and the view's cursor are moved together; without a view the
    // drawing's position still follows.
    engine.SetCursorPosition(p.x, p.y);
    if (tCadView* view = cadViewOf(engine)) {
        view->Cursor().SetPosition(p.x, p.y);
        view->Input().JumpToCursor();
    }
}

// The node layer, found or added, made current and shown.
int UseNodeLayer(tCadEngine& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    int layer = layers.Find(kNodeLayerName);
    // A negative index means that there is no such layer yet. Adding it changes the drawing, so
    // the data is marked dirty in that case alone.
    if (layer < 0) {
        layer = layers.Add(kNodeLayerName);
        engine.SetDataDirty(true);
    }
    layers.SetCurrentLayer(layer);
    engine.Commands().Host().UpdateLayerCombo();
    layers.layers[static_cast<std::size_t>(layer)].SetVisibility(1);
    return layer;
}

// The current object, just begun, goes into the undo step as its bare
// header, so that undoing the step removes it.
void RecordCreated(tCadEngine& engine) {
    engine.PushUndo(engine.GetVirtualDrawing().CurrentObject());
}

// A node circle of radius r about c in the current object, which becomes a
// node object and is stored.
void AddNodeCircle(tCadEngine& engine, int layer, tPoint c, double r, std::int32_t pen) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tPatternHeader h(vd.CurrentObject());
    h.SetLayer(static_cast<std::int16_t>(layer));
    h.SetParentName(kNodeName);
    // Start and end are the same point, one radius to the right of the centre, which makes a full
    // circle. NodeOf gets the radius back from it: centre (10, 5) and radius 2 start at (12, 5),
    // at distance 2.
    cadAddArc(engine, c.x + r, c.y, c.x, c.y, c.x + r, c.y, 0, 1, pen, 0, 0, 1, 0);
    engine.UpdateObjectExtents(vd.CurrentObject());
    vd.addpat("_");
}

// A line of the track, found again where it lies now.
struct tTrackedLine {
    // The pick is what lasts. The two addresses are filled in by Load and should be used straight
    // after it, before records are added or removed.
    tElementPick pick;
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    bool Load(tDrawingDocument& engine) { return cadLoadPick(engine, pick, object, element); }
};

// The state of one tracked segment.
struct tTrack {
    tCadEngine& engine;
    tPoint c;  // the start node's centre
    double r = 0;
    std::int32_t pen = 0;
    tPoint p;   // where the boundary has got to
    int d = 1;  // +1 the line is walked start to end, -1 end to start
    tTrackedLine e;
};

// A boundary line from a to b added to the current object and marked used.
void AddBoundaryLine(tCadEngine& engine, tPoint a, tPoint b) {
    if (cadAddLine(engine, a.x, a.y, b.x, b.y, kBoundaryPen, kBoundaryLineType, 0, 0) != 0)
        return;
    // The mark keeps NeighbourLine from taking the new line as the next one to walk. It also puts
    // the line among those cadDeleteTrackedElements removes, so it has to be cleared before that
    // runs.
    if (std::uint8_t* last = cadLastElement(engine.GetVirtualDrawing().CurrentObject()))
        SetUsed(last, true);
}

// The line becomes the track's current line: highlighted and marked used.
void TakeLine(tTrack& t, std::uint8_t* object, std::uint8_t* element) {
    cadHighlightElement(t.engine, element);
    SetUsed(element, true);
    // A pick is kept and not the address, so that the line can be found again after the boundary
    // has grown.
    t.e.pick = cadPickOf(t.engine, object, element);
}

// The line's end nearer to p (ties to its end point) and its far end; the
// walk's direction follows.
void NearEnd(const std::uint8_t* line, tPoint p, tPoint& nearEnd, tPoint& farEnd, int& d) {
    // For the line (0, 0) to (10, 0) and p = (9, 0), the end point is nearer, 1 against 9. So the
    // near end is (10, 0), the far end (0, 0) and d is -1: the line is walked backwards.
    const tPoint s = LineStart(line), e = LineEnd(line);
    if (Manhattan(p, e) <= Manhattan(p, s)) {
        nearEnd = e, farEnd = s, d = -1;
    } else {
        nearEnd = s, farEnd = e, d = 1;
    }
}

// The record before an element of an object, or null.
std::uint8_t* PreviousElement(std::uint8_t* object, std::uint8_t* element) {
    std::uint8_t* previous = nullptr;
    // Records are stepped through from the front, so the search remembers the last one seen and
    // stops at the element. Null comes back when the element is the first of its object.
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (e == element)
            return false;
        previous = e;
        return true;
    });
    return previous;
}

// The neighbour record of the current line in its object continues the walk
// when it is an unused line whose near end lies at p; its far end is next.
std::uint8_t* NeighbourLine(tTrack& t, tPoint& next) {
    if (!t.e.Load(t.engine))
        return nullptr;
    tPatternHeader h(t.e.object);
    std::uint8_t* n = nullptr;
    if (t.d > 0) {
        // The next record begins where this one ends. It counts when it starts before the end of
        // the object and has a valid length; otherwise the line was the last and has no neighbour.
        std::uint8_t* after = t.e.element + cadRecordLength(t.e.element);
        if (after < h.End() && cadCheckedLength(after, h.End()) != 0)
            n = after;
    } else {
        n = PreviousElement(t.e.object, t.e.element);
    }
    if (n == nullptr || cadRecordType(n) != kRecLine || tRecordFlags(n).IsUsed())
        return nullptr;
    // The direction carries over to the neighbour: walking forwards, the next record must start at
    // p; walking backwards, the previous one must end there. That is why the walk leaves d alone
    // when it takes a neighbour.
    const tPoint nearEnd = t.d > 0 ? LineStart(n) : LineEnd(n);
    if (Manhattan(nearEnd, t.p) >= kNeighbourReach)
        return nullptr;
    next = t.d > 0 ? LineEnd(n) : LineStart(n);
    return n;
}

// A point outside the view: the view follows it.
void Follow(tTrack& t) {
    cadFollowTrackPoint(t.engine, t.c.x, t.c.y, t.p.x, t.p.y);
}

// kLost covers a missing line as well as a junction at which the walk has more than one way to go
// on.
enum class tWalkEnd { kClosed, kLost };

// The centre and radius of the node of a pick.
bool NodeOf(tDrawingDocument& engine, const tElementPick& pick, tPoint& centre, double& radius) {
    std::uint8_t* object = nullptr;
    std::uint8_t* arc = nullptr;
    if (!cadLoadPick(engine, pick, object, arc))
        return false;
    centre = {At(arc, ArcLayout::kCentreX), At(arc, ArcLayout::kCentreY)};
    radius = cadDistance(At(arc, ArcLayout::kStartX), At(arc, ArcLayout::kStartY), centre.x, centre.y);
    return true;
}

// The walk from line to line until a node closes the segment (its centre
// given) or the track is lost.
tWalkEnd Walk(tTrack& t, tPoint& closedAt) {
    for (;;) {
        tElementPicks nodes;
        const double dN = cadPickNearestElement(t.engine, t.p.x, t.p.y, kPickNodes, nodes);
        tPoint q;
        double qr = 0;
        // The centre and radius are read just when a node was found, and the tests below rely on
        // this flag before they use q or qr.
        const bool node = dN < kNothingFound && NodeOf(t.engine, nodes.first, q, qr);
        // The node is tested before any line is taken, so a boundary that has come within two
        // radii of a centre ends there and does not run on past the node.
        if (node && cadDistance(t.p.x, t.p.y, q.x, q.y) < 2 * qr) {
            closedAt = q;
            return tWalkEnd::kClosed;
        }
        tPoint next;
        if (std::uint8_t* neighbour = NeighbourLine(t, next)) {
            // A neighbour in the same object is preferred to a search of the drawing, but a node
            // nearer than its own radius still closes the segment first.
            if (node && dN < qr) {
                closedAt = q;
                return tWalkEnd::kClosed;
            }
            TakeLine(t, t.e.object, neighbour);
        } else {
            tElementPicks lines;
            const double dL = cadPickNearestElement(t.engine, t.p.x, t.p.y, kPickLineEnds, lines);
            std::uint8_t* object = nullptr;
            std::uint8_t* line = nullptr;
            if (dL >= kNothingFound || !cadLoadPick(t.engine, lines.first, object, line))
                return tWalkEnd::kLost;
            // The node wins unless the line end is nearer by at least the node's radius. With dN =
            // 5, dL = 2 and qr = 4, 5 is below 6 and the segment closes; with dN = 7 the line is
            // followed.
            if (node && dN < dL + qr) {
                closedAt = q;
                return tWalkEnd::kClosed;
            }
            tPoint nearEnd;
            NearEnd(line, t.p, nearEnd, next, t.d);
            // A lone candidate is its own second pick: that is no junction.
            if (lines.second.found && lines.second.elementOffset != lines.first.elementOffset) {
                // The second candidate is measured from the copy held in the pick. When both near
                // ends lie within the junction reach, the choice is left to the user through
                // Recover.
                tPoint secondNear, secondFar;
                int ignored = 0;
                NearEnd(lines.second.copy.data(), t.p, secondNear, secondFar, ignored);
                if (Manhattan(nearEnd, secondNear) < kJunctionReach)
                    return tWalkEnd::kLost;
            }
            if (!cadLoadPick(t.engine, lines.first, object, line))
                return tWalkEnd::kLost;
            TakeLine(t, object, line);
        }
        AddBoundaryLine(t.engine, t.p, next);
        t.p = next;
        Follow(t);
    }
}

// A lost track: the user shows the next line, or cancels (false).
bool Recover(tTrack& t) {
    for (;;) {
        double x = 0, y = 0;
        if (cadAskDrawingPoint(t.engine, "Tracking lost .. enter next segment", x, y) != 0)
            return false;
        tElementPicks picks;
        std::uint8_t* object = nullptr;
        std::uint8_t* line = nullptr;
        // With no line at the point the result is still true: the walk tries again from the same
        // place and, if it is lost again, the question comes back.
        if (cadNearestElement(t.engine, x, y, kRecLine, picks) >= kNothingFound ||
            !cadLoadPick(t.engine, picks.first, object, line))
            return true;
        tPoint nearEnd, farEnd;
        NearEnd(line, t.p, nearEnd, farEnd, t.d);
        TakeLine(t, object, line);
        // The new line runs from p to the far end of the line shown and so bridges the gap. With p
        // = (0, 0) and a line (5, 0) to (20, 0), it goes from (0, 0) to (20, 0).
        AddBoundaryLine(t.engine, t.p, farEnd);
        t.p = farEnd;
        Follow(t);
        return true;
    }
}

// The last boundary line ends at the closing node's centre.
void Close(tCadEngine& engine, tPoint q) {
    std::uint8_t* object = engine.GetVirtualDrawing().CurrentObject();
    std::uint8_t* last = cadLastElement(object);
    // The end of the last line is moved and no further line is added. An object whose last record
    // is not a line keeps its records, and its extents are still brought up to date.
    if (last != nullptr && cadRecordType(last) == kRecLine) {
        cadPut(last, LineLayout::kX2, q.x);
        cadPut(last, LineLayout::kY2, q.y);
    }
    engine.UpdateObjectExtents(object);
}

char SatisfiedLetter(int answer) {
    constexpr char kLetters[] = "SKRQ";
    // An answer of 1 to 4 is the position in the menu, so 3 gives R. Any other answer is taken as
    // a character and put in upper case, so k gives K.
    if (answer >= 1 && answer <= 4)
        return kLetters[answer - 1];
    return static_cast<char>(std::toupper(answer));
}

// The current object dropped from the view and emptied.
void DropBoundary(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The object is erased from the view while it still has its records; once emptied there would
    // be nothing left to erase.
    engine.EraseObject(vd.CurrentObject());
    vd.InitCurrentPattern("_");
}

enum class tSegmentEnd { kNext, kQuit };

// One segment after its start node was picked: false when the menu quits.
tSegmentEnd TrackSegment(tCadEngine& engine, int layer, double tolerance, const tElementPick& start) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tTrack t{engine, {}, 0, 0, {}, 1, {}};
    std::uint8_t* nodeObject = nullptr;
    std::uint8_t* nodeArc = nullptr;
    if (!cadLoadPick(engine, start, nodeObject, nodeArc))
        return tSegmentEnd::kNext;
    t.c = {At(nodeArc, ArcLayout::kCentreX), At(nodeArc, ArcLayout::kCentreY)};
    t.r = cadDistance(At(nodeArc, ArcLayout::kStartX), At(nodeArc, ArcLayout::kStartY), t.c.x, t.c.y);
    t.pen = cadGet<std::int32_t>(nodeArc, ArcLayout::kPen) & 0xFFFF;
    // The start node's circle is marked like the lines, so answering S removes it together with
    // them. Its centre, radius and pen are kept in the track for the circle that replaces it.
    SetUsed(nodeArc, true);
    vd.addpat("_");
    // The old undo is emptied before the new object is recorded. Recording comes before any line
    // is added, so the object goes in bare.
    engine.ClearUndo();
    RecordCreated(engine);
    MoveCursor(engine, t.c);

    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, "Show first line of segment (Pick first line at its mid point)", x, y) !=
        0)
        return tSegmentEnd::kNext;
    tElementPicks picks;
    std::uint8_t* object = nullptr;
    std::uint8_t* line = nullptr;
    if (cadPickNearestElement(engine, x, y, kPickLineMiddles, picks) >= kNothingFound ||
        !cadLoadPick(engine, picks.first, object, line))
        return tSegmentEnd::kNext;
    TakeLine(t, object, line);
    // The boundary starts at the node's centre and runs to the far end of the first line. With the
    // centre at (0, 0) and a line (1, 0) to (50, 0), p becomes (50, 0) and d is 1. A tie counts
    // the end point as the near one, as in NearEnd.
    if (Manhattan(t.c, LineEnd(line)) <= Manhattan(t.c, LineStart(line))) {
        t.p = LineStart(line);
        t.d = -1;
    } else {
        t.p = LineEnd(line);
        t.d = 1;
    }
    AddBoundaryLine(engine, t.c, t.p);

    // Walk and Recover take turns until a node closes the segment or the user cancels. After a
    // cancel the part tracked so far is still straightened and put to the user.
    for (;;) {
        tPoint q;
        if (Walk(t, q) == tWalkEnd::kClosed) {
            Close(engine, q);
            break;
        }
        if (!Recover(t))
            break;
    }

    cadStraightenBoundary(engine, vd.CurrentObject(), tolerance);
    const char letter = SatisfiedLetter(
        Ask(engine).AskMenu("&Satisfied discard old, satisfied &Keep old, &Restart segment, &Quit"));
    switch (letter) {
        case 'S':
            // The new boundary's marks go first, since any still set would have it deleted along
            // with the old lines.
            cadClearObjectTrackMarks(vd.CurrentObject());
            cadDeleteTrackedElements(engine);
            engine.DrawObject(vd.CurrentObject());
            // The replacement node gets an object of its own, recorded while still bare, so that
            // undoing the step removes it together with the boundary.
            vd.addpat(kNodeName);
            RecordCreated(engine);
            AddNodeCircle(engine, layer, t.c, t.r, t.pen);
            engine.SetDataDirty(true);
            return tSegmentEnd::kNext;
        case 'R':
            // The marks on the old lines are left as they are, because cadTidyBoundaries clears
            // them at the start of its next pass.
            DropBoundary(engine);
            return tSegmentEnd::kNext;
        case 'Q':
            DropBoundary(engine);
            // Quitting leaves cadTidyBoundaries without another pass, so the marks have to be
            // cleared here.
            cadClearTrackMarks(engine);
            return tSegmentEnd::kQuit;
        // K and any unlisted answer keep both the old lines and the new boundary.
        default:
            return tSegmentEnd::kNext;
    }
}

// walk must stay the first member: DeleteTrackedStep receives its address and casts it back to the
// whole struct.
struct tMarkWalk {
    tPatternWalk walk;
    tDrawingDocument* engine = nullptr;
    int removed = 0;
};

void ClearMarksStep(tPatternWalk* walk) {
    cadClearObjectTrackMarks(walk->object);
    walk->drawing->SetChanged(true);
}

bool HoldsTracked(std::uint8_t* object) {
    bool found = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        found = IsLineOrArc(e) && tRecordFlags(e).IsUsed();
        return !found;
    });
    return found;
}

void DeleteTrackedStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tMarkWalk*>(walk);
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    // Objects of a protected drawing are left alone.
    const bool current = vd.IsCurrentObject(object);
    // The current object is worked on whatever its drawing allows. Objects without a marked line
    // or arc are left here, before the undo copy, so that they do not fill the undo step.
    if ((!current && !vd.GetEntry(vd.GetCurrentDrawing()).changeable) || !HoldsTracked(object))
        return;
    // The undo copy holds the object as the user saw it: without the marks.
    const std::int32_t length = tPatternHeader(object).GetObjectLength();
    std::vector<std::uint8_t> copy(object, object + length);
    cadClearObjectTrackMarks(copy.data());
    w.engine->PushUndo(copy.data());
    tPatternHeader h(object);
    // Removing a record brings the next one to the same address, so e stays put after a removal
    // and the end is read afresh on each round. A record without a valid length ends the loop, as
    // there is no way to step past it.
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t elementLength = cadCheckedLength(e, h.End());
        if (elementLength == 0)
            break;
        if (IsLineOrArc(e) && tRecordFlags(e).IsUsed()) {
            // Drawing comes before removal because it needs the record's data.
            w.engine->DrawElement(e, true);
            vd.RemoveElement(object, e);
            ++w.removed;
            continue;
        }
        e += elementLength;
    }
    w.engine->UpdateObjectExtents(object);
    vd.SetChanged(true);
}

// A value not asked yet is offered as 1 mm on paper.
void OfferDefault(double& value) {
    // Zero stands for a value not asked yet. Later calls offer the previous answer, since the
    // settings last between calls.
    if (value == 0)
        value = kDefaultPaperMillimetres;
}

}  // namespace

tBoundaryTidySettings& cadBoundaryTidySettings() {
    // One set of settings is made on the first call and lives until the program ends, shared by
    // all callers.
    static tBoundaryTidySettings settings;
    return settings;
}

void cadFollowTrackPoint(tDrawingDocument& engine, double sx, double sy, double px, double py) {
    tViewPort& port = engine.GetViewPort();
    if (port.ViewWindow().ContainsPoint(px, py))
        return;
    // The view is centred halfway between the start node and the point, at twice its width. With
    // the node at (0, 0), the point at (300, 100) and a width of 200, the middle is (150, 50) and
    // the new width 400.
    const tPoint middle{(sx + px) / 2, (sy + py) / 2};
    MoveCursor(engine, middle);
    port.SetWindowWidth(2 * port.GetViewWidth(), middle.x, middle.y);
    if (tCadView* view = cadViewOf(engine)) {
        view->SetViewDirty();
        view->Refresh();
    }
}

void cadClearObjectTrackMarks(std::uint8_t* object) {
    cadForEachElement(object, [](std::uint8_t* e) {
        if (IsLineOrArc(e))
            SetUsed(e, false);
        return true;
    });
}

void cadClearTrackMarks(tDrawingDocument& engine) {
    tPatternWalk walk;
    engine.ForEachPattern(ClearMarksStep, &walk);
    engine.SetDataDirty(true);
}

int cadDeleteTrackedElements(tDrawingDocument& engine) {
    // The count is gathered in w while the steps run. It covers lines and arcs in the objects that
    // could be changed.
    tMarkWalk w;
    w.engine = &engine;
    engine.ForEachPattern(DeleteTrackedStep, &w.walk);
    engine.SetDataDirty(true);
    return w.removed;
}

void cadStraightenBoundary(tDrawingDocument& engine, std::uint8_t* object, double tolerance) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    engine.EraseObject(object);
    for (std::size_t i = 0;; ++i) {
        // The list is built anew on each pass, because removing records changes the addresses of
        // those behind them. Lines before i are finished, and the loop ends when i passes the last
        // line still there.
        std::vector<std::uint8_t*> lines;
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecLine)
                lines.push_back(e);
            return true;
        });
        if (i >= lines.size())
            break;
        const tPoint s = LineStart(lines[i]);
        std::size_t last = i;
        // Line i is stretched over as many following lines as possible. With tolerance 1 and lines
        // through (0, 0), (10, 0.5), (20, 0) and (20, 10), the corner (10, 0.5) lies 0.5 from the
        // stretch to (20, 0), which fits. It lies about 4 from the stretch to (20, 10), so line i
        // ends at (20, 0) and the third line starts the next run. The first line that does not fit
        // stops the search, even if a later one would.
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const tPoint to = LineEnd(lines[j]);
            bool fits = true;
            for (std::size_t k = i; k < j && fits; ++k) {
                const tPoint end = LineEnd(lines[k]);
                fits = cadPointSegmentDistance(end.x, end.y, s.x, s.y, to.x, to.y) <= tolerance;
            }
            if (!fits)
                break;
            last = j;
        }
        std::uint8_t* line = lines[i];
        const tPoint end = LineEnd(lines[last]);
        // The end is written into line i before the lines it replaces are removed, while its
        // address is still good.
        cadPut(line, LineLayout::kX2, end.x);
        cadPut(line, LineLayout::kY2, end.y);
        cadPut(line, LineLayout::kPen, kStraightPen);
        line[LineLayout::kLineType] = static_cast<std::uint8_t>(kStraightLineType);
        engine.DrawElement(line);
        // Clearing the whole object and marking just the lines about to be removed leaves the kept
        // lines unmarked at the end.
        cadClearObjectTrackMarks(object);
        for (std::size_t k = i + 1; k <= last; ++k)
            SetUsed(lines[k], true);
        // Removing from the back keeps the earlier addresses.
        for (std::size_t k = last; k > i; --k)
            vd.RemoveElement(object, lines[k]);
        vd.SetChanged(true);
    }
    engine.UpdateObjectExtents(object);
}

void cadAddNodes(tCadEngine& engine) {
    tBoundaryTidySettings& settings = cadBoundaryTidySettings();
    OfferDefault(settings.nodeRadius);
    Ask(engine).AskDouble("Enter node radius in mm on paper", settings.nodeRadius);
    const double radius = kPaperMillimetre * settings.nodeRadius;
    engine.SetCurrentParentName(kNodeName);
    const int layer = UseNodeLayer(engine);
    SetSnapLetter(engine, 'J');
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The undo is emptied once, before the loop, so the nodes of one run gather in it.
    engine.ClearUndo();
    for (;;) {
        double x = 0, y = 0;
        if (cadAskDrawingPoint(engine, "Enter next node position", x, y) != 0)
            break;
        vd.addpat(kNodeName);
        // The order matters: the object is begun, recorded while bare, and then given its circle,
        // so that undo removes the whole node.
        RecordCreated(engine);
        AddNodeCircle(engine, layer, {x, y}, radius, cadLineArcDefaults(engine).pen);
        engine.SetDataDirty(true);
    }
}

void cadTidyBoundaries(tCadEngine& engine) {
    tBoundaryTidySettings& settings = cadBoundaryTidySettings();
    OfferDefault(settings.tolerance);
    Ask(engine).AskDouble("Enter tolerance on each side of line for straightning( in mm on paper)",
                          settings.tolerance);
    const double tolerance = kPaperMillimetre * settings.tolerance;
    const int layer = UseNodeLayer(engine);
    SetSnapLetter(engine, 'F');
    for (;;) {
        // Each pass starts without marks, including those left by a segment that was given up or
        // restarted, so lines walked before can be walked again.
        cadClearTrackMarks(engine);
        double x = 0, y = 0;
        if (cadAskDrawingPoint(engine, "Select node for start of next boundary segment", x, y) != 0) {
            engine.SetDataDirty(true);
            cadClearTrackMarks(engine);
            return;
        }
        tElementPicks picks;
        // With no node at the point the question is simply asked again.
        if (cadPickNearestElement(engine, x, y, kPickNodes, picks) >= kNothingFound)
            continue;
        if (TrackSegment(engine, layer, tolerance, picks.first) == tSegmentEnd::kQuit)
            return;
    }
}

std::int32_t cadTidyPoly(tCadEngine& engine) {
    constexpr char kLetters[] = "ATDCQ";
    for (;;) {
        const int answer =
            Ask(engine).AskMenu("&Add nodes,&Tidy up boundaries,&Drawingsnaptidy,drawing&Cliptidy,#,&Quit");
        // Answers 1 to 5 are menu positions, so 3 gives D; other answers are taken as characters,
        // so t gives T. Q and anything unlisted leave the menu.
        const char letter =
            answer >= 1 && answer <= 5 ? kLetters[answer - 1] : static_cast<char>(std::toupper(answer));
        switch (letter) {
            case 'A':
                cadAddNodes(engine);
                break;
            case 'T':
                cadTidyBoundaries(engine);
                break;
            case 'D':
                cadSnapTidy(engine);
                break;
            case 'C':
                cadClipTidy(engine);
                break;
            default:
                return 0;
        }
    }
}
