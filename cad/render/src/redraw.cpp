// The object and element drawers and the redraw walks and loop.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/debug_switches.h"
#include "cad/base/drag_state.h"
#include "cad/base/message_pump.h"
#include "cad/base/system_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/layer_highlight.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"

#include "cad/render/cad_image.h"
#include "cad/render/image_records.h"
#include "cad/render/symbol_lines.h"
#include "cad/render/tdc.h"
#include "cad/render/text_box.h"
#include "cad/render/text_frame.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/object_index.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

tRedrawStats cadRedrawStats;

namespace {

struct ViewOffsets {
    static constexpr std::int32_t kBoxes = 10, kAnnotation = 14, kSmallFactor = 36, kDataItems = 70,
                                  kMarkerStyle = 84;
};

// Restores the draw mode found on entry, on every path.
class ModeKeeper {
public:
    ModeKeeper() : m_mode(gDrawMode) {}
    ~ModeKeeper() { gDrawMode = m_mode; }
    int Mode() const { return m_mode; }

private:
    std::int32_t m_mode;
};

// A text without a face, or in a stroke font (a face beginning with '+') whose
// file cannot be read, draws in "Arial".
void UseTrueTypeFace(char* face) {
    if (face[0] == '\0' || face[0] == '+') {
        std::memset(face, 0, 32);
        std::strcpy(face, "Arial");
    }
}

// The tile cache of an object's picture, when its first element is a tiled one.
void FlushTiles(std::uint8_t* object) {
    std::uint8_t* first = nullptr;
    cadForEachElement(object, [&](std::uint8_t* e) {
        first = e;
        return false;
    });
    if (first != nullptr && tRecordHeader(first).GetType() == kRecNewBitmap)
        if (auto* tiled = dynamic_cast<BitMapTile*>(cadImageOf(first)))
            tiled->FlushCache();
}

// The drags that move, turn or scale the selection show a selected picture as its frame.
bool FrameWhileDragging(int mode) {
    return mode == kDragMoveSelection || mode == kDragRotate || mode == kDragScale || mode == kDragHandle;
}

// The debug pen of virtual drawing n: one of pens 1 to 15.
std::int16_t DebugPen(int n) {
    return static_cast<std::int16_t>(n % 15 != 0 ? n % 15 : 15);
}

}  // namespace

tRenderer::tRenderer(tDrawingDocument& document) : m_engine(document) {}

std::int16_t tRenderer::ViewShort(std::int32_t offset) const {
    return cadGet<std::int16_t>(m_engine.GetDrawingState().GetViewDefaults(), offset);
}

double tRenderer::ViewDouble(std::int32_t offset) const {
    return cadGet<double>(m_engine.GetDrawingState().GetViewDefaults(), offset);
}

COLORREF tRenderer::Background() const {
    return static_cast<COLORREF>(
        cadGet<std::int32_t>(m_engine.GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground) &
        0xFFFFFF);
}

void tRenderer::DrawObject(std::uint8_t* object, bool erase) {
    if (m_dc == nullptr)
        return;
    if (erase)
        cadSetEraseMode();
    DrawObject(object);
    if (erase)
        cadSetNormalMode();
}

void tRenderer::DrawElement(std::uint8_t* element, bool erase) {
    if (m_dc == nullptr)
        return;
    if (erase)
        cadSetEraseMode();
    DrawElement(element);
    if (erase)
        cadSetNormalMode();
}

