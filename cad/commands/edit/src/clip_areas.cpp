// Areas clipped by the polygon clipper: closed polylines, hatched objects
// rebuilt from their boundary, and the outlines of bitmaps.

#include "cad/edit/clip_areas.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/render/hatch_object.h"
#include "cad/render/polyline_adding.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/render/solid_fill.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"
#include "clip_shape.h"

namespace {

// Degrees per radian. Arc sweeps are computed in radians and converted with it before the division
// by kChordDegrees.
constexpr double kDegrees = 57.29577951308232;
// Chords of a bulge when a closed polyline is clipped as an area.
constexpr double kChordDegrees = 2.0;

// The match is by sequence number and not by address, because stored objects can move while a clip
// adds new ones. The const_cast is there only to build the header wrapper; nothing is written
// through it.
bool Listed(const std::uint8_t* object, const UI_LIST& made) {
    const std::int32_t sequence = tPatternHeader(const_cast<std::uint8_t*>(object)).GetSequence();
    for (UI_ELEMENT* e = made.First(); e != nullptr; e = e->Next())
        if (static_cast<IntEl*>(e)->value == sequence)
            return true;
    return false;
}

// Opens a new current object for what a clip makes, with the mark of the
// object it follows, and enters it in the undo step as a bare header.
std::uint8_t* OpenMadeObject(tDrawingDocument& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The mark is read before addpat, which makes another object the current one.
    const std::uint8_t mark = tPatternHeader(vd.CurrentObject()).GetMark();
    // A nonzero result means no object was opened. Callers get null and must bring back whatever
    // they had already marked deleted.
    if (vd.addpat("_") != 0)
        return nullptr;
    std::uint8_t* object = vd.CurrentObject();
    tPatternHeader(object).SetMark(mark);
    // Only the undo copy is cut down to a header with a matching length; the object in the drawing
    // is left as it is.
    std::vector<std::uint8_t> bare(object, object + kPatternHeaderLength);
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(bare.data());
    return object;
}

// A copy of the object as the new current object with mark 2, the old one
// marked deleted; the copy enters the made-objects list and the undo step.
std::uint8_t* CopyBitmapObject(tDrawingDocument& engine, std::uint8_t* object, UI_LIST& made) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Worked from a copy: closing the current object may move stored ones.
    std::vector<std::uint8_t> source(object, object + tPatternHeader(object).GetObjectLength());
    engine.EraseObject(object);
    engine.MarkPatternDeleted(object);
    // The old object is already erased and marked deleted here, so a failed copy has to restore
    // its type from the buffer, which was filled before the marking, and draw it again.
    if (vd.reprodpat(source.data(), 2) != 0) {
        // Not copied: the object stays as it was.
        tPatternHeader(object).SetObjectType(tPatternHeader(source.data()).GetObjectType());
        engine.DrawObject(object);
        return nullptr;
    }
    std::uint8_t* copy = vd.CurrentObject();
    // The length is measured from the copy's start to the current object's end, so it covers what
    // was really written.
    tPatternHeader(copy).SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - copy));
    // With its sequence in the list, an unhatched copy is refused by cadClipBitmapAllowed when a
    // later call gets the same list.
    made.Add(new IntEl(tPatternHeader(copy).GetSequence()));
    std::vector<std::uint8_t> bare(copy, copy + kPatternHeaderLength);
    tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(bare.data());
    return copy;
}

// A record of the right type but below the base length counts as no bitmap, so its fields are not
// read.
bool IsLiveBitmap(const std::uint8_t* e) {
    return cadRecordType(e) == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength;
}

// The element with that index in the object, null past its end.
std::uint8_t* ElementAt(std::uint8_t* object, int index) {
    std::uint8_t* found = nullptr;
    int i = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        // Elements of every type are counted, and returning false ends the walk. A negative index
        // matches nothing and gives null, which covers the -1 that ElementIndex returns for an
        // element it does not find.
        if (i++ == index) {
            found = e;
            return false;
        }
        return true;
    });
    return found;
}

// Compares addresses, so the element must point into this very object. Together with ElementAt it
// carries a position from an object over to its copy, where the addresses differ but the order is
// the same.
int ElementIndex(std::uint8_t* object, const std::uint8_t* element) {
    int index = -1, i = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (e == element) {
            index = i;
            return false;
        }
        ++i;
        return true;
    });
    return index;
}

