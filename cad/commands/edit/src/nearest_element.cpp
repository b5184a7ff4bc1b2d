/*
 * Finds the elements nearest to a point and names them by picks that outlast a change of the
 * loaded drawing. A search clears its state in StartSearch and walks the objects with the step
 * function of the general, line-only or joining search, which hands the distances of its
 * candidates to Offer or OfferLine to keep the best two. LoadFirstPick then loads the winner and
 * publishes it in the virtual drawing's found registers. Picks hold offsets, not pointers, so
 * cadLoadPick has to turn them back, and cadMovePicksToChangeable corrects them when it moves
 * objects.
 */
#include "cad/edit/nearest_element.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/cad_distances.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/store/block_expand.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

// Stands for "no distance": it loses each std::min against a measured distance, and the object
// steps drop it before an element is offered.
constexpr double kNone = 9.9e100;
constexpr double kDegrees = 57.29577951308232;
constexpr int kFinishNone = 0, kFinishText = 2, kFinishDims = 3;
constexpr int kHatchModeOff = 0, kHatchModeObjects = 1, kHatchModePolylines = 2;

// State of one search, handed through the pattern walk. walk has to stay the first member, because
// the step functions cast the tPatternWalk pointer back to this struct.
struct NearestWalk {
    tPatternWalk walk;
    double x = 0, y = 0;
    int filter = 0;
    int finishing = 1;
    bool workingOnly = false;
    bool outsideCurrentObject = false;
    int hatchMode = kHatchModeOff;
    int insertDepth = 0;
    // Set while the objects of an insert are searched: the insert stands for its pick.
    std::uint8_t* insertObject = nullptr;
    std::uint8_t* insertElement = nullptr;
    // Best distance among the contents of the insert being expanded; set aside and reset for each
    // nested insert.
    double insertBest = kNone;
    double tolerance = 0;  // the line search: how far beside an object's extents it is looked at
    double boxReach = 0;   // when above 0, only what meets the square reaching this far each side
    tElementPicks* picks = nullptr;
};

// A reach of 0 or less switches the limit off, and a point exactly on the edge counts as inside.
bool InBox(const NearestWalk& w, double x, double y) {
    return w.boxReach <= 0 || (std::fabs(x - w.x) <= w.boxReach && std::fabs(y - w.y) <= w.boxReach);
}