void tRenderer::DrawObject(std::uint8_t* object) {
    if (m_dc == nullptr)
        return;
    tPatternHeader h(object);
    ++cadRedrawStats.pchk;
    m_engine.CheckPatternLayer(object);
    if (!h.Flags().IsVisible()) {
        FlushTiles(object);  // a tiled picture out of sight keeps no tiles
        return;
    }
    ++cadRedrawStats.pplt;
    const bool clipped = h.Flags().IsClipped();
    if (clipped)
        ++cadRedrawStats.pclp;
    tViewPort& vp = ViewPort();
    vp.SetObjectFlag(clipped ? 1 : 0);
    const int layer = h.GetLayer();
    // Objects off the current layer in the table's highlighting, on the screen only.
    const tLayerTable& layers = m_engine.GetLayerTable();
    const bool highlighted = layers.GetHighlightMode() != kHighlightOff && gDrawOverride == 0 &&
                             layer != layers.GetCurrentLayer() && OutputKind == 0 &&
                             cadSetLayerOverridePen(layers, layer, layers.GetHighlightMode());
    const int savedLayer = m_engine.GetDrawLayer();
    m_engine.SetDrawLayer(layer);
    // Level of detail: a small object shows only up to its first drawable element.
    const double limit = ViewDouble(ViewOffsets::kSmallFactor) * vp.GetViewWidth();
    const bool small = OutputKind == 0 &&
                       h.Get(PatternLayout::kMaxX) - h.Get(PatternLayout::kMinX) <= limit &&
                       h.Get(PatternLayout::kMaxY) - h.Get(PatternLayout::kMinY) <= limit;
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = tRecordHeader(e).GetType();
        // With bitmaps drawn first, each pass draws its own kind only.
        if (!m_bitmapsFirst || (type == kRecNewBitmap) == m_bitmapPass) {
            if (NotifyPrimPaint && PrimPaintNotice)
                PrimPaintNotice(e, layer);
            if (!NotifyPrimPaint || PaintPrim)
                DrawElement(e);
        }
        return !(small && type != kRecDataItem && type != kRecExtrusion);
    });
    m_engine.SetDrawLayer(savedLayer);
    if (highlighted)
        cadSetNormalMode();
    vp.SetObjectFlag(1);
    FlushTiles(object);
}

std::int32_t tRenderer::ElementPen(std::int32_t pen) const {
    if (pen == 0)
        pen = m_insertPen != 0 ? m_insertPen : kByLayerPen;
    return pen;
}

int tRenderer::ElementLineType(int lineType) const {
    if (lineType == 0)
        lineType = m_insertLineType != 0 ? m_insertLineType : 255;
    if (lineType == 255) {
        const int layer = m_engine.GetDrawLayer();
        const tLayerTable& layers = m_engine.GetLayerTable();
        lineType =
            layer >= 0 && layer < layers.GetCount() ? layers.layers[static_cast<std::size_t>(layer)].GetLineType() : 1;
    }
    return lineType;
}

bool tRenderer::BeginElement(std::uint8_t* e) {
    // A window that may not redraw shows nothing; a print still gets everything.
    if (m_dc == nullptr || (!CanRedraw && OutputKind == 0))
        return false;
    if (tRecordFlags(e).GetSelection() == 1)
        cadSetHighlightMode();
    return true;
}

void tRenderer::DrawLineElement(std::uint8_t* line) {
    ModeKeeper keep;
    if (BeginElement(line))
        PaintLine(line);
}

void tRenderer::PaintLine(const std::uint8_t* e) {
    PaintLineBetween(cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                     cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2),
                     ElementPen(cadGet<std::int32_t>(e, LineLayout::kPen)), ElementLineType(e[LineLayout::kLineType]),
                     cadGet<float>(e, LineLayout::kWidth), cadGet<std::int16_t>(e, LineLayout::kStyle));
}

void tRenderer::PaintLineBetween(double x1, double y1, double x2, double y2, std::int32_t pen, int lineType,
                                 double width, std::int16_t style) {
    if (lineType == kSymbolLineType)
        DrawSymbolLine(*this, x1, y1, x2, y2, lineType, pen, static_cast<float>(width), style);
    else if (x1 == x2 && y1 == y2)
        DrawPointMarker(x1, y1, pen, ViewShort(ViewOffsets::kMarkerStyle));
    else
        DisplayLine(x1, y1, x2, y2, lineType, pen, width);
}

void tRenderer::DrawLineChain(std::uint8_t* line, std::span<const tPolylineVertex> points) {
    DrawLineRun(line, points, 1);
}

void tRenderer::DrawLineSegments(std::uint8_t* line, std::span<const tPolylineVertex> ends) {
    DrawLineRun(line, ends, 2);
}