// The bitmap's outline in its own frame: its clip outline, else its image rectangle.
gpc_vertex_list BitmapOutline(const std::uint8_t* bitmap) {
    gpc_vertex_list outline;
    const int count = cadGet<std::int16_t>(bitmap, BitmapLayout::kClipCount);
    const std::int32_t length = cadRecordLength(bitmap);
    // The stored count is used only if that many vertices fit in the record. With a count of zero
    // or one too large for the length, the image rectangle below is used.
    if (count > 0 && BitmapLayout::kClipVertices + count * BitmapLayout::kVertexSize <= length) {
        for (int i = 0; i < count; ++i) {
            const std::int32_t v = BitmapLayout::kClipVertices + i * BitmapLayout::kVertexSize;
            outline.vertex.push_back({cadGet<double>(bitmap, v), cadGet<double>(bitmap, v + 8)});
        }
        return outline;
    }
    const double x = cadGet<double>(bitmap, BitmapLayout::kX), y = cadGet<double>(bitmap, BitmapLayout::kY);
    const double w = cadGet<std::uint16_t>(bitmap, BitmapLayout::kPixelsX) *
                     cadGet<double>(bitmap, BitmapLayout::kPixelSizeX);
    const double h = cadGet<std::uint16_t>(bitmap, BitmapLayout::kPixelsY) *
                     cadGet<double>(bitmap, BitmapLayout::kPixelSizeY);
    // The point (x, y) is the top left corner and the image extends downwards. With x = 10, y = 20
    // and 100 by 50 pixels of size 0.1 the corners are (10, 20), (10, 15), (20, 15) and (20, 20).
    // Rotation is left out here; cadClipBitmapOutline hands it to the clip shape instead.
    outline.vertex = {{x, y}, {x, y - h}, {x + w, y - h}, {x + w, y}};
    return outline;
}

// Straight pieces of an arc from s about c to e, the start left out.
void AppendArcChords(const tPolylineVertex& s, const tPolylineVertex& c, const tPolylineVertex& e,
                     gpc_vertex_list& out) {
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    const double a = std::atan2(s.y - c.y, s.x - c.x);
    double sweep = std::atan2(e.y - c.y, e.x - c.x) - a;
    // The raw difference of the two angles can have either sign, so it is shifted by full turns to
    // fit the direction. From 0 to 90 degrees the sweep becomes -270 clockwise and stays +90
    // otherwise. If start and end coincide, the zero sweep becomes a full circle.
    if (c.GetKind() == kVertexCwCentre) {
        while (sweep >= 0)
            sweep -= 2 * M_PI;
    } else {
        while (sweep <= 0)
            sweep += 2 * M_PI;
    }
    // Rounding up keeps each chord at or below kChordDegrees. A sweep of 45 degrees gives 22.5, so
    // 23 steps: 22 points computed in the loop and then the end vertex.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) * kDegrees / kChordDegrees)));
    for (int k = 1; k < steps; ++k) {
        const double t = a + sweep * k / steps;
        out.vertex.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    // The end is taken from the vertex itself and not computed, so the next edge joins without a
    // rounding gap and the caller can compare it exactly with the first vertex.
    out.vertex.push_back({e.x, e.y});
}

}  // namespace

// Refuses only an object that is both hatched and in the list, which keeps a hatched result from
// being clipped again. An unhatched object passes even when listed.
bool cadClipHatchAllowed(const std::uint8_t* object, const UI_LIST& made) {
    return !(tPatternHeader(const_cast<std::uint8_t*>(object)).GetHatch() != 0 && Listed(object, made));
}

// The counterpart for bitmaps: here a listed object is refused when it has no hatch, as the copies
// of unhatched objects are.
bool cadClipBitmapAllowed(const std::uint8_t* object, const UI_LIST& made) {
    return !(tPatternHeader(const_cast<std::uint8_t*>(object)).GetHatch() == 0 && Listed(object, made));
}