double At(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

struct Square {
    double minX, minY, maxX, maxY;
    bool Holds(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

Square SearchSquare(const NearestWalk& w) {
    return {w.x - w.boxReach, w.y - w.boxReach, w.x + w.boxReach, w.y + w.boxReach};
}

// A segment meets the square when their boxes meet and the square's corners
// do not all lie on one side of the segment's line.
bool SegmentMeetsSquare(const Square& q, double x1, double y1, double x2, double y2) {
    if (std::max(x1, x2) < q.minX || std::min(x1, x2) > q.maxX || std::max(y1, y2) < q.minY ||
        std::min(y1, y2) > q.maxY)
        return false;
    // Each corner's cross product with the segment tells its side, and a corner on the line counts
    // for neither. For the segment (0,0)-(10,10) and the square x 6..8, y 0..2 the four values are
    // -60, -40, -80 and -60: the boxes overlap, yet the corners all lie on one side and the
    // segment misses.
    int above = 0, below = 0;
    for (const double cx : {q.minX, q.maxX})
        for (const double cy : {q.minY, q.maxY}) {
            const double side = (x2 - x1) * (cy - y1) - (y2 - y1) * (cx - x1);
            above += side > 0;
            below += side < 0;
        }
    return above < 4 && below < 4;
}

// A circular arc meets the square when an end lies in it or the circle
// crosses one of its sides within the arc's span.
bool ArcMeetsSquare(const Square& q, const std::uint8_t* e) {
    using L = ArcLayout;
    const double sx = At(e, L::kStartX), sy = At(e, L::kStartY), cx = At(e, L::kCentreX),
                 cy = At(e, L::kCentreY), ex = At(e, L::kEndX), ey = At(e, L::kEndY);
    const std::int16_t direction = cadGet<std::int16_t>(e, L::kCw);
    // An end inside settles it. This also covers an arc lying wholly within the square, which
    // crosses no side and would fail the tests below.
    if (q.Holds(sx, sy) || q.Holds(ex, ey))
        return true;
    const double radius = cadDistance(sx, sy, cx, cy);
    // Each side as the line coordinate = at, the other running from low to high.
    const auto crosses = [&](bool vertical, double at, double low, double high) {
        // Solves the circle for the side's fixed coordinate. With centre (0,0), radius 5 and the
        // side x = 3, square is 16 and the crossings lie at y = -4 and y = 4; each counts only if
        // it is on the side and within the arc's span. A negative square means the circle does not
        // reach the line.
        const double offset = at - (vertical ? cx : cy);
        const double square = radius * radius - offset * offset;
        if (square < 0)
            return false;
        for (const double sign : {-1.0, 1.0}) {
            const double along = (vertical ? cy : cx) + sign * std::sqrt(square);
            if (along < low || along > high)
                continue;
            const double px = vertical ? at : along, py = vertical ? along : at;
            if (cadPointInArcSpan(px, py, sx, sy, cx, cy, ex, ey, direction))
                return true;
        }
        return false;
    };
    return crosses(true, q.minX, q.minY, q.maxY) || crosses(true, q.maxX, q.minY, q.maxY) ||
           crosses(false, q.minY, q.minX, q.maxX) || crosses(false, q.maxY, q.minX, q.maxX);
}

bool PolylineMeetsSquare(const Square& q, const std::uint8_t* e) {
    using L = PolylineLayout;
    const std::int32_t count = cadGet<std::int16_t>(e, L::kCount);
    const std::int32_t length = cadRecordLength(e);
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int32_t v = L::kVertices + i * L::kVertexSize;
        // The vertex count is not relied on alone: the loop ends at the last pair that fits within
        // the record's length. Fewer than two vertices give no segment and so no meeting.
        if (v + 2 * L::kVertexSize > length)
            break;
        if (SegmentMeetsSquare(q, At(e, v), At(e, v + 8), At(e, v + L::kVertexSize),
                               At(e, v + L::kVertexSize + 8)))
            return true;
    }
    return false;
}

bool ElementMeetsBox(const NearestWalk& w, const std::uint8_t* e) {
    if (w.boxReach <= 0)
        return true;
    const Square q = SearchSquare(w);
    // Lines, circular arcs and polylines by their own course (a long diagonal's
    // extents can hold the square it passes far from); the rest by extents.
    switch (cadRecordType(e)) {
        case kRecLine:
            return SegmentMeetsSquare(q, At(e, LineLayout::kX1), At(e, LineLayout::kY1), At(e, LineLayout::kX2),
                                      At(e, LineLayout::kY2));
        case kRecArc:
            // Only an aspect of exactly 1 is treated as a circle; other arcs leave the switch and
            // are judged by their extents.
            if (cadGet<float>(e, ArcLayout::kAspect) == 1.0f)
                return ArcMeetsSquare(q, e);
            break;
        case kRecPolyline:
            return PolylineMeetsSquare(q, e);
        default:
            break;
    }
    // The box starts inside out, so the first widening sets its sides. An element that adds
    // nothing leaves it that way, and the test below then fails.
    tExtentsBox box{kNone, kNone, -kNone, -kNone};
    cadWidenBoxByElement(w.walk.document, box, e);
    return box.minX <= q.maxX && box.maxX >= q.minX && box.minY <= q.maxY && box.maxY >= q.minY;
}

double ArcDistance(double px, double py, double sx, double sy, double cx, double cy, double ex, double ey,
                   bool reverse) {
    // Within the arc's span the distance is measured along the radius; beyond it the nearer end
    // counts, by Manhattan distance. An end 3 across and 4 up is therefore 7 away, not 5.
    if (cadPointInArcSpan(px, py, sx, sy, cx, cy, ex, ey, reverse ? 1 : 0))
        return std::fabs(cadDistance(sx, sy, cx, cy) - cadDistance(px, py, cx, cy));
    return std::min(cadManhattanDistance(px, py, sx, sy), cadManhattanDistance(px, py, ex, ey));
}

// Filter values 0, 13, 19 and 97 are groups: everything, lines with arcs and polylines, three
// dimension types, and records whose mark is 1. Any other value is compared with the record type
// itself.
bool TypeWanted(int filter, int type, const std::uint8_t* e) {
    switch (filter) {
        case 0:
            return true;
        case 13:
            return type == kRecLine || type == kRecArc || type == kRecPolyline;
        case 19:
            return type == kRecLinearDim || type == kRecAngularDim || type == kRecRadialDim;
        case 97:
            return cadRecordMark(e) == 1;
        default:
            return type == filter;
    }
}

// Counts line breaks, which are either a newline character or a backslash followed by N or n. The
// characters A, backslash, N, B make 2 lines; a break at the end adds an empty line, and an empty
// text has 0, which makes TextDistance return kNone.
std::int32_t TextLines(const std::uint8_t* e) {
    const std::int32_t length = cadRecordLength(e);
    const std::size_t n = cadTextFieldLength(e, TextLayout::kText, length - TextLayout::kText);
    if (n == 0)
        return 0;
    std::int32_t lines = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = static_cast<char>(e[TextLayout::kText + i]);
        if (c == '\n')
            ++lines;
        else if (c == '\\' && i + 1 < n &&
                 (e[TextLayout::kText + i + 1] == 'N' || e[TextLayout::kText + i + 1] == 'n'))
            ++lines, ++i;
    }
    return lines;
}

double TextDistance(const std::uint8_t* e, double px, double py) {
    using L = TextLayout;
    const std::int32_t lines = TextLines(e);
    const double height = cadGet<float>(e, L::kHeight);
    const double lineFeed = cadGet<float>(e, 105);
    // The stored angle is in tenths of a degree: 900 becomes 90 degrees and then about 1.5708
    // radians.
    const double angle = cadGet<std::int16_t>(e, L::kAngle) / 10.0 / kDegrees;
    // Successive lines step away at right angles to the text. Height 0.2 and line feed 1 give a
    // step of 2200, so at angle 0 the third line is 4400 lower, and at 90 degrees it is 4400 to
    // the right.
    const double step = height * lineFeed * 10000 * 1.1;
    double best = kNone;
    for (std::int32_t i = 0; i < lines; ++i) {
        const double sx = lines >= 2 ? step * i * std::sin(angle) : 0;
        const double sy = lines >= 2 ? -step * i * std::cos(angle) : 0;
        double d = cadPointSegmentDistance(px, py, At(e, L::kP1X) + sx, At(e, L::kP1Y) + sy,
                                           At(e, L::kP2X) + sx, At(e, L::kP2Y) + sy);
        // Close to a line counts as on it: with height 0.2 anything nearer than 600 gives 0, so
        // the text beats geometry that the point does not hit exactly.
        if (d < 0.3 * height * 10000)
            d = 0;
        best = std::min(best, d);
    }
    return best;
}

double PolylineDistance(const std::uint8_t* e, double px, double py) {
    using L = PolylineLayout;
    const std::int32_t count = cadGet<std::int16_t>(e, L::kCount);
    const std::int32_t length = cadRecordLength(e);
    double best = kNone;
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int32_t v = L::kVertices + i * L::kVertexSize;
        if (v + 2 * L::kVertexSize > length)
            break;
        best =
            std::min(best, cadPointSegmentDistance(px, py, At(e, v), At(e, v + 8), At(e, v + L::kVertexSize),
                                                   At(e, v + L::kVertexSize + 8)));
    }
    return best;
}