void tRenderer::DrawLineRun(std::uint8_t* line, std::span<const tPolylineVertex> points, std::size_t step) {
    ModeKeeper keep;
    if (!BeginElement(line))
        return;
    const std::int32_t pen = ElementPen(cadGet<std::int32_t>(line, LineLayout::kPen));
    const int lineType = ElementLineType(line[LineLayout::kLineType]);
    const double width = cadGet<float>(line, LineLayout::kWidth);
    const std::int16_t style = cadGet<std::int16_t>(line, LineLayout::kStyle);
    const auto paint = [&](std::size_t i) {
        PaintLineBetween(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, pen, lineType, width, style);
    };
    // Runs of lines with length go as thin lines go; a line of none shows
    // as its marker. A chain's run takes the far end of its last line.
    std::size_t first = 0;
    const auto paintRun = [&](std::size_t last) {
        if (last <= first)
            return;
        const std::span<const tPolylineVertex> run =
            points.subspan(first, last - first + (step == 1 ? 1 : 0));
        if (lineType == kSymbolLineType || !(step == 1 ? DisplayThinLines(run, lineType, pen, width)
                                                       : DisplayThinSegments(run, lineType, pen, width)))
            for (std::size_t i = first; i < last; i += step)
                paint(i);
    };
    std::size_t i = 0;
    for (; i + 1 < points.size(); i += step) {
        if (points[i].x == points[i + 1].x && points[i].y == points[i + 1].y) {
            paintRun(i);
            paint(i);
            first = i + step;
        }
    }
    paintRun(i);
}

int tRenderer::DrawElement(std::uint8_t* e) {
    ModeKeeper keep;
    if (!BeginElement(e))
        return keep.Mode();
    const int annotation = ViewShort(ViewOffsets::kAnnotation);
    switch (tRecordHeader(e).GetType()) {
        case kRecLine:
            PaintLine(e);
            break;
        case kRecArc:
            DrawArcElement(e, ElementPen(cadGet<std::int32_t>(e, ArcLayout::kPen)),
                           ElementLineType(e[ArcLayout::kLineType]));
            break;
        case kRecPolyline:
            if (cadRecordLength(e) < PolylineLayout::kVertices)
                break;
            // A fill of -1 is a solid fill in the colour of the pen of the insert
            // being drawn; a copy takes it, so drawing changes no stored record.
            if (cadGet<std::int32_t>(e, PolylineLayout::kHatch) == -1) {
                std::vector<std::uint8_t> filled(e, e + cadRecordLength(e));
                cadPut(filled.data(), PolylineLayout::kHatch,
                       static_cast<std::int32_t>(
                           cadGetPenRGB(m_engine.GetLayerTable(), m_insertPen, m_engine.GetDrawLayer()) &
                           0xFFFFFF) |
                           kDirectColour);
                cadDrawPolyline(m_engine, this, filled.data(), false);
                break;
            }
            cadDrawPolyline(m_engine, this, e, false);
            break;
        case kRecText:
            if (annotation != 0 && annotation != 3 && !DrawStrokeText(e)) {
                // A stroke font that cannot be read falls back to TrueType; the record keeps its face.
                char* face = reinterpret_cast<char*>(e + TextLayout::kFont);
                char saved[32];
                std::memcpy(saved, face, sizeof saved);
                if (face[0] == '+')
                    UseTrueTypeFace(face);
                cadDrawTextRecord(*this, e);
                if (saved[0] == '+')
                    std::memcpy(face, saved, sizeof saved);
            }
            break;
        case kRecDataItem:
            if (annotation != 0 && annotation != 3)
                DrawDataItem(e);
            break;
        case kRecBlockInsert:
            DrawBlockInsert(e);
            break;
        case kRecArrow:
            if (annotation != 0 && cadRecordLength(e) >= kArrowLength) {
                // Bit 0 no head width (a dot), bit 1 no head length (a tick).
                const auto flags = cadGet<std::int16_t>(e, ArrowLayout::kHeadStyle);
                DrawArrow(cadGet<double>(e, ArrowLayout::kX1), cadGet<double>(e, ArrowLayout::kY1),
                          cadGet<double>(e, ArrowLayout::kX2), cadGet<double>(e, ArrowLayout::kY2),
                          ElementPen(cadGet<std::int32_t>(e, ArrowLayout::kPen)),
                          (flags & 2) != 0 ? 0.0 : cadGet<float>(e, ArrowLayout::kHeadLength),
                          (flags & 1) != 0 ? 0.0 : cadGet<float>(e, ArrowLayout::kHeadWidth));
            }
            break;
        case kRecLinearDim:
            if (annotation != 0 && annotation != 2 && cadRecordLength(e) > LinearDimLayout::kText)
                DrawLinearDimension(e);
            break;
        case kRecAngularDim:
            if (annotation != 0 && annotation != 2 && cadRecordLength(e) > AngularDimLayout::kText)
                DrawAngularDimension(e);
            break;
        case kRecRadialDim:
            if (annotation != 0 && annotation != 2 && cadRecordLength(e) > RadialDimLayout::kText)
                DrawRadialDimension(e);
            break;
        case kRecNewBitmap:
            if (cadRecordLength(e) < kNewBitmapBaseLength)
                break;
            if (tRecordFlags(e).GetSelection() != 0 && FrameWhileDragging(cadDragState().GetMode()))
                DrawBitmapFrame(e);
            else
                DrawBitmap(e);
            break;
        default:
            break;  // the other element kinds have renderers of their own
    }
    return keep.Mode();
}