// Replaces the polyline by closed polylines around the kept area, in a new object. Returns the
// number of vertices written; 0 stands for refused input, for nothing kept and for no new object
// alike.
std::int32_t cadClipClosedPolyline(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* polyline,
                                   tPolygon& clip, std::int32_t removeInside) {
    if (object == nullptr || polyline == nullptr || cadRecordType(polyline) != kRecPolyline)
        return 0;
    const tClipShape shape = cadClipShapeOf(clip);
    if (!shape.Valid())
        return 0;
    // The bulges as chords: an arc's centre is no corner of the area.
    const std::vector<tPolylineVertex> v = cadPolylineVertices(polyline);
    const int n = static_cast<int>(v.size());
    gpc_vertex_list contour;
    for (int i = 0; i < n;) {
        const int j = (i + 1) % n;
        if (i == 0)
            contour.vertex.push_back({v[0].x, v[0].y});
        // An arc's centre is stored between its start and its end, so the step of two lands on the
        // arc's end. For P0, centre, P2, P3 the first pass adds P0 and the chords up to P2, the
        // second adds P3, and the third only closes the ring.
        if (n > 2 && v[j].IsArcCentre() && !v[i].IsArcCentre()) {
            AppendArcChords(v[i], v[j], v[(j + 1) % n], contour);
            i += 2;
        } else {
            // When j wraps to 0 the edge leads back to the start, which is already in the contour.
            if (j != 0)
                contour.vertex.push_back({v[j].x, v[j].y});
            i += 1;
        }
    }
    if (!contour.vertex.empty() && n > 1) {
        // An arc that closes the polyline has appended the first vertex a second time. The
        // duplicate is dropped, since the contour closes by itself.
        const gpc_vertex& last = contour.vertex.back();
        if (last.x == v[0].x && last.y == v[0].y)
            contour.vertex.pop_back();
    }
    gpc_polygon subject, kept;
    gpc_add_contour(&subject, &contour, 0);
    cadClipArea(subject, cadClipShapeContour(shape, removeInside), removeInside, kept);
    gpc_free_polygon(&subject);

    // The fixed part of the record serves as the template for every piece, so it has to be copied
    // before the polyline is deleted. Length and count are reset to a record without vertices, and
    // the pieces do not take over the old key or selection.
    std::vector<std::uint8_t> head(polyline, polyline + PolylineLayout::kVertices);
    cadPut(head.data(), RecordHeaderLayout::kLength, PolylineLayout::kVertices);
    cadPut(head.data(), RecordHeaderLayout::kKey, std::int32_t{0});
    cadPut(head.data(), PolylineLayout::kCount, std::int16_t{0});
    tRecordFlags(head.data()).SetSelection(0);
    cadSetPolylineClosed(head.data(), true);
    // The current layer becomes that of the cut object and is not set back here.
    engine.GetLayerTable().SetCurrentLayer(tPatternHeader(object).GetLayer());
    // The cut polyline goes before the new object is opened, which may move stored objects.
    engine.DrawElement(polyline, true);
    engine.DeleteElement(object, polyline);
    engine.UpdateObjectExtents(object);
    engine.SetDataDirty(true);
    if (kept.contour.empty())
        return 0;

    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (OpenMadeObject(engine) == nullptr) {
        // No room for the pieces: the polyline stays.
        tRecordHeader(polyline).SetType(kRecPolyline);
        // With the type written back the polyline counts again, so the extents are computed anew
        // before it is drawn.
        engine.UpdateObjectExtents(object);
        engine.DrawElement(polyline);
        gpc_free_polygon(&kept);
        return 0;
    }
    std::int32_t written = 0;
    for (const gpc_vertex_list& c : kept.contour) {
        // Each kept contour becomes a polyline of its own. If a record cannot be added the loop
        // ends, and the pieces already written stay and are counted.
        if (engine.AddRecord(head.data()) == nullptr)
            break;
        for (const gpc_vertex& p : c.vertex) {
            if (cadAddPolylineVertex(engine, tPolylineVertex::Point(p.x, p.y)) != 0)
                break;
            ++written;
        }
        // The finished piece is looked up as the last element once its vertices are in, instead of
        // relying on a pointer from before they were added.
        std::uint8_t* last = nullptr;
        cadForEachElement(vd.CurrentObject(), [&](std::uint8_t* e) {
            last = e;
            return true;
        });
        if (last != nullptr && cadRecordType(last) == kRecPolyline)
            engine.DrawElement(last);
    }
    engine.UpdateObjectExtents(vd.CurrentObject());
    gpc_free_polygon(&kept);
    return written;
}

