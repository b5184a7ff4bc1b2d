/*
 * Adds polylines to the drawing in two stages: cadAddPolyline stores an empty record built from
 * the current defaults, then each cadAddPolylineVertex call lengthens it by one vertex. The vertex
 * always goes to the last element of the current object, so no other element may be added in
 * between. When that object is nearly full, the polyline is moved to a new object or, if too long
 * itself, continued there as a second polyline. Outside loading, each new segment is drawn as it
 * arrives.
 */
#include "cad/render/polyline_adding.h"

#include <cstring>
#include <vector>

#include "cad/engine/element_adding.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"

namespace {

// Polyline fields of the line-and-arc defaults: spline and closed (int16),
// fill word and hatch pen (int32), hatch scale (float).
constexpr std::int32_t kDefaultsSpline = 64, kDefaultsClosed = 74, kDefaultsFill = 76, kDefaultsHatchPen = 84,
                       kDefaultsHatchScale = 92;
constexpr std::int32_t kFillPen = 40;
constexpr std::int32_t kFillScale = 44;
constexpr std::int32_t kObjectRoom = 80;      // an object this close to full takes no vertex
constexpr std::int32_t kPolylineRoom = 174;   // a polyline this close to full cannot move
constexpr std::uint32_t kFlagsLow = 0xFFFFu;  // the record flags word of every record

bool IsPolyline(const std::uint8_t* e) {
    // The length test guarantees that the fixed fields, the vertex count among them, can be read.
    return e != nullptr && cadRecordType(e) == kRecPolyline &&
           cadRecordLength(e) >= PolylineLayout::kVertices;
}

// The new segment alone, as a straight line whatever the vertex kinds.
void ShowSegment(tDrawingDocument& engine, const std::uint8_t* polyline, const tPolylineVertex& from,
                 const tPolylineVertex& to) {
    tRenderer* renderer = cadRendererOf(engine);
    // Without a renderer only the drawing is skipped; the vertex is already stored.
    if (renderer == nullptr)
        return;
    const std::int32_t pen = cadGet<std::int32_t>(polyline, PolylineLayout::kPen);
    const int lineType = polyline[PolylineLayout::kLineType];
    const float width = cadGet<float>(polyline, PolylineLayout::kStartWidth);
    // For a symbol line the start width field holds the symbols' repeat, as cadAddPolyline stored
    // it.
    if (lineType == kSymbolLineType) {
        DrawSymbolLine(*renderer, from.x, from.y, to.x, to.y, lineType, pen, width,
                       cadGet<std::int16_t>(polyline, PolylineLayout::kStyle));
        return;
    }
    renderer->DisplayLine(from.x, from.y, to.x, to.y, lineType, pen, width);
}

// Makes room for a vertex when the current object is full; the polyline to
// append to, or null.
std::uint8_t* RoomForVertex(tDrawingDocument& engine, std::uint8_t* polyline) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The test is on the whole object, not on the polyline, which may be short and merely the last
    // of many elements.
    if (tPatternHeader(vd.CurrentObject()).GetObjectLength() + kObjectRoom <= cadMaxPatternSize)
        return polyline;
    const std::int32_t length = cadRecordLength(polyline);
    if (length + kPolylineRoom > cadMaxPatternSize) {
        // Too large to move: it ends here and goes on as a new polyline.
        // It starts at the old one's last vertex, so that no segment is lost
        // between them; an arc's centre goes on with the arc's start.
        cadSetPolylineClosed(polyline, false);
        std::uint8_t header[PolylineLayout::kVertices + 2 * PolylineLayout::kVertexSize];
        std::memcpy(header, polyline, PolylineLayout::kVertices);
        const int count = cadPolylineVertexCount(polyline);
        const bool centreLast =
            count >= 2 && tPolylineVertex::Read(polyline + cadPolylineVertex(count - 1)).IsArcCentre();
        // With five vertices of which the last is an arc centre, vertices 3 and 4 are carried over
        // and the old polyline is cut to four, so the arc's start is in both parts and its centre
        // only in the new one. Otherwise just the last vertex is repeated, or none if there are
        // none.
        const int carried = centreLast ? 2 : count > 0 ? 1 : 0;
        // Has to come before the resize below, which cuts the centre off the old record.
        std::memcpy(header + PolylineLayout::kVertices, polyline + cadPolylineVertex(count - carried),
                    static_cast<std::size_t>(carried * PolylineLayout::kVertexSize));
        if (centreLast) {
            if (vd.ResizeElement(vd.CurrentObject(), polyline, cadPolylineVertex(count - 1)) != 0)
                return nullptr;
            cadPut(polyline, PolylineLayout::kCount, static_cast<std::int16_t>(count - 1));
        }
        // Must precede addpat, after which CurrentObject is the new object and the old one would
        // keep outdated extents.
        engine.UpdateObjectExtents(vd.CurrentObject());
        vd.addpat("_");
        // The copied header still describes the old polyline: its length and count are set to the
        // carried vertices, and the key is cleared so that it is not used twice.
        cadPut(header, RecordHeaderLayout::kLength, cadPolylineVertex(carried));
        cadPut(header, RecordHeaderLayout::kKey, std::int32_t{0});
        cadPut(header, PolylineLayout::kCount, static_cast<std::int16_t>(carried));
        engine.AddRecord(header);
    } else {
        // Deleting the element removes its bytes from the object, so the record is copied out
        // first.
        std::vector<std::uint8_t> copy(polyline, polyline + length);
        engine.DeleteElement(vd.CurrentObject(), polyline);
        engine.UpdateObjectExtents(vd.CurrentObject());
        vd.addpat("_");
        if (vd.AppendElement(copy.data()) == nullptr)
            return nullptr;
        tPatternHeader object(vd.CurrentObject());
        // The appended record's size is added to the object length here; the other branch goes
        // through AddRecord and has no such step.
        object.SetObjectLength(object.GetObjectLength() + length);
    }
    // The pointer passed in belongs to the previous object, so the polyline is looked up again in
    // the new one.
    std::uint8_t* last = cadLastElement(vd.CurrentObject());
    if (!IsPolyline(last))
        return nullptr;
    // While a load mark is set, the new object and its polyline must carry it too; the object's
    // own mark keeps only the low byte.
    if (const std::uint16_t mark = vd.GetLoadMark()) {
        tRecordFlags(last).SetSelection(mark);
        tPatternHeader(vd.CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
    }
    return last;
}

}  // namespace