void tRenderer::DrawDataItem(const std::uint8_t* e) {
    const auto flags = cadGet<std::uint16_t>(e, DataItemLayout::kItemFlags);
    const int kind = flags & 31, display = ViewShort(ViewOffsets::kDataItems);
    const bool shown = display == 1 || (display == 0 && (flags & 32) != 0);
    if ((kind != 0 && kind != 2) || (kind == 2 && m_engine.DrawingBlockMembers()) || !shown)
        return;
    // Drawn as a text of the text prototype at the item's position.
    const std::uint8_t* prototype = m_engine.GetDrawingState().GetTextPrototype();
    const char* text = reinterpret_cast<const char*>(e + DataItemLayout::kText);
    const auto length = static_cast<std::int32_t>(strnlen(text, DataItemLayout::kMaxText));
    std::vector<std::uint8_t> record(prototype, prototype + TextLayout::kText);
    record.resize(static_cast<std::size_t>(cadTextRecordLength(kRecText, length)), 0);
    std::memcpy(record.data() + TextLayout::kText, text, static_cast<std::size_t>(length));
    cadPut(record.data(), 0, static_cast<std::int32_t>(record.size()));
    cadPut(record.data(), TextLayout::kX, cadGet<double>(e, DataItemLayout::kX));
    cadPut(record.data(), TextLayout::kY, cadGet<double>(e, DataItemLayout::kY));
    if (DrawStrokeText(record.data()))
        return;
    UseTrueTypeFace(reinterpret_cast<char*>(record.data() + TextLayout::kFont));
    tTextBox box;
    DrawText(record.data(), true, box);
}

void tRenderer::RedrawObjectCallback(tRenderer& r, tRedrawContext& context) {
    context.status = 1;
    // A key pressed during a long redraw reaches the window between objects (never inside a block).
    cadPumpInput();
    DrawWalkedObject(r, context);
}