// Joins loose edges into loops. The points of all loops lie one after another in points, and
// counts holds the length of each, with the repeated start included. The four edges of a unit
// square give 5 points and one count of 5. The pending flags of the edges are used up on the way.
void cadChainEdges(std::vector<tFillEdge>& edges, UI_LIST& points, UI_LIST& counts, std::int32_t& pointCount,
                   std::int32_t& loopCount) {
    pointCount = 0;
    loopCount = 0;
    // The tolerance applies to each axis separately, not to the distance.
    const auto match = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) <= cadPerimeterTolerance && std::fabs(ay - by) <= cadPerimeterTolerance;
    };
    bool open = false;
    double startX = 0, startY = 0, endX = 0, endY = 0;
    std::int32_t loopPoints = 0;
    const auto append = [&](double x, double y) {
        points.Add(new SegmentEl(x, y));
        ++pointCount;
        ++loopPoints;
    };
    // The start point itself is appended as the last point, so a loop that met only within the
    // tolerance still closes exactly.
    const auto close = [&] {
        append(startX, startY);
        counts.Add(new IntEl(loopPoints));
        ++loopCount;
        open = false;
    };
    for (;;) {
        bool taken = false;
        for (tFillEdge& e : edges) {
            if (e.pending == 0)
                continue;
            if (!open) {
                open = true;
                loopPoints = 0;
                startX = e.x1;
                startY = e.y1;
                endX = e.x2;
                endY = e.y2;
                append(startX, startY);
            } else if (match(e.x1, e.y1, endX, endY)) {
                append(endX, endY);
                endX = e.x2;
                endY = e.y2;
            } else if (match(e.x2, e.y2, endX, endY)) {
                // This edge runs against the loop: it is entered at its second end, and the loop
                // goes on from its first.
                append(endX, endY);
                endX = e.x1;
                endY = e.y1;
            } else {
                continue;
            }
            e.pending = 0;
            taken = true;
            // Also tested right after a loop's first edge, so an edge shorter than the tolerance
            // forms a loop of two points by itself.
            if (match(endX, endY, startX, startY))
                close();
            break;
        }
        // The search starts again from the first edge, because one passed over earlier may fit the
        // new end.
        if (taken)
            continue;
        // No edge continues the loop: it ends open, its last end kept, and
        // the edges left start the next.
        if (!open)
            break;
        // Edges (0, 0)-(1, 0) and (1, 0)-(1, 1) alone end here: (1, 1) is added, then the start,
        // which makes 4 points.
        append(endX, endY);
        close();
    }
}

// Rebuilds a hatched object from the clipped boundary of its hatch as a new object made of lines.
// Returns the number of lines added. The old object is removed even when nothing of it is kept.
std::int32_t cadClipHatchedObject(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                                  std::int32_t removeInside, UI_LIST& made) {
    if (object == nullptr || !cadClipHatchAllowed(object, made))
        return 0;
    const tClipShape shape = cadClipShapeOf(clip);
    if (!shape.Valid())
        return 0;
    std::vector<tFillEdge> edges;
    // The document's own renderer collects the edges if there is one; otherwise a temporary one
    // does, so clipping also works without a view.
    if (tRenderer* view = cadRendererOf(engine)) {
        view->CollectHatchEdges(object, edges);
    } else {
        tRenderer renderer(engine);
        renderer.CollectHatchEdges(object, edges);
    }
    UI_LIST points, counts;
    std::int32_t pointCount = 0, loopCount = 0;
    cadChainEdges(edges, points, counts, pointCount, loopCount);

    gpc_polygon subject, kept;
    // This pointer is not reset between loops: each count takes its share of points and leaves p
    // at the start of the next loop.
    UI_ELEMENT* p = points.First();
    int loop = 0;
    for (UI_ELEMENT* c = counts.First(); c != nullptr; c = c->Next(), ++loop) {
        gpc_vertex_list contour;
        for (int i = 0; i < static_cast<IntEl*>(c)->value && p != nullptr; ++i, p = p->Next())
            contour.vertex.push_back({static_cast<SegmentEl*>(p)->x, static_cast<SegmentEl*>(p)->y});
        gpc_add_contour(&subject, &contour, loop % 2);
    }
    cadClipArea(subject, cadClipShapeContour(shape, removeInside), removeInside, kept);
    gpc_free_polygon(&subject);

    // What the new object takes from the old one, read before the old one goes.
    tPatternHeader old(object);
    const std::int16_t layer = old.GetLayer();
    const std::int32_t hatch = old.GetHatch();
    std::uint8_t values[12];
    std::memcpy(values, object + PatternLayout::kScaleX, sizeof values);
    const std::int32_t pen = cadGet<std::int32_t>(cadObjectLineStyle(object), 0);
    // Kept so that the old object can be made live again if no new one can be opened.
    const std::uint8_t objectType = old.GetObjectType();
    // The old object is kept in the undo step, so that UNDO brings it back.
    engine.PushUndo(object);
    // The undo copy was taken just before, while the object still had its live type; marking it
    // deleted first would store the deleted state.
    engine.EraseObject(object);
    engine.MarkPatternDeleted(object);
    engine.SetDataDirty(true);
    if (kept.contour.empty())
        return 0;

    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* rebuilt = OpenMadeObject(engine);
    if (rebuilt == nullptr) {
        // No room for the new object: the old one stays.
        tPatternHeader(object).SetObjectType(objectType);
        engine.DrawObject(object);
        gpc_free_polygon(&kept);
        return 0;
    }
    tPatternHeader h(rebuilt);
    h.SetLayer(layer);
    h.SetHatch(hatch);
    std::memcpy(rebuilt + PatternLayout::kScaleX, values, sizeof values);
    // An empty result has already returned above, so there is a last contour to take the hook
    // point from.
    const gpc_vertex& hook = kept.contour.back().vertex.front();
    h.Set(PatternLayout::kHookX, hook.x);
    h.Set(PatternLayout::kHookY, hook.y);
    // A later call with the same list then leaves the rebuilt object alone, as cadClipHatchAllowed
    // refuses listed objects with a hatch.
    made.Add(new IntEl(h.GetSequence()));
    std::int32_t written = 0;
    for (const gpc_vertex_list& c : kept.contour) {
        const int n = c.num_vertices();
        for (int i = 0; i < n; ++i) {
            const gpc_vertex& a = c.vertex[i];
            // The modulo joins the last vertex to the first: with four vertices, i = 3 draws the
            // line from 3 back to 0.
            const gpc_vertex& b = c.vertex[(i + 1) % n];
            if (cadAddLine(engine, a.x, a.y, b.x, b.y, pen, 1, 0, 0) == 0)
                ++written;
        }
        engine.UpdateObjectExtents(vd.CurrentObject());
    }
    engine.DrawObject(vd.CurrentObject());
    gpc_free_polygon(&kept);
    return written;
}