// Measures to the outline's edges, the modulo joining the last corner to the first. A point inside
// the bitmap is thus as far away as its nearest edge, and an empty outline gives kNone.
double BitmapDistance(const std::uint8_t* e, double px, double py) {
    const std::vector<std::pair<double, double>> outline = cadBitmapOutline(e);
    double best = kNone;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& a = outline[i];
        const auto& b = outline[(i + 1) % outline.size()];
        best = std::min(best, cadPointSegmentDistance(px, py, a.first, a.second, b.first, b.second));
    }
    return best;
}

void Remember(tElementPick& pick, tVirtualDrawing& vd, std::uint8_t* object, std::uint8_t* element, double d,
              const std::uint8_t* record) {
    pick.found = true;
    pick.distance = d;
    pick.inCurrentObject = vd.IsCurrentObject(object);
    pick.drawing = vd.GetCurrentDrawing();
    // Offsets are measured from the object being built or from the start of the loaded drawing, so
    // object and element must point into one of these when this is called. cadLoadPick adds the
    // offsets to the same base again.
    const std::uint8_t* base = pick.inCurrentObject ? vd.CurrentObject() : vd.DrawingStart();
    pick.objectOffset = object - base;
    pick.elementOffset = element - base;
    // The copied record lets OfferLine compare geometry without having the element's drawing
    // loaded. A whole-object pick passes null and has an empty copy.
    if (record != nullptr)
        pick.copy.assign(record, record + cadRecordLength(record));
    else
        pick.copy.clear();
}

bool SameElement(const tElementPick& a, const tElementPick& b) {
    return a.found && b.found && a.drawing == b.drawing && a.inCurrentObject == b.inCurrentObject &&
           a.elementOffset == b.elementOffset;
}

// The update rule: a nearer element becomes the first pick and the old first the second.
void Offer(NearestWalk& w, std::uint8_t* object, std::uint8_t* element, double d,
           const std::uint8_t* record) {
    tElementPicks& p = *w.picks;
    tVirtualDrawing& vd = *w.walk.drawing;
    if (d < p.first.distance) {
        // The very first candidate fills both picks, so second is usable whenever first is.
        // Candidates at 5, 3 and 4 go: both 5; first 3 and second 5; first 3 and second 4. Of two
        // at 5, the later one replaces the doubled second pick although it is no nearer.
        const bool hadFirst = p.first.found;
        if (hadFirst)
            p.second = p.first;
        Remember(p.first, vd, object, element, d, record);
        if (!hadFirst)
            p.second = p.first;
    } else if (d < p.second.distance || SameElement(p.first, p.second)) {
        // A second pick that is only the first again gives way to any other element,
        // so two elements at one distance (overlapping lines) are both offered.
        Remember(p.second, vd, object, element, d, record);
    }
}

// Declared ahead because InsertObjectStep and ElementDistance call each other through nested
// inserts.
double ElementDistance(NearestWalk& w, std::uint8_t* e);

// The objects of an expanded insert: only their best distance counts.
void InsertObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<NearestWalk*>(walk);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        // Nothing is offered here: the expanded contents are only measured, and the insert itself
        // is offered in their place.
        const double d = ElementDistance(w, e);
        w.insertBest = std::min(w.insertBest, d);
        return true;
    });
}

