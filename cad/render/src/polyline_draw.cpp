/*
 * Draws a polyline record, fills its area or breaks it into stored lines and arcs. cadDrawPolyline
 * settles pen, line type and width, turns a spline into a run of points, then hands the run to
 * cadFillPolyline for the area and to cadEmitPolylineSegments for the outline. With explode set,
 * the outline goes into the document's current object as records instead; cadExplodePolyline
 * relies on this after removing the original. In a run, an arc's centre sits between its start and
 * end points.
 */
#include "cad/render/polyline_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr std::uint32_t kHatchBits = 0x0F000000u;
constexpr std::int32_t kSolidFillBit = 0x10000000;
constexpr double kSmallFill = 0.003;  // of the view's width
// Most polylines drawn (a shading's triangles and strips) fit without the heap.
constexpr std::size_t kRunRoom = 16;

int LayerLineType(tDrawingDocument& engine) {
    const tLayerTable& layers = engine.GetLayerTable();
    const int layer = engine.GetDrawLayer();
    return layer >= 0 && layer < layers.GetCount()
               ? layers.layers[static_cast<std::size_t>(layer)].GetLineType()
               : 1;
}

// Room for the next piece, or a new object when overflow allows it.
bool MakeRoom(tDrawingDocument& engine, std::int32_t length, bool overflow) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (!cadObjectWouldOverflow(length, vd.CurrentObject()))
        return true;
    if (!overflow)
        return false;
    vd.addpat("_");
    // The undo entry is made after the new object exists and before a piece enters it, so
    // CurrentObject() has to be asked again here.
    engine.PushUndo(vd.CurrentObject());
    return true;
}

bool Plain(const tPolylineVertex& v) {
    return v.GetKind() == kVertexPoint;
}

void AppendRecord(std::vector<std::uint8_t>& object, const std::uint8_t* record) {
    object.insert(object.end(), record, record + cadRecordLength(record));
}

// The runs as lines and arcs of line type 1, width 0, in a temporary object:
// each of ringSizes in turn takes that many vertices of run.
std::vector<std::uint8_t> HatchObjectOf(tDrawingDocument& engine, std::span<const tPolylineVertex> vertices,
                                        std::span<const int> ringSizes, std::int32_t pen, std::int32_t fill,
                                        float fillScale) {
    // Only the header is copied from the current object, none of its elements; the fields that
    // must differ are overwritten at the end.
    std::vector<std::uint8_t> object(engine.GetVirtualDrawing().CurrentObject(),
                                     engine.GetVirtualDrawing().CurrentObject() + kPatternHeaderLength);
    std::vector<std::uint8_t> line(engine.GetPrototype(kRecLine),
                                   engine.GetPrototype(kRecLine) + kLineLength);
    std::vector<std::uint8_t> arc(engine.GetPrototype(kRecArc), engine.GetPrototype(kRecArc) + kArcLength);
    cadPut(line.data(), 0, kLineLength);
    cadPut(arc.data(), 0, kArcLength);
    for (auto* r : {&line, &arc}) {
        tRecordFlags(r->data()).SetSelection(0);
    }
    cadPut(line.data(), LineLayout::kPen, pen);
    line[LineLayout::kLineType] = 1;
    cadPut(line.data(), LineLayout::kWidth, 0.0f);
    cadPut(arc.data(), ArcLayout::kPen, pen);
    arc[ArcLayout::kLineType] = 1;
    cadPut(arc.data(), ArcLayout::kWidth, 0.0f);
    cadPut(arc.data(), ArcLayout::kAspect, 1.0f);
    cadPut(arc.data(), ArcLayout::kAngle, 0.0f);
    std::size_t first = 0;
    for (const int size : ringSizes) {
        // Sizes are clamped so that a ring stays inside the span: with 8 vertices, sizes 5 and 5
        // take 5 and 3, and a negative size takes none.
        const std::span<const tPolylineVertex> run = vertices.subspan(
            first,
            std::min<std::size_t>(static_cast<std::size_t>(std::max(size, 0)), vertices.size() - first));
        first += run.size();
        // Nothing joins the last vertex to the first, so a ring is closed only when its vertices
        // return to the starting point.
        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const tPolylineVertex &a = run[i], &b = run[i + 1];
            // For a run P, C, Q with C a centre, i = 0 adds nothing because C is not plain, and i
            // = 1 adds the arc from P about C to Q. A centre at either end of the run has no full
            // arc and is passed over.
            if (Plain(a) && Plain(b)) {
                const double xy[4] = {a.x, a.y, b.x, b.y};
                for (int k = 0; k < 4; ++k)
                    cadPut(line.data(), LineLayout::kX1 + 8 * k, xy[k]);
                AppendRecord(object, line.data());
            } else if (i > 0 && a.IsArcCentre()) {
                const tPolylineVertex& s = run[i - 1];
                const double xy[6] = {s.x, s.y, a.x, a.y, b.x, b.y};
                for (int k = 0; k < 6; ++k)
                    cadPut(arc.data(), ArcLayout::kStartX + 8 * k, xy[k]);
                cadPut(arc.data(), ArcLayout::kCw, static_cast<std::int16_t>(a.GetKind() == kVertexCwCentre));
                AppendRecord(object, arc.data());
            }
        }
    }
    tPatternHeader h(object.data());
    // The copied header still has the length and extents of the current object, so both are set
    // again once the elements are in.
    h.SetObjectLength(static_cast<std::int32_t>(object.size()));
    h.SetLayer(static_cast<std::int16_t>(engine.GetLayerTable().GetCurrentLayer()));
    h.SetHatch(fill);
    cadPut(object.data(), PatternLayout::kScaleX, fillScale == 0 ? 1.0f : fillScale);
    cadPut(object.data(), PatternLayout::kScaleY, fillScale == 0 ? 1.0f : fillScale);
    h.Set(PatternLayout::kHookX, 0.0);
    h.Set(PatternLayout::kHookY, 0.0);
    engine.UpdateObjectExtents(object.data());
    return object;
}

}  // namespace