void tRenderer::DrawWalkedObject(tRenderer& r, tRedrawContext& context) {
    context.status = 1;
    tPatternHeader h(context.object);
    if (cadRedrawStats.showBoxes == 0 && r.ViewShort(ViewOffsets::kBoxes) != 0 && h.GetMark() == 0 &&
        OutputKind == 0 && r.m_engine.GetLayerTable().IsVisible(h.GetLayer())) {
        const CadRect box{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                          h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
        r.DisplayRect(box, 1, 7);
        return;
    }
    if (h.GetHatch() == 0) {
        r.DrawObject(context.object);
        return;
    }
    // A hatch object shows only its hatching: all, only marked ones, or none; always when plotting.
    const int display = r.ViewShort(ViewSettingsLayout::kHatchDisplay);
    if ((display == 1 || OutputKind != 0 || (display == 2 && h.GetMark() != 0)) &&
        cadHatchObject(r.m_engine, context.object, &r) == -1)
        context.status = -1;  // the user stopped hatching: the redraw ends too
}

bool tRenderer::WalkPass(tWalkCallback callback, tRedrawContext& context, int layer) {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    tViewPort& vp = ViewPort();
    if (vd.StartWalk() != 0)
        return false;
    // The redraw's own callback draws only objects whose boxes meet the view, so
    // an object index may pick them; boxes mode and hatching into lines touch every object.
    const bool indexed = UseObjectIndex && callback == RedrawObjectCallback && !cadHatchToLines &&
                         !(cadRedrawStats.showBoxes == 0 && ViewShort(ViewOffsets::kBoxes) != 0);
    std::vector<std::int32_t> offsets;
    const tObjectIndex* picked = nullptr;  // the index the offsets came from
    // The objects of drawing n that may be drawn, when its index can tell.
    auto pickObjects = [&](int n) {
        const tObjectIndex* index = indexed ? vd.ValidIndex(n) : nullptr;
        if (index == nullptr || index->Purgeable())
            return false;
        if (index == picked)
            return true;  // asked before the drawing was loaded
        picked = index;
        double view[4];
        vp.WorldClip().CopyTo(view);
        offsets.clear();
        index->Query(view, offsets);
        return true;
    };
    int visits = 0;
    int n = vd.GetCurrentDrawing();
    bool stop = false;
    tPatternWalk walk;
    walk.document = &m_engine;
    walk.drawing = &vd;
    for (;;) {
        if (stop) {
            vp.UpdateFromClient();
            return true;
        }
        if (n >= vd.GetDrawingCount())
            n = 0;
        OutlineVirtualDrawing(n);
        if (visits > 0 && vd.GetEntry(n).visited)
            break;
        vp.UpdateFromClient();
        OutlineFileblock(vd.GetEntry(n));
        vp.IntersectWorldClip(CadRect::From(vd.GetEntry(n).clip));
        picked = nullptr;
        // A stored drawing with nothing in view is not even loaded.
        const bool skip = n != vd.GetCurrentDrawing() && pickObjects(n) && offsets.empty();
        const int loaded = skip ? 0 : vd.throw_and_load(n, visits, walk);
        if (loaded < 0)
            return false;
        if (loaded > 0) {
            bool chosen = !vd.IsNearlyFull() && pickObjects(vd.GetCurrentDrawing());
            if (!chosen) {
                vd.Purge();
                vd.CheckTopPattern();
            }
            std::size_t next = 0;
            std::uint8_t* p = nullptr;
            if (!chosen)
                p = vd.FirstObject();
            else if (!offsets.empty())
                p = vd.DrawingStart() + offsets[0];
            while (p != nullptr && p >= vd.FirstObject() && p < vd.TopOfObjects()) {
                context.object = p;
                context.status = 1;
                if (layer < 0 || tPatternHeader(p).GetLayer() == layer)
                    callback(*this, context);
                if (context.status == -1 || m_engine.Prompts().CheckUserBreak()) {
                    stop = true;
                    break;
                }
                const int resync = vd.ResyncWalk(n, p);
                // Once the drawing changes under the walk, every further object is read.
                if (chosen && (resync != 0 || vd.IsChanged()))
                    chosen = false;
                if (context.status == 1 && resync != 1) {
                    if (chosen) {
                        p = ++next < offsets.size() ? vd.DrawingStart() + offsets[next] : nullptr;
                        continue;
                    }
                    const std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
                    if (length == 0)
                        break;
                    p += length;
                }
            }
            if (!chosen)
                vd.Purge();
        }
        if (m_fileblockClipped) {
            m_dc->GetDC()->SelectClipRgn(nullptr);
            m_fileblockClipped = false;
        }
        ++visits;
        ++n;
    }
    vd.DropEmptyDrawings();
    vp.UpdateFromClient();
    if (context.changeableFirst)
        vd.SelectChangeableDrawing();
    vd.CheckTopElement();
    context.object = vd.CurrentObject();
    context.status = 1;
    callback(*this, context);
    vd.PurgePattern(vd.CurrentObject());
    return true;
}

void tRenderer::RedrawWalk(tWalkCallback callback, tRedrawContext& context) {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    if (!vd.HasWorkingBlock())
        return;
    if (vd.IsChanged())
        vd.SetTouched(true);
    WalkPass(callback, context, -1);
}

void tRenderer::RedrawWalkByLayer(tWalkCallback callback, tRedrawContext& context) {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    if (!vd.HasWorkingBlock())
        return;
    if (vd.IsChanged())
        vd.SetTouched(true);
    // A drawing that cannot be loaded ends every pass, not only its own.
    for (int layer = 0; layer < m_engine.GetLayerTable().GetCount(); ++layer)
        if (!WalkPass(callback, context, layer))
            break;
    ViewPort().UpdateFromClient();
}

void tRenderer::OutlineVirtualDrawing(int n) {
    // The redraw's clip display: each drawing's box in a pen of its own, unless a pen override is on.
    if (cadDebugSwitches().showVirtualDrawings != 0 && gDrawOverride == 0 && OutlineInDebugPen(n))
        cadSetNormalMode();
}

void tRenderer::OutlineWalkedDrawing(int n) {
    // Any other walk keeps the drawing's pen on, so what it draws shows which drawing it came from.
    cadSetNormalMode();
    OutlineInDebugPen(n);
    cadSetOverridePen(DebugPen(n), 1, 0);
}

void tRenderer::EndWalkOutlines() {
    cadSetNormalMode();
}

bool tRenderer::OutlineInDebugPen(int n) {
    const tDrawingSummary& s = m_engine.GetVirtualDrawing().GetEntry(n).summary;
    if (!(s.MinX() <= s.MaxX()) || !(s.MinY() <= s.MaxY()))
        return false;
    const std::int16_t pen = DebugPen(n);
    cadSetOverridePen(pen, 4, 0);
    DisplayRect(CadRect{s.MinX(), s.MinY(), s.MaxX(), s.MaxY()}, 4, pen);
    return true;
}

void tRenderer::OutlineFileblock(const tDrawingEntry& entry) {
    // A fileblock's drawing is outlined and its output clipped to its extents.
    if (entry.seedId <= 0 || !(entry.clip[0] > -9.9e100) || !(entry.clip[2] < 9.9e100))
        return;
    const CadRect extents = CadRect::From(entry.clip);
    DisplayRect(extents, 4, 8);
    const RECT r = ViewPort().RectToScreen(extents);
    m_dc->GetDC()->IntersectClipRect(std::min(r.left, r.right), std::min(r.top, r.bottom),
                                     std::max(r.left, r.right) + 1, std::max(r.top, r.bottom) + 1);
    m_fileblockClipped = true;
}

int tRenderer::RedrawAll() {
    if (m_dc == nullptr || !m_engine.GetVirtualDrawing().HasWorkingBlock() || !CanRedraw)
        return 0;
    m_redrawing = true;
    tRedrawContext context;
    ViewPort().CopyViewRect(context.view);
    cadSetNormalMode();
    cadRedrawStats.pchk = cadRedrawStats.pplt = cadRedrawStats.pclp = 0;
    const auto start = std::chrono::steady_clock::now();
    if (m_bitmapsFirst) {
        m_bitmapPass = true;
        RedrawWalk(RedrawObjectCallback, context);
        m_bitmapPass = false;
        context.status = 1;
    }
    if (cadSystemSettings().RedrawByLayer != 0 && m_engine.GetLayerTable().GetCount() > 1)
        RedrawWalkByLayer(RedrawObjectCallback, context);
    else
        RedrawWalk(RedrawObjectCallback, context);
    const int status = context.status;
    if (OutputKind == 0 && ViewShort(kViewConstruction) != 0) {
        DrawConstructionGeometry();
        cadSetNormalMode();
    }
    if (OutputKind == 0 && GridSwitchedOn(*this)) {
        DrawGrid(*this);
        cadSetNormalMode();
    }
    if (OutputKind == 0 && m_showPaperBorder)
        DisplayPaperBorder();
    cadSetNormalMode();
    if (cadRedrawStats.enabled) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        cadCaptionPrintf("Redraw loop time is %ld pchk=%d,pplt=%d,pclp=%d",
                         static_cast<long>(elapsed.count()), cadRedrawStats.pchk, cadRedrawStats.pplt,
                         cadRedrawStats.pclp);
    }
    // Pictures that have left the view give their memory back.
    if (status != -1 && cadImageObjectCount() > 0)
        cadUnloadBitmaps(m_engine, &ViewPort().WorldClip());
    m_redrawing = false;
    return status;
}

void tRenderer::DisplayPaperBorder() {
    // The paper outline is dashed in the style "Dashed2", or the plain dashes where that is not defined.
    const int dashed2 = cadLineTypes().Find("Dashed2");
    DisplayRect(*ViewPort().GetPaperRect(), dashed2 != 0 ? dashed2 : 2, cadStandardColours.paperBorder);
}