// Distance from the query point to one element by its type, or kNone when the filter, the view's
// finishing setting or the used flag rules it out. An insert passes the filter whatever its value,
// because the test is made on its contents when they come through here in turn.
double ElementDistance(NearestWalk& w, std::uint8_t* e) {
    const int type = cadRecordType(e);
    // Inside an insert the mark filter 97 is lifted, so contents count whatever their own mark.
    const int filter = w.insertDepth > 0 && w.filter == 97 ? 0 : w.filter;
    if (type == kRecExtrusion || (type != kRecBlockInsert && !TypeWanted(filter, type, e)))
        return kNone;
    const double px = w.x, py = w.y;
    const bool bit7 = tRecordFlags(e).IsUsed();
    // Finishing 0 drops both text and dimensions from the search, 2 leaves only text and 3 only
    // dimensions; other values leave both. Arrows go with the dimensions.
    const bool noDims = w.finishing == kFinishNone || w.finishing == kFinishText;
    switch (type) {
        case kRecLine:
            return bit7 ? kNone
                        : cadPointSegmentDistance(px, py, At(e, LineLayout::kX1), At(e, LineLayout::kY1),
                                                  At(e, LineLayout::kX2), At(e, LineLayout::kY2));
        case kRecArc: {
            using L = ArcLayout;
            return bit7 ? kNone
                        : ArcDistance(px, py, At(e, L::kStartX), At(e, L::kStartY), At(e, L::kCentreX),
                                      At(e, L::kCentreY), At(e, L::kEndX), At(e, L::kEndY),
                                      cadGet<std::int16_t>(e, L::kCw) != 0);
        }
        case kRecText:
            return w.finishing == kFinishNone || w.finishing == kFinishDims ? kNone : TextDistance(e, px, py);
        case kRecLinearDim:
            return noDims ? kNone
                          : cadManhattanDistance(px, py, At(e, LinearDimLayout::kX3),
                                                 At(e, LinearDimLayout::kY3));
        case kRecAngularDim: {
            using L = AngularDimLayout;
            if (noDims)
                return kNone;
            // The dimension's arc runs from the first leg's direction to the
            // second leg's point, at that point's distance from the vertex.
            const double cx = At(e, L::kCentreX), cy = At(e, L::kCentreY);
            const double ex = At(e, L::kLeg2X), ey = At(e, L::kLeg2Y);
            // The first leg's point is moved along its direction to the arc's radius. Legs of 2
            // and 6 give a scale of 3. A first leg of no length gives 0 and puts the start on the
            // vertex, which avoids a division by zero.
            const double leg = cadDistance(At(e, L::kLeg1X), At(e, L::kLeg1Y), cx, cy);
            const double scale = leg > 0 ? cadDistance(ex, ey, cx, cy) / leg : 0;
            const double arc = ArcDistance(px, py, cx + (At(e, L::kLeg1X) - cx) * scale,
                                           cy + (At(e, L::kLeg1Y) - cy) * scale, cx, cy, ex, ey, false);
            return std::min(arc, cadManhattanDistance(px, py, At(e, L::kTextX), At(e, L::kTextY)));
        }
        case kRecRadialDim:
            return noDims ? kNone
                          : cadPointSegmentDistance(px, py, At(e, 12), At(e, 20), At(e, 44), At(e, 52));
        case kRecArrow:
            return noDims ? kNone
                          : cadPointSegmentDistance(px, py, At(e, ArrowLayout::kX1), At(e, ArrowLayout::kY1),
                                                    At(e, ArrowLayout::kX2), At(e, ArrowLayout::kY2));
        case kRecDataItem: {
            const int kind = cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F;
            // The low five bits give the item's kind. Kinds 0 and 2 can be picked, and kind 2 only
            // outside inserts.
            if ((kind != 0 && kind != 2) || (kind == 2 && w.insertDepth > 0))
                return kNone;
            return cadManhattanDistance(px, py, At(e, DataItemLayout::kX), At(e, DataItemLayout::kY));
        }
        case kRecPolyline:
            return bit7 ? kNone : PolylineDistance(e, px, py);
        case kRecNewBitmap:
            return BitmapDistance(e, px, py);
        case kRecBlockInsert: {
            // Limits the recursion, so an insert whose contents lead back to itself comes to an
            // end.
            if (w.insertDepth > kMaxBlockNesting)
                return kNone;
            // Nested inserts share insertBest, so it is set aside while this insert finds its own
            // best. With 7 saved and 4 found inside, the enclosing insert goes on with 4.
            const double saved = w.insertBest;
            w.insertBest = kNone;
            ++w.insertDepth;
            // The expansion works with this same walk member, so its fields are put back
            // afterwards; the outer step could otherwise go on with the state of the insert's
            // contents.
            const tPatternWalk outer = w.walk;
            cadExpandBlockInsert(*w.walk.document, e, InsertObjectStep, &w.walk);
            w.walk = outer;
            --w.insertDepth;
            const double found = w.insertBest;
            w.insertBest = std::min(saved, found);
            // An insert is a candidate only when something inside it beats the best so far.
            return found < w.picks->first.distance ? found : kNone;
        }
        default:
            return kNone;
    }
}

bool IsHatchedPolyline(const std::uint8_t* e) {
    return cadRecordType(e) == kRecPolyline && cadGet<std::int32_t>(e, PolylineLayout::kHatch) != 0;
}

// Hatch mode takes hatched objects and, with polylines, the hatched
// polylines of any object; other objects are passed over.
bool HatchModeSkips(const NearestWalk& w, std::uint8_t* object, const std::uint8_t* e) {
    // A hatched object is searched in full in either hatch mode; its elements are not tested for a
    // hatch of their own.
    if (w.hatchMode == kHatchModeOff || tPatternHeader(object).GetHatch() != 0)
        return false;
    return w.hatchMode != kHatchModePolylines || !IsHatchedPolyline(e);
}

bool HoldsDataItemOfKind(std::uint8_t* object, int kind) {
    bool found = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        found = cadRecordType(e) == kRecDataItem &&
                (cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F) == kind;
        // Returning false ends the walk at the first match; going on would let the next element
        // overwrite found.
        return !found;
    });
    return found;
}

// Filters 17, 43 and 44 look for whole fileblock objects (43 those holding
// data items of kind 4, 44 of kind 3), found by their insertion point.
bool IsFileblockFilter(int filter) {
    return filter == 17 || filter == 43 || filter == 44;
}