// Gives null when the document has no painter or one that is not a tRenderer; cadExplodePolyline
// passes that on, since storing needs no renderer.
tRenderer* cadRendererOf(tDrawingDocument& engine) {
    return dynamic_cast<tRenderer*>(engine.GetPainter());
}

// Walks the run once and either stores or draws each piece. False comes back only when storing
// finds the object full with overflow off; the pieces stored before that remain.
bool cadEmitPolylineSegments(tDrawingDocument& engine, tRenderer* renderer, const tPolylineStyle& style,
                             std::span<const tPolylineVertex> run, bool store, bool overflow) {
    if (!store && renderer == nullptr)
        return true;
    int lineType = style.lineType;
    // Stored pieces keep 255, so they go on taking the line type of their layer; only drawing
    // needs the actual type.
    if (!store && lineType == 255)
        lineType = LayerLineType(engine);
    // The renderer is offered the whole run first, and only a refusal leads to drawing piece by
    // piece. Symbol lines skip the offer.
    if (!store && lineType != kSymbolLineType && renderer->DisplayThinLines(run, lineType, style.pen, style.width))
        return true;
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const tPolylineVertex &a = run[i], &b = run[i + 1];
        if (Plain(a) && Plain(b)) {
            if (store) {
                if (!MakeRoom(engine, kLineLength, overflow))
                    return false;
                cadAddLine(engine, a.x, a.y, b.x, b.y, style.pen, lineType, style.width, style.symbol);
            } else if (lineType == kSymbolLineType) {
                DrawSymbolLine(*renderer, a.x, a.y, b.x, b.y, lineType, style.pen,
                               static_cast<float>(style.width), style.symbol);
            } else {
                renderer->DisplayLine(a.x, a.y, b.x, b.y, lineType, style.pen, style.width);
            }
        } else if (i > 0 && a.IsArcCentre()) {
            const tPolylineVertex& s = run[i - 1];
            const int cw = a.GetKind() == kVertexCwCentre ? 1 : 0;
            if (store) {
                if (!MakeRoom(engine, kArcLength, overflow))
                    return false;
                cadAddArc(engine, s.x, s.y, a.x, a.y, b.x, b.y, cw, lineType, style.pen, style.width,
                          style.symbol, 1.0, 0.0);
            } else {
                renderer->DrawStyledArc(s.x, s.y, a.x, a.y, b.x, b.y, static_cast<std::int16_t>(cw),
                                        static_cast<std::int16_t>(lineType), style.pen, style.width, 1.0, 0.0,
                                        static_cast<std::int16_t>(style.symbol));
            }
        }
    }
    return true;
}

