// SHOWOBJS and SHOWNODE.

#include "cad/file/object_display.h"

#include <cstdio>
#include <string>

#include "cad/base/parent_name_match.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/object_marks.h"
#include "cad/input/point_sets.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_reader.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace {

// The second shade pen until it is derived from the background colour.
constexpr std::int32_t kSecondShadePen = 11;

// Reads a point stored as two doubles in a row, x at the offset and y eight bytes on.
tNodeMarker Node(const std::uint8_t* e, std::int32_t offset, std::int32_t pen, int shape) {
    return {cadGet<double>(e, offset), cadGet<double>(e, offset + 8), pen, shape};
}

// Keeps the low 16 bits of the pen field, so 0x00020005 gives pen 5.
std::int32_t LowPen(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<std::int32_t>(e, offset) & 0xFFFF;
}

// A layer number outside the table gives an empty name instead of an invalid access.
std::string LayerName(tCadEngine& engine, int layer) {
    const tLayerTable& layers = engine.GetLayerTable();
    return layer >= 0 && layer < layers.GetCount() ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                                                   : "";
}

bool Shown(const std::uint8_t* object) {
    return tRecordFlags(const_cast<std::uint8_t*>(object)).IsVisible();
}

// The view emptied to its background, as the window clears itself.
void ClearView(tCadView& view) {
    // The window may not have been created yet, in which case there is nothing to clear.
    CWnd& window = view.HostWindow();
    if (window.m_hWnd == nullptr)
        return;
    CClientDC dc(&window);
    window.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
}

// Passed to ShowOne through the walk's data pointer. It lives on the stack of cadShowObjects, so
// it is valid only while that walk runs.
struct tShowWalk {
    tCadEngine* engine;
    std::string layers, names;
    bool stopped = false;
};

// Called for each object of the walk. An object that passes the name and layer filters is drawn
// alone in the view, zoomed to its extents, and the walk then waits at the prompt before it goes
// on to the next.
void ShowOne(tPatternWalk* walk) {
    auto& w = *static_cast<tShowWalk*>(walk->data);
    tCadEngine& engine = *w.engine;
    std::uint8_t* object = walk->object;
    const tPatternHeader h(object);
    if (!cadMatchParentName(h.GetParentName(), h.GetName(), w.names) ||
        !cadLayerInSelection(w.layers, LayerName(engine, h.GetLayer())))
        return;
    engine.CheckPatternLayer(object);
    // The current object is shown even when its visible flag is off; other hidden objects are
    // passed over.
    const bool current = engine.GetVirtualDrawing().IsCurrentObject(object);
    if (!Shown(object) && !current)
        return;
    tCadView* view = cadViewOf(engine);
    // Without a view the drawing is left out, but the description and the prompt still appear.
    if (view != nullptr) {
        // Clearing comes first, so the previous object does not remain behind this one; the zoom
        // must also precede the drawing, which uses the new view.
        ClearView(*view);
        cadDisplayRect(engine, h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                       h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY), 14, 1);
        engine.DrawObject(object);
        // The marker at the hook point tells the two cases apart: pen 12 with shape 5 for a
        // hatched object, pen 5 with shape 3 for the rest.
        const bool hatched = h.GetHatch() != 0;
        cadDrawViewMarker(*view, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY), hatched ? 12 : 5,
                          hatched ? 5 : 3);
    }
    const std::string prompt = cadShowObjectLine(engine, object) + (current ? "current object" : "") +
                               "   [Enter] to continue: [Esc] aborts";
    std::string answer;
    // Any nonzero result counts as an abort. The negative continue code ends the walk, and the
    // refresh brings back the normal picture in place of the single object.
    if (engine.Commands().Prompts().AskString(prompt.c_str(), answer, 1) != 0) {
        w.stopped = true;
        walk->continueCode = -1;
        cadRefreshView(engine);
    }
}

// Draws markers on the nodes of one object, over the picture already in the view. The user break
// is tested once per object, so a long walk can be stopped between objects but not within one.
void ShowNodesOf(tPatternWalk* walk) {
    auto& engine = *static_cast<tCadEngine*>(walk->data);
    if (engine.Commands().Prompts().CheckUserBreak() != 0) {
        walk->continueCode = -1;
        return;
    }
    std::uint8_t* object = walk->object;
    engine.CheckPatternLayer(object);
    if (!Shown(object))
        return;
    // With this setting on, only objects that carry a mark get their nodes shown.
    const bool workingOnly = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(),
                                                  ViewSettingsLayout::kWorkingOnly) != 0;
    const tPatternHeader h(object);
    if (workingOnly && h.GetMark() == 0)
        return;
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return;
    // Elements lie one after another, each giving its own length. A length of zero or less ends
    // the loop, since the pointer would otherwise stand still or move backwards.
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t size = cadRecordLength(e);
        if (size <= 0)
            break;
        for (const tNodeMarker& m : cadElementNodes(e))
            cadDrawViewMarker(*view, m.x, m.y, m.pen, m.shape);
        e += size;
    }
}

std::int32_t ShowObjectsCommand(tCadEngine& engine) {
    return cadShowObjects(engine);
}

std::int32_t ShowNodesCommand(tCadEngine& engine) {
    return cadShowNodes(engine);
}