void FileblockObjectStep(NearestWalk& w, std::uint8_t* object) {
    tPatternHeader h(object);
    if (h.GetObjectType() != kObjFileblock || !w.walk.document->GetLayerTable().IsVisible(h.GetLayer()) ||
        !InBox(w, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)))
        return;
    if ((w.filter == 43 && !HoldsDataItemOfKind(object, 4)) ||
        (w.filter == 44 && !HoldsDataItemOfKind(object, 3)))
        return;
    // The pick stands for the whole object: the object's end serves as the element position, and
    // with no record given the pick's copy stays empty.
    Offer(w, object, h.End(),
          cadManhattanDistance(w.x, w.y, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)),
          nullptr);
}

void NearestObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<NearestWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (IsFileblockFilter(w.filter)) {
        FileblockObjectStep(w, object);
        return;
    }
    // The layer check precedes the reading of the visible flag, here as in LineObjectStep and
    // JoinObjectStep; keep that order.
    engine.CheckPatternLayer(object);
    if (!h.Flags().IsVisible() || (w.hatchMode == kHatchModeOff && h.GetHatch() != 0) ||
        cadObjectIsEmpty(object) || (w.workingOnly && h.GetMark() == 0) ||
        (w.outsideCurrentObject && engine.GetVirtualDrawing().IsCurrentObject(object))) {
        return;
    }
    if (w.hatchMode != kHatchModeOff && h.GetObjectType() == kObjFileblock)
        return;
    if (h.GetObjectType() == kObjFileblock) {
        // A fileblock is offered whole, by its insertion point, and its elements are not searched.
        if (InBox(w, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)))
            Offer(w, object, h.End(),
                  cadManhattanDistance(w.x, w.y, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)),
                  nullptr);
        return;
    }
    cadForEachElement(object, [&](std::uint8_t* e) {
        // Returning true only moves on to the next element.
        if (HatchModeSkips(w, object, e) || !ElementMeetsBox(w, e))
            return true;
        const double d = ElementDistance(w, e);
        if (d < kNone)
            Offer(w, object, e, d, e);
        return true;
    });
}

double Nearest(tDrawingDocument& engine, double x, double y, int filter, int hatchMode, bool outside,
               bool move, tElementPicks& picks, bool inBoxOnly = false);

// The tolerance is relative: two values near 1000000 may differ by 0.000001. Two zeros are equal,
// but 0 and any other value are not, however small the other is.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// The same geometry over again: a line on the line of the other (parallel and
// with both ends on it), or an arc of the same centre and radius.
bool SameGeometry(const std::uint8_t* a, const std::vector<std::uint8_t>& other) {
    if (other.empty() || cadRecordType(a) != cadRecordType(other.data()))
        return false;
    const std::uint8_t* b = other.data();
    if (cadRecordType(a) == kRecLine) {
        using L = LineLayout;
        const double x1 = At(b, L::kX1), y1 = At(b, L::kY1), x2 = At(b, L::kX2), y2 = At(b, L::kY2);
        if (!cadSegmentsCollinear(At(a, L::kX1), At(a, L::kY1), At(a, L::kX2), At(a, L::kY2), x1, y1, x2, y2))
            return false;
        const double length = cadDistance(x1, y1, x2, y2);
        auto onLine = [&](double px, double py) {
            // cross is the point's distance from b's line multiplied by b's length, so the
            // comparison comes down to a relative distance of 1e-12. The line is taken as endless:
            // with b from (0,0) to (10,0), the point (20,0) is on it and (20,1) is not.
            const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
            return std::fabs(cross) <= 1e-12 * length * std::max(length, cadDistance(px, py, x1, y1));
        };
        // A line b of no length has no direction, and its cross products are all 0; the length
        // test keeps it from matching.
        return length > 0 && onLine(At(a, L::kX1), At(a, L::kY1)) && onLine(At(a, L::kX2), At(a, L::kY2));
    }
    if (cadRecordType(a) == kRecArc) {
        using L = ArcLayout;
        // Start and end angles are not compared, so two separate arcs of one circle count as the
        // same geometry.
        return NearlyEqual(At(a, L::kCentreX), At(b, L::kCentreX)) &&
               NearlyEqual(At(a, L::kCentreY), At(b, L::kCentreY)) &&
               NearlyEqual(
                   cadDistance(At(a, L::kStartX), At(a, L::kStartY), At(a, L::kCentreX), At(a, L::kCentreY)),
                   cadDistance(At(b, L::kStartX), At(b, L::kStartY), At(b, L::kCentreX), At(b, L::kCentreY)));
    }
    // Polylines are never held to be the same, so two identical ones can fill both picks.
    return false;
}

// Such a line has no direction to compare, so the line search leaves it out.
bool ZeroLengthLine(const std::uint8_t* e) {
    using L = LineLayout;
    return cadRecordType(e) == kRecLine && NearlyEqual(At(e, L::kX1), At(e, L::kX2)) &&
           NearlyEqual(At(e, L::kY1), At(e, L::kY2));
}