// Fills in one of two ways: a plain colour within straight edges goes to the renderer as screen
// points, while a pattern or an outline with arcs becomes a temporary object for cadHatchObject.
void cadFillPolyline(tDrawingDocument& engine, tRenderer* renderer, std::span<const tPolylineVertex> run,
                     std::int32_t pen, std::int32_t fill, float fillScale) {
    if (renderer == nullptr || run.empty())
        return;
    // All four bits must be set: 0x0F000002 is a pattern, 0x01000002 is not.
    const bool pattern = (static_cast<std::uint32_t>(fill) & kHatchBits) == kHatchBits;
    const bool arcs =
        std::any_of(run.begin(), run.end(), [](const tPolylineVertex& v) { return v.IsArcCentre(); });
    if (!pattern && !arcs) {
        double minX = run[0].x, maxX = run[0].x, minY = run[0].y, maxY = run[0].y;
        for (const tPolylineVertex& v : run) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
        const double small = kSmallFill * engine.GetViewPort().GetViewWidth();
        // In a view 1000 wide the limit is 3, so a fill of 2 by 2 is left out and one of 2 by 4 is
        // drawn. With OutputKind other than 0, small fills are drawn too.
        if (maxX - minX <= small && maxY - minY <= small && OutputKind == 0)
            return;
        POINT room[kRunRoom];
        std::vector<POINT> spill(run.size() > kRunRoom ? run.size() : 0);
        POINT* points = spill.empty() ? room : spill.data();
        for (std::size_t i = 0; i < run.size(); ++i) {
            int sx = 0, sy = 0;
            engine.GetViewPort().WorldToScreen(run[i].x, run[i].y, sx, sy);
            points[i] = POINT{sx, sy};
        }
        // The count is passed as 16 bits, so a run of 40000 points is filled over its first 32767.
        const auto count = static_cast<std::int16_t>(std::min<std::size_t>(run.size(), 32767));
        renderer->DrawHatchFill(count, points, (fill & 0xFFFFFF) | kSolidFillBit);
        return;
    }
    const int whole[1] = {static_cast<int>(run.size())};
    std::vector<std::uint8_t> object = HatchObjectOf(engine, run, whole, pen, fill, fillScale);
    cadHatchObject(engine, object.data(), renderer);
}

// Puts all rings into one object, so cadHatchObject gets every outline at once. Unlike
// cadFillPolyline, it has no size limit and no direct path for solid colours.
void cadFillRings(tDrawingDocument& engine, tRenderer* renderer, std::span<const tPolylineVertex> vertices,
                  std::span<const int> ringSizes, std::int32_t pen, std::int32_t fill, float fillScale) {
    if (renderer == nullptr || vertices.empty() || fill == 0)
        return;
    std::vector<std::uint8_t> object = HatchObjectOf(engine, vertices, ringSizes, pen, fill, fillScale);
    cadHatchObject(engine, object.data(), renderer);
}