void cadClipBitmapOutline(const std::uint8_t* bitmap, tPolygon& clip, std::int32_t removeInside,
                          gpc_polygon& kept) {
    // Emptied first, so contours from an earlier use do not mix in and each early return leaves an
    // empty polygon.
    gpc_free_polygon(&kept);
    const tClipShape shape = cadClipShapeOf(clip);
    if (bitmap == nullptr || !IsLiveBitmap(bitmap) || !shape.Valid())
        return;
    const double x = cadGet<double>(bitmap, BitmapLayout::kX), y = cadGet<double>(bitmap, BitmapLayout::kY);
    const double rotation = cadGet<double>(bitmap, BitmapLayout::kRotation);
    gpc_polygon subject;
    const gpc_vertex_list outline = BitmapOutline(bitmap);
    gpc_add_contour(&subject, &outline, 0);
    // The clip shape is brought into the bitmap's frame, not the outline into the drawing's. The
    // kept vertices can therefore go into the record as they are.
    cadClipArea(subject, cadClipShapeContour(shape, removeInside, x, y, rotation), removeInside, kept);
}

// Clips a single bitmap of an object. If some of it is kept, the whole object is replaced by a
// copy in which that bitmap has the new outline. Returns the number of outline vertices stored.
std::int32_t cadSnipBitmap(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* bitmap,
                           tPolygon& clip, std::int32_t removeInside, UI_LIST& made) {
    if (object == nullptr || bitmap == nullptr || !IsLiveBitmap(bitmap) ||
        !cadClipBitmapAllowed(object, made))
        return 0;
    gpc_polygon kept;
    cadClipBitmapOutline(bitmap, clip, removeInside, kept);
    engine.SetDataDirty(true);
    // With nothing kept, the bitmap is deleted from the object in place and no copy is made.
    if (kept.contour.empty()) {
        engine.DrawElement(bitmap, true);
        engine.DeleteElement(object, bitmap);
        engine.UpdateObjectExtents(object);
        return 0;
    }
    // Taken before the copy, since the bitmap's address says nothing about its place there.
    const int index = ElementIndex(object, bitmap);
    std::uint8_t* copy = CopyBitmapObject(engine, object, made);
    if (copy == nullptr)
        return 0;
    // The outline goes to the bitmap that was clipped; the object's other
    // bitmaps keep theirs.
    std::uint8_t* target = ElementAt(copy, index);
    if (target == nullptr || !IsLiveBitmap(target))
        return 0;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // An outline from an earlier clip is trimmed off before the new one is stored.
    if (cadGet<std::int16_t>(target, BitmapLayout::kClipCount) > 0)
        vd.TrimBitmapRecord(copy, target);
    std::vector<tPointXY> outline;
    for (const gpc_vertex_list& c : kept.contour)
        for (const gpc_vertex& p : c.vertex)
            outline.push_back({p.x, p.y});
    std::int32_t written = 0;
    // A nonzero result leaves the return value at 0, but the copy is still drawn and remains in
    // place of the old object.
    if (vd.ReplaceBitmapData(copy, target, outline) == 0)
        written = static_cast<std::int32_t>(outline.size());
    engine.UpdateObjectExtents(copy);
    engine.DrawObject(copy);
    return written;
}