// The line search's update rule: the second pick never names the first
// pick's geometry again, and one candidate leaves it empty.
void OfferLine(NearestWalk& w, std::uint8_t* object, std::uint8_t* e, double d) {
    tElementPicks& p = *w.picks;
    tVirtualDrawing& vd = *w.walk.drawing;
    if (d < p.first.distance) {
        // When the new best repeats the old one's geometry, the old first is dropped and second
        // stays as it was. Candidates at 5 and then 3 on one line leave second empty; a different
        // line at 4 then fills it.
        if (p.first.found && !SameGeometry(e, p.first.copy))
            p.second = p.first;
        Remember(p.first, vd, object, e, d, e);
    } else if (d < p.second.distance && !SameGeometry(e, p.first.copy)) {
        Remember(p.second, vd, object, e, d, e);
    }
}

void LineObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<NearestWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    engine.CheckPatternLayer(object);
    if (!h.Flags().IsVisible() || h.GetHatch() != 0 || cadObjectIsEmpty(object) ||
        (w.workingOnly && h.GetMark() == 0))
        return;
    // The extents are widened by the tolerance, so an object that the point lies beside still
    // counts up to that distance.
    const double tolerance = w.tolerance;
    if (w.x < h.Get(PatternLayout::kMinX) - tolerance || w.x > h.Get(PatternLayout::kMaxX) + tolerance ||
        w.y < h.Get(PatternLayout::kMinY) - tolerance || w.y > h.Get(PatternLayout::kMaxY) + tolerance)
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        // Inserts are not among these types, so this search never expands one and picks only
        // geometry placed directly in an object.
        if ((type != kRecLine && type != kRecArc && type != kRecPolyline) || ZeroLengthLine(e))
            return true;
        const double d = ElementDistance(w, e);
        if (d < kNone)
            OfferLine(w, object, e, d);
        return true;
    });
}

// A search's start: the picks and the found registers cleared, the query
// point, the view's settings, and the box (reach each side) outside which
// whole virtual drawings are not loaded.
void StartSearch(tDrawingDocument& engine, NearestWalk& w, double x, double y, double reach,
                 tElementPicks& picks) {
    // Cleared before the walk, since Offer compares with what the picks already hold; a search
    // that finds nothing also leaves both found registers null.
    picks = tElementPicks{};
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.foundElement = nullptr;
    vd.foundObject = nullptr;
    w.x = x;
    w.y = y;
    w.picks = &picks;
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    w.finishing = cadGet<std::int16_t>(view, 14);
    w.workingOnly = cadGet<std::int16_t>(view, ViewSettingsLayout::kWorkingOnly) != 0;
    w.walk.useRectangle = 1;
    w.walk.rectangle[0] = x - reach;
    w.walk.rectangle[1] = y - reach;
    w.walk.rectangle[2] = x + reach;
    w.walk.rectangle[3] = y + reach;
    w.walk.visibleLayersOnly = 1;
}

double LoadFirstPick(tDrawingDocument& engine, tElementPicks& picks) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    if (!picks.first.found)
        return kNothingFound;
    // A pick in the object being built counts as one of the changeable drawing
    // (where there is one).
    bool changeable = false;
    // Looks first whether a changeable drawing exists, so that none is selected where there is
    // none.
    for (int i = 0; i < vd.GetDrawingCount(); ++i)
        changeable = changeable || vd.GetEntry(i).changeable != 0;
    for (tElementPick* pick : {&picks.first, &picks.second}) {
        // Only the drawing number changes here; the offsets of such a pick count from the current
        // object and stay right.
        if (changeable && pick->found && pick->inCurrentObject && vd.SelectChangeableDrawing() == 0)
            pick->drawing = vd.GetCurrentDrawing();
    }
    // Loading comes after the loop, because SelectChangeableDrawing can switch drawings and the
    // pointers have to fit the one selected last.
    if (!cadLoadPick(engine, picks.first, object, element))
        return kNothingFound;
    vd.foundDrawing = picks.first.drawing;
    vd.foundObject = object;
    vd.foundElement = element;
    return picks.first.distance;
}

}  // namespace

// Searches a full view width around the point, ten times the reach of the other searches, and
// returns the first pick's distance or kNothingFound.
double cadNearestLineDistance(tDrawingDocument& engine, double x, double y, tElementPicks& picks) {
    const double width = engine.GetViewPort().GetViewWidth();
    NearestWalk w;
    StartSearch(engine, w, x, y, width, picks);
    w.filter = kRecLineOrArc;
    w.tolerance = width;
    engine.ForEachPattern(LineObjectStep, &w.walk);
    return LoadFirstPick(engine, picks);
}

double cadNearestElement(tDrawingDocument& engine, double x, double y, int filter, tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, false, false, picks);
}

// Unlike cadNearestElement, takes only elements that meet the square reaching a tenth of the view
// width to each side.
double cadNearestElementInBox(tDrawingDocument& engine, double x, double y, int filter, tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, false, false, picks, true);
}

// Also moves the picked objects into the changeable drawing before the first is loaded, and
// reports nothing found when that fails.
double cadNearestElementSelect(tDrawingDocument& engine, double x, double y, int filter,
                               tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, false, true, picks);
}

double cadNearestElementEx(tDrawingDocument& engine, double x, double y, int filter, bool move,
                           tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, false, move, picks);
}

// Passes over the object being built, so its own elements are not picked.
double cadNearestElementOutsideCurrentObject(tDrawingDocument& engine, double x, double y, int filter,
                                             tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, true, false, picks);
}