// A null renderer draws nothing but still allows exploding. A pen or line type of 0 is taken from
// the insert being drawn, and failing that from the layer.
void cadDrawPolyline(tDrawingDocument& engine, tRenderer* renderer, std::uint8_t* polyline, bool explode) {
    int spline = cadPolylineSplineType(polyline);
    if (spline != kSplineNone && cadPolylineVertexCount(polyline) < 4) {
        // This changes the caller's record, not only this drawing of it: with three vertices or
        // fewer it stays an ordinary polyline afterwards.
        cadSetPolylineSplineType(polyline, kSplineNone);
        spline = kSplineNone;
    }
    tPolylineVertex room[kRunRoom];
    std::vector<tPolylineVertex> spill;
    const std::span<const tPolylineVertex> run =
        cadPolylineRun(polyline, cadEffectiveVertexCount(), room, spill);

    tPolylineStyle style;
    style.pen = cadGet<std::int32_t>(polyline, PolylineLayout::kPen);
    if (style.pen == 0)
        style.pen = renderer != nullptr ? renderer->InsertPen() : 0;
    if (style.pen == 0)
        style.pen = kByLayerPen;
    // Pen -1 turns into 0 only after the two lookups; done earlier, the zero would be replaced by
    // the insert's or the layer's pen. At the end of this function a pen of 0 means no outline.
    if (style.pen == -1)
        style.pen = 0;
    style.lineType = polyline[PolylineLayout::kLineType];
    if (style.lineType == 0)
        style.lineType = renderer != nullptr ? renderer->InsertLineType() : 0;
    if (style.lineType == 0)
        style.lineType = 255;
    // Drawing resolves 255 now, while exploding keeps it for cadEmitPolylineSegments to store as
    // it is.
    if (style.lineType == 255 && !explode)
        style.lineType = LayerLineType(engine);
    style.symbol = cadGet<std::int16_t>(polyline, PolylineLayout::kStyle);
    const double width = cadGet<float>(polyline, PolylineLayout::kStartWidth);
    const std::int32_t fill = cadGet<std::int32_t>(polyline, PolylineLayout::kHatch);
    const float fillScale = cadPolylineFillScale(polyline);
    const bool rubberBand = gDrawMode == kModeXor;

    if (spline != kSplineNone) {
        std::vector<tPolylineVertex> smooth;
        if (!cadFlattenSpline(spline, std::vector<tPolylineVertex>(run.begin(), run.end()), smooth))
            return;
        if (fill != 0 && !rubberBand)
            cadFillPolyline(engine, renderer, smooth, style.pen, fill, fillScale);
        style.width = width;
        cadEmitPolylineSegments(engine, renderer, style, smooth, explode, true);
        return;
    }
    style.width = std::fabs(width) > 1e-12 ? width : 0.0;
    const tHatchTable* table = cadHatchTable();
    if (table != nullptr && table->count > 0 && fill != 0)
        cadFillPolyline(engine, renderer, run, style.pen, fill, fillScale);
    if (style.pen != 0 && !rubberBand)
        cadEmitPolylineSegments(engine, renderer, style, run, explode, true);
}

void cadExplodePolyline(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* polyline,
                        bool newUndoStep) {
    const std::int32_t length = cadRecordLength(polyline);
    if (length < PolylineLayout::kVertices)
        return;
    // Deleting the element takes its bytes out of the object, so polyline cannot be relied on
    // afterwards and the pieces are made from this copy.
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(length) + 2, 0);
    std::memcpy(copy.data(), polyline, static_cast<std::size_t>(length));
    if (newUndoStep)
        cadBeginCommand(engine);
    // Recorded before the deletion, so that undo finds the object with the polyline still in it.
    engine.PushUndo(object);
    const int layer = tPatternHeader(object).GetLayer();
    engine.DeleteElement(object, polyline);
    engine.SetDrawLayer(layer);
    // The pieces lie on the polyline's layer: the current object takes it, in
    // a new object when it already holds elements of another layer.
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (tPatternHeader(vd.CurrentObject()).GetLayer() != layer) {
        if (tPatternHeader(vd.CurrentObject()).HasElements())
            vd.addpat("_");
        tPatternHeader(vd.CurrentObject()).SetLayer(static_cast<std::int16_t>(layer));
    }
    // The object the pieces go into, as it was before them.
    if (!newUndoStep)
        engine.PushUndo(vd.CurrentObject());
    cadDrawPolyline(engine, cadRendererOf(engine), copy.data(), true);
}