// Tells what a clip would do without changing anything: 0 if the object is refused, 1 if no bitmap
// keeps any area, 2 if at least one does. An object without bitmaps also gives 1.
std::int32_t cadTestObjectBitmaps(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                                  std::int32_t removeInside, UI_LIST& made) {
    (void)engine;
    if (object == nullptr || !cadClipBitmapAllowed(object, made))
        return 0;
    bool keeps = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (IsLiveBitmap(e)) {
            gpc_polygon kept;
            cadClipBitmapOutline(e, clip, removeInside, kept);
            keeps = !kept.contour.empty();
        }
        // Stops at the first bitmap that keeps something, so a later one cannot set the flag back.
        return !keeps;
    });
    return keeps ? 2 : 1;
}

// Clips all bitmaps of an object in one go, with a single copy for all of them. The test result
// decides between deleting in place and copying.
void cadClipObjectBitmaps(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                          std::int32_t removeInside, UI_LIST& made) {
    const std::int32_t test = cadTestObjectBitmaps(engine, object, clip, removeInside, made);
    if (test == 0)
        return;
    engine.SetDataDirty(true);
    if (test == 1) {
        // No bitmap keeps anything, so they are deleted from the object itself; its other elements
        // stay.
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (IsLiveBitmap(e)) {
                engine.DrawElement(e, true);
                engine.DeleteElement(object, e);
            }
            return true;
        });
        engine.UpdateObjectExtents(object);
        return;
    }
    // Each bitmap's kept outline by its place in the object, taken before the copy.
    std::vector<std::pair<int, gpc_polygon>> outlines;
    // Counts every element and not only bitmaps, to agree with ElementAt. In an object of line,
    // bitmap, line, bitmap the outlines get the places 1 and 3.
    int i = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (IsLiveBitmap(e)) {
            outlines.emplace_back(i, gpc_polygon{});
            cadClipBitmapOutline(e, clip, removeInside, outlines.back().second);
        }
        ++i;
        return true;
    });
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Read before the copy becomes the current object with mark 2; the object opened at the end
    // gets this mark back.
    const std::uint8_t mark = tPatternHeader(vd.CurrentObject()).GetMark();
    std::uint8_t* copy = CopyBitmapObject(engine, object, made);
    if (copy == nullptr)
        return;
    for (auto& [index, kept] : outlines) {
        // Looked up anew for each outline, because changing an earlier bitmap's record can shift
        // the ones behind it.
        std::uint8_t* target = ElementAt(copy, index);
        if (target == nullptr || !IsLiveBitmap(target))
            continue;
        // Some other bitmap keeps area, or there would be no copy; this one is cut away entirely
        // and is deleted from the copy only.
        if (kept.contour.empty()) {
            engine.DeleteElement(copy, target);
            continue;
        }
        if (cadGet<std::int16_t>(target, BitmapLayout::kClipCount) > 0)
            vd.TrimBitmapRecord(copy, target);
        std::vector<tPointXY> outline;
        for (const gpc_vertex& p : kept.contour.front().vertex)
            outline.push_back({p.x, p.y});
        vd.ReplaceBitmapData(copy, target, outline);
    }
    engine.UpdateObjectExtents(copy);
    engine.DrawObject(copy);
    // Opens a fresh current object under the earlier mark, so that what is drawn next does not end
    // up in the clipped copy.
    vd.addpat("_");
    tPatternHeader(vd.CurrentObject()).SetMark(mark);
}