int cadAddPolyline(tDrawingDocument& engine, const std::uint8_t* d) {
    using L = LineArcDefaultsLayout;
    // The prototype is edited in place and keeps these values afterwards, so every field that
    // depends on the defaults is set anew on each call.
    std::uint8_t* p = engine.GetPrototype(kRecPolyline);
    const int lineType = cadGet<std::int16_t>(d, L::kLineType);
    const float width = lineType == kSymbolLineType ? cadGet<float>(d, L::kRepeat)
                                                    : static_cast<float>(cadGet<double>(d, L::kWidth));
    cadPut(p, RecordHeaderLayout::kKey, std::int32_t{0});
    // Clears bits 0 to 2 and everything above bit 15 left by the previous polyline, before this
    // one's spline and closed settings go in: 0x0001000F becomes 0x0008.
    cadPut(p, PolylineLayout::kFlags32, cadGet<std::uint32_t>(p, PolylineLayout::kFlags32) & kFlagsLow & ~7u);
    cadSetPolylineSplineType(p, cadGet<std::int16_t>(d, kDefaultsSpline));
    cadSetPolylineClosed(p, cadGet<std::int16_t>(d, kDefaultsClosed) != 0);
    cadPut(p, PolylineLayout::kPen, cadGet<std::int32_t>(d, L::kPen));
    p[PolylineLayout::kLineType] = static_cast<std::uint8_t>(lineType);
    cadPut(p, PolylineLayout::kStartWidth, width);
    cadPut(p, PolylineLayout::kEndWidth, width);
    cadPut(p, PolylineLayout::kStyle, cadGet<std::int16_t>(d, L::kSymbol));
    cadPut(p, PolylineLayout::kHatch, cadGet<std::int32_t>(d, kDefaultsFill));
    cadPut(p, kFillPen, static_cast<std::int16_t>(cadGet<std::int32_t>(d, kDefaultsHatchPen)));
    cadPut(p, kFillScale, cadGet<float>(d, kDefaultsHatchScale));
    const tElementIdState& ids = cadElementIds();
    // Entries 1 and 2 of the pending ids go to the start and end nodes; a node without a pending
    // id gets 0.
    cadPut(p, PolylineLayout::kStartNode, ids.count >= 2 ? ids.pending[1] : 0);
    cadPut(p, PolylineLayout::kEndNode, ids.count >= 3 ? ids.pending[2] : 0);
    cadPut(p, PolylineLayout::kCount, std::int16_t{0});
    // The stored record ends right after the fixed fields, since it has no vertices yet.
    cadPut(p, RecordHeaderLayout::kLength, PolylineLayout::kVertices);
    const int result = cadAddAndDrawElement(engine, kRecPolyline);
    cadPut(p, RecordHeaderLayout::kLength, kPolylinePrototypeLength);  // the prototype keeps its room
    return result;
}

int cadAddPolylineVertex(tDrawingDocument& engine, const tPolylineVertex& vertex) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* polyline = cadLastElement(vd.CurrentObject());
    if (!IsPolyline(polyline))
        return -1;
    polyline = RoomForVertex(engine, polyline);
    if (polyline == nullptr)
        return -1;
    // Read only after RoomForVertex, because a continued polyline already starts with one or two
    // vertices of its own.
    const int count = cadPolylineVertexCount(polyline);
    const std::int32_t length = PolylineLayout::kVertices + PolylineLayout::kVertexSize * count;
    // The record grows first, then the vertex is written, then the count goes up, so the count
    // never covers a vertex that is not there. A failed resize leaves count and vertices as they
    // were.
    if (vd.ResizeElement(vd.CurrentObject(), polyline, length + PolylineLayout::kVertexSize) != 0)
        return -1;
    vertex.Write(polyline + cadPolylineVertex(count));
    cadPut(polyline, PolylineLayout::kCount, static_cast<std::int16_t>(count + 1));
    // Extents are not updated per vertex during a load.
    if (vd.loadDepth == 0)
        engine.UpdateObjectExtents(vd.CurrentObject());
    // The first vertex has no segment to show. After a split the count is at least 1 if the old
    // polyline had vertices, so the segment across the break is drawn as well.
    if (vd.GetLoadMark() == 0 && count > 0)
        ShowSegment(engine, polyline, tPolylineVertex::Read(polyline + cadPolylineVertex(count - 1)), vertex);
    return 0;
}