const tVerbRegistration kObjectDisplayVerbs{
    {"SHOWOBJS", ShowObjectsCommand},
    {"SHOWNODE", ShowNodesCommand},
};

}  // namespace

// Gives the marker points of one element without drawing them, so it needs neither an engine nor a
// view. The shape number tells the kinds of point apart, for example 6 for the ends of an arc and
// 4 for its centre. A record type with no case gives an empty list, and the caller then draws
// nothing for it.
std::vector<tNodeMarker> cadElementNodes(const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
        case kRecArrow: {
            // An arrow keeps its pen behind its style, not where a line does.
            const std::int32_t pen =
                cadGet<std::int32_t>(e, cadRecordType(e) == kRecArrow ? ArrowLayout::kPen : LineLayout::kPen);
            // An arrow is read with the line's coordinate offsets; only its pen sits elsewhere.
            return {Node(e, LineLayout::kX1, pen, 6), Node(e, LineLayout::kX2, pen, 6)};
        }
        case kRecArc: {
            const std::int32_t pen = LowPen(e, ArcLayout::kPen);
            return {Node(e, ArcLayout::kStartX, pen, 6), Node(e, ArcLayout::kCentreX, pen, 4),
                    Node(e, ArcLayout::kEndX, pen, 6)};
        }
        case kRecText:
            return {Node(e, TextLayout::kX, LowPen(e, TextLayout::kPen), 3)};
        case kRecLinearDim: {
            const std::int32_t pen = LowPen(e, LinearDimLayout::kPen);
            // Three points, each two doubles long and so 16 bytes apart.
            return {Node(e, 12, pen, 5), Node(e, 28, pen, 5), Node(e, 44, pen, 3)};
        }
        case kRecAngularDim:
        case kRecRadialDim: {
            // Both dimension types are read through the angular layout. Only the angular one has a
            // separate text point, added below as a fourth marker.
            const std::int32_t pen = LowPen(e, AngularDimLayout::kPen);
            std::vector<tNodeMarker> nodes = {Node(e, 12, pen, 4), Node(e, 28, pen, 5), Node(e, 44, pen, 5)};
            if (cadRecordType(e) == kRecAngularDim)
                nodes.push_back(Node(e, AngularDimLayout::kTextX, pen, 3));
            return nodes;
        }
        case kRecDataItem:
            return {Node(e, DataItemLayout::kX, 12, 5)};
        case kRecPolyline: {
            const int count = cadPolylineVertexCount(e);
            const std::int32_t pen = cadGet<std::int32_t>(e, PolylineLayout::kPen);
            std::vector<tNodeMarker> nodes;
            // The first and last vertices get shape 4 and those between them shape 6, so four
            // vertices give 4, 6, 6, 4. A single vertex counts as an end.
            for (int i = 0; i < count; ++i)
                nodes.push_back(Node(e, cadPolylineVertex(i) + PolylineLayout::kVx, pen,
                                     i == 0 || i == count - 1 ? 4 : 6));
            return nodes;
        }
        case kRecBlockInsert:
            // An insert is marked with a fixed pen, not one read from its record.
            return {Node(e, InsertLayout::kX, kSecondShadePen, 6)};
        default:
            return {};
    }
}

// Builds the description used in the SHOWOBJS prompt. Both names are padded to 15 characters to
// line up, and snprintf cuts the line at 399 characters if the names are very long. The note on
// selection is added afterwards and is not subject to that limit.
std::string cadShowObjectLine(tCadEngine& engine, const std::uint8_t* object) {
    const tPatternHeader h(const_cast<std::uint8_t*>(object));
    char line[400];
    std::snprintf(line, sizeof line, "%-15s %-15s  layer = %s  hatch index = %d", h.GetParentName(),
                  h.GetName(), LayerName(engine, h.GetLayer()).c_str(), static_cast<int>(h.GetHatch()));
    std::string text = line;
    if (h.GetMark() != 0)
        text += "  object selected";
    return text;
}

// Asks for a layer and a name pattern, with defaults that match everything, and walks all patterns
// with ShowOne. Cancelling either question returns before the walk, so the view is left as it was.
std::int32_t cadShowObjects(tCadEngine& engine) {
    tCadPrompts& prompts = engine.Commands().Prompts();
    tShowWalk w{&engine, "*", "* *"};
    if (prompts.AskString("What layer do you want to show objects from (enter '*' for all layers)", w.layers,
                          255) != 0 ||
        prompts.AskString("What object names do you want to show (* * for all objects)", w.names, 40) != 0)
        return 0;
    tPatternWalk walk;
    walk.data = &w;
    engine.ForEachPattern(ShowOne, &walk);
    // Needed after a full walk too, because the view still shows only the last object.
    cadRefreshView(engine);
    return 0;
}

std::int32_t cadShowNodes(tCadEngine& engine) {
    tPatternWalk walk;
    // With a view, the walk is limited to the world rectangle it shows, so objects outside it are
    // not visited.
    if (tCadView* view = cadViewOf(engine)) {
        walk.useRectangle = 1;
        view->GetVPort()->GetWorldRect()->CopyTo(walk.rectangle);
    }
    walk.data = &engine;
    engine.ForEachPattern(ShowNodesOf, &walk);
    return 0;
}