double cadNearestHatchElement(tDrawingDocument& engine, double x, double y, bool polylines,
                              tElementPicks& picks) {
    return Nearest(engine, x, y, kRecLineOrArc, polylines ? kHatchModePolylines : kHatchModeObjects, false,
                   false, picks);
}

namespace {

// Moves the object of a pick into drawing `to` (nothing for the current object
// or an object already there); false when the move fails.
bool MovePick(tDrawingDocument& engine, tElementPick& pick, int to) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (!pick.found || pick.inCurrentObject || pick.drawing == to)
        return true;
    tElementPick loaded = pick;
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    if (!cadLoadPick(engine, loaded, object, element))
        return false;
    int from = pick.drawing;
    // The call updates object and element to their new place, and the offsets are taken from there
    // against the start of the loaded drawing. The pick is altered only after success, so a failed
    // move leaves it as it was.
    if (vd.MovePatternBetweenDrawings(to, 0, from, object, element) != 0)
        return false;
    pick.drawing = to;
    pick.objectOffset = object - vd.DrawingStart();
    pick.elementOffset = element - vd.DrawingStart();
    return true;
}

}  // namespace

// The second pick follows where the first pick's move shifted or took its object.
bool cadMovePicksToChangeable(tDrawingDocument& engine, tElementPicks& picks) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The changeable drawing becomes the current one; when it cannot be selected the picks are
    // left untouched.
    if (vd.SelectChangeableDrawing() != 0)
        return false;
    const int to = vd.GetCurrentDrawing();
    tElementPick& first = picks.first;
    tElementPick& second = picks.second;
    const tElementPick before = first;
    std::int32_t length = 0;
    if (first.found && !first.inCurrentObject && first.drawing != to) {
        std::uint8_t* object = nullptr;
        std::uint8_t* element = nullptr;
        if (!cadLoadPick(engine, first, object, element))
            return false;
        // The length is read before the move, while the object is still in its old place; it is
        // the size of the gap the move closes there. It stays 0 when the first pick does not move,
        // and the second then needs no correction.
        length = tPatternHeader(object).GetObjectLength();
    }
    if (!MovePick(engine, first, to))
        return false;
    if (length == 0 || !second.found || second.inCurrentObject || second.drawing != before.drawing)
        return MovePick(engine, second, to);
    // Both picks lie in one object, which has already gone. With the object moved from 1000 to
    // 200, a second element at 1040 is now at 240.
    if (second.objectOffset == before.objectOffset) {
        second.drawing = to;
        second.elementOffset += first.objectOffset - before.objectOffset;
        second.objectOffset = first.objectOffset;
        return true;
    }
    // Objects behind the gap slide forward by its length: with 300 removed at 1000, an object at
    // 1500 is now at 1200. This has to be done before MovePick, which loads the object by these
    // offsets.
    if (second.objectOffset > before.objectOffset) {
        second.objectOffset -= length;
        second.elementOffset -= length;
    }
    return MovePick(engine, second, to);
}

namespace {

double Nearest(tDrawingDocument& engine, double x, double y, int filter, int hatchMode, bool outside,
               bool move, tElementPicks& picks, bool inBoxOnly) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    NearestWalk w;
    // A tenth of the view width each way. By default it only bounds which drawings are walked, and
    // an element outside it can still be picked; inBoxOnly makes it a limit for elements too.
    const double reach = 0.1 * engine.GetViewPort().GetViewWidth();
    StartSearch(engine, w, x, y, reach, picks);
    w.boxReach = inBoxOnly ? reach : 0;
    w.filter = filter;
    w.hatchMode = hatchMode;
    w.outsideCurrentObject = outside;
    engine.ForEachPattern(NearestObjectStep, &w.walk);
    // The move comes before LoadFirstPick so that the registers point to the objects in their new
    // place. If it fails, the registers are cleared, and the return value, not picks, tells the
    // caller that nothing was found.
    if (move && picks.first.found && !cadMovePicksToChangeable(engine, picks)) {
        vd.foundElement = vd.foundObject = nullptr;
        return kNothingFound;
    }
    return LoadFirstPick(engine, picks);
}

// The measured point of a candidate of the joining searches, and whether
// the element is one of the kind's; a used line or arc is none.
bool JoinPoint(int kind, const std::uint8_t* e, double x, double y, double& px, double& py) {
    const int type = cadRecordType(e);
    // Line ends and middles take lines, centres and nodes take arcs, and the remaining joining
    // kinds take both. A kind added to IsJoinKind needs a place here as well, or it finds no line
    // or arc.
    const bool lines = kind == kPickLineEnds || kind == kPickLineMiddles || kind == kPickLinesAndArcs ||
                       kind == kPickLinesAndArcsToo || kind == kPickFileblocks;
    const bool arcs = kind == kPickArcCentres || kind == kPickNodes || kind == kPickLinesAndArcs ||
                      kind == kPickLinesAndArcsToo || kind == kPickFileblocks;
    if ((type == kRecLine && !lines) || (type == kRecArc && !arcs) || (type != kRecLine && type != kRecArc))
        return false;
    // This is what lets the line-to-polyline chain step on: lines it has marked used no longer
    // come back. The cast only suits the flag reader's signature; nothing is written.
    if (tRecordFlags(const_cast<std::uint8_t*>(e)).IsUsed())
        return false;
    if (type == kRecArc) {
        px = At(e, ArcLayout::kCentreX);
        py = At(e, ArcLayout::kCentreY);
        return true;
    }
    const double x1 = At(e, LineLayout::kX1), y1 = At(e, LineLayout::kY1);
    const double x2 = At(e, LineLayout::kX2), y2 = At(e, LineLayout::kY2);
    if (kind == kPickLineMiddles) {
        px = (x1 + x2) / 2;
        py = (y1 + y2) / 2;
    } else if (cadManhattanDistance(x, y, x2, y2) < cadManhattanDistance(x, y, x1, y1)) {
        px = x2;
        py = y2;
    } else {
        // Also reached when both ends are equally far, so a tie goes to the first end.
        px = x1;
        py = y1;
    }
    return true;
}

// Kinds measured to an end, middle or centre by JoinObjectStep; cadPickNearestElement passes the
// others to the general search.
bool IsJoinKind(int kind) {
    return kind == kPickLinesAndArcs || kind == kPickLineEnds || kind == kPickArcCentres ||
           kind == kPickLinesAndArcsToo || kind == kPickFileblocks || kind == kPickNodes ||
           kind == kPickLineMiddles;
}

// nearest has to be the first member, and walk the first within it, because JoinObjectStep casts
// the walk pointer to this struct.
struct JoinWalk {
    NearestWalk nearest;
    // Used by the nodes kind alone, which takes objects on this layer only; it stays -1 for the
    // other kinds.
    int nodeLayer = -1;
    double reach = 0;  // the candidate's point lies within this in x and y
};

void JoinObjectStep(tPatternWalk* walk) {
    auto& j = *reinterpret_cast<JoinWalk*>(walk);
    NearestWalk& w = j.nearest;
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    // Fileblocks on shown layers are taken whole, however far their insertion point.
    if (w.filter == kPickFileblocks && h.GetObjectType() == kObjFileblock &&
        engine.GetLayerTable().IsVisible(h.GetLayer())) {
        Offer(w, object, h.End(),
              cadManhattanDistance(w.x, w.y, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)),
              nullptr);
        return;
    }
    // The extents are widened by half the reach, while the measured point may be a whole reach
    // away: a view 200 wide gives 10 for the object and 20 for the point.
    const double grow = j.reach / 2;
    if (w.x < h.Get(PatternLayout::kMinX) - grow || w.x > h.Get(PatternLayout::kMaxX) + grow ||
        w.y < h.Get(PatternLayout::kMinY) - grow || w.y > h.Get(PatternLayout::kMaxY) + grow)
        return;
    engine.CheckPatternLayer(object);
    if (!h.Flags().IsVisible() || h.GetHatch() != 0 || cadObjectIsEmpty(object) ||
        (w.workingOnly && h.GetMark() == 0) || (w.filter == kPickNodes && h.GetLayer() != j.nodeLayer))
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        double px = 0, py = 0;
        // Accepted by a square but ranked by Manhattan distance: with a reach of 10, a point 9 off
        // in both x and y is taken at distance 18.
        if (JoinPoint(w.filter, e, w.x, w.y, px, py) && std::fabs(px - w.x) <= j.reach &&
            std::fabs(py - w.y) <= j.reach)
            Offer(w, object, e, cadManhattanDistance(w.x, w.y, px, py), e);
        return true;
    });
}

}  // namespace

// Makes a pick from pointers at hand. They must lie in the object being built or in the loaded
// drawing, the bases Remember counts from; the distance is 0 and no record is copied.
tElementPick cadPickOf(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element) {
    tElementPick pick;
    Remember(pick, engine.GetVirtualDrawing(), object, element, 0, nullptr);
    return pick;
}

bool cadLoadPick(tDrawingDocument& engine, const tElementPick& pick, std::uint8_t*& object,
                 std::uint8_t*& element) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Set to null first, so a failed load does not leave old pointers behind.
    object = element = nullptr;
    if (!pick.found)
        return false;
    std::uint8_t* base = vd.CurrentObject();
    if (!pick.inCurrentObject) {
        // Selects only when another drawing is loaded. A caller holding pointers from before has
        // to expect that a different drawing is now the current one.
        if (pick.drawing != vd.GetCurrentDrawing() && vd.SelectDrawing(pick.drawing) != 0)
            return false;
        base = vd.DrawingStart();
    }
    object = base + pick.objectOffset;
    element = base + pick.elementOffset;
    return true;
}

double cadPickNearestElement(tDrawingDocument& engine, double x, double y, int kind, tElementPicks& picks) {
    // Other kinds act as plain filters of the general search, which does not limit itself to ends,
    // middles and centres.
    if (!IsJoinKind(kind))
        return cadNearestElement(engine, x, y, kind, picks);
    JoinWalk j;
    j.reach = 0.1 * engine.GetViewPort().GetViewWidth();
    StartSearch(engine, j.nearest, x, y, j.reach, picks);
    j.nearest.filter = kind;
    if (kind == kPickNodes) {
        tLayerTable& layers = engine.GetLayerTable();
        j.nodeLayer = layers.Find(kNodeLayerName);
        if (j.nodeLayer < 0) {
            // Looking for nodes adds their layer when it is missing, so this search can change the
            // layer table, and it marks the data as changed when it does.
            j.nodeLayer = layers.Add(kNodeLayerName);
            engine.SetDataDirty(true);
        }
    }
    engine.ForEachPattern(JoinObjectStep, &j.nearest.walk);
    return LoadFirstPick(engine, picks);
}
