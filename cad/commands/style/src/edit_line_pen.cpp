/*
 * Carries out EDITLP, which changes line type, pen and width of line and arc records. One path
 * filters the elements of the marked objects, the other lets the user pick elements one by one.
 * Both find the fields through OffsetsOf, so Read and Write serve lines and arcs alike, and both
 * save the object for undo before writing to it. Other record types pass through unchanged.
 */
#include "cad/style/edit_line_pen.h"

#include <cmath>

#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/style/symbol_line_dlg.h"

namespace {

// Line type, pen and width of a line or arc; a 0 of a filter matches anything.
struct tLinePen {
    int lineType = 0, pen = 0, width = 0;
    std::int16_t symbol = 0;
};

struct tOffsets {
    std::int32_t lineType, pen, width, symbol;
};
// Returns false and leaves o unset for other records, so callers must test the result before using
// the offsets.
bool OffsetsOf(const std::uint8_t* e, tOffsets& o) {
    switch (cadRecordType(e)) {
        case kRecLine:
            o = {LineLayout::kLineType, LineLayout::kPen, LineLayout::kWidth, LineLayout::kStyle};
            return true;
        case kRecArc:
            o = {ArcLayout::kLineType, ArcLayout::kPen, ArcLayout::kWidth, ArcLayout::kStyle};
            return true;
        default:
            return false;
    }
}

tLinePen Read(const std::uint8_t* e, const tOffsets& o) {
    return {e[o.lineType], cadGet<std::int32_t>(e, o.pen),
            static_cast<int>(std::lround(cadGet<float>(e, o.width))), cadGet<std::int16_t>(e, o.symbol)};
}

void Write(std::uint8_t* e, const tOffsets& o, const tLinePen& v) {
    e[o.lineType] = static_cast<std::uint8_t>(v.lineType);
    cadPut(e, o.pen, static_cast<std::int32_t>(v.pen));
    cadPut(e, o.width, static_cast<float>(v.width));
    // A record that is no symbol line gets symbol 0, so no symbol from an earlier line type stays
    // behind in it.
    cadPut(e, o.symbol, v.lineType == kSymbolLineType ? v.symbol : std::int16_t{0});
}

// Compares the rounded width, so a filter width of 2 also catches a stored 1.6. All three
// conditions must hold together.
bool Matches(const tLinePen& have, const tLinePen& filter) {
    return (filter.lineType == 0 || filter.lineType == have.lineType) &&
           (filter.pen == 0 || filter.pen == have.pen) && (filter.width == 0 || filter.width == have.width);
}

// A symbol line type asks for its symbol; false when the drawing has none to offer.
bool AskSymbol(tCadEngine& engine, tLinePen& v) {
    if (v.lineType != kSymbolLineType)
        return true;
    int error = 0, repeat = 0;
    ChooseLineSymbol(engine, v.symbol, error, repeat);
    return error == 0;
}

struct tWorkspaceWalk {
    // Must stay the first member: the walk passes back a pointer to it, which
    // ChangeWorkspaceObject casts to the whole struct.
    tPatternWalk walk;
    tLinePen filter, to;
};

void ChangeWorkspaceObject(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tWorkspaceWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    if (tPatternHeader(object).GetMark() != 1 || !cadLayerEditable(engine, object))
        return;
    // The object is erased and pushed for undo while its records still hold the old values; after
    // the writes below both would work with the new ones.
    engine.EraseObject(object);
    walk->drawing->SetChanged(true);
    engine.PushUndo(object);
    cadForEachElement(object, [&](std::uint8_t* e) {
        tOffsets o;
        if (OffsetsOf(e, o) && Matches(Read(e, o), w.filter))
            Write(e, o, w.to);
        return true;
    });
    engine.DrawObject(object);
}

std::int32_t EditWorkspace(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tWorkspaceWalk w;
    if (prompts.AskThreeInts("Enter linetype, pen and width you wish to change (0 to change all)",
                             w.filter.lineType, w.filter.pen, w.filter.width) != 0)
        return -1;
    w.to = {1, 1, 0, 0};
    // Giving up at either question returns before ClearUndo, so the drawing and the earlier undo
    // contents stay as they were.
    if (prompts.AskThreeInts("Enter linetype, pen and width to change to", w.to.lineType, w.to.pen,
                             w.to.width) != 0 ||
        !AskSymbol(engine, w.to))
        return -1;
    // Cleared once ahead of the walk, not per object, so the undo copies of all changed objects
    // are kept together.
    engine.ClearUndo();
    w.walk.changeableOnly = 1;
    engine.ForEachPattern(ChangeWorkspaceObject, &w.walk);
    engine.SetDataDirty(true);
    return 0;
}

// Repeats until the point prompt is ended, nothing is found or the value questions are broken off.
// Undo is cleared for each accepted pick, so it covers the last one only.
void EditSingleElements(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select element to be changed", x, y) == 0) {
        tElementPicks picks;
        std::uint8_t *object = nullptr, *element = nullptr;
        if (cadNearestElement(engine, x, y, 13, picks) >= kNothingFound ||
            !cadLoadPick(engine, picks.first, object, element))
            return;
        tOffsets o;
        // The search can also find polylines, which OffsetsOf refuses. Such a pick, or one that
        // may not be edited, leads back to the point prompt instead of ending the command.
        if (!OffsetsOf(element, o) || vd.IsProtectedPattern() || cadCheckLayerEditable(engine, object) != 0)
            continue;
        engine.ClearUndo();
        engine.PushUndo(object);
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        engine.DrawElement(element, true);
        // A copy, so the answers do not depend on the record staying at its address while the
        // questions run.
        tLinePen v = Read(element, o);
        const tElementPick place = picks.first;
        const bool answered =
            prompts.AskThreeInts("Enter new linetype, pen and width", v.lineType, v.pen, v.width) == 0 &&
            AskSymbol(engine, v);
        // The questions may have swapped the drawing in memory.
        if (!cadLoadPick(engine, place, object, element))
            return;
        if (answered)
            Write(element, o, v);
        // Also runs after a broken-off question, when the record still has its old values, because
        // the element was already redrawn with the flag set before asking.
        engine.DrawElement(element);
        if (!answered)
            return;
    }
}

}  // namespace

std::int32_t cadEditLinePen(tCadEngine& engine) {
    const int result =
        engine.Commands().Prompts().Confirm("Do you want to edit workspace (or else single element)")
            ? EditWorkspace(engine)
            : (EditSingleElements(engine), 0);
    // Runs on both paths, even when the workspace edit was given up.
    cadUpdateHandles(engine, 1);
    return result;
}

namespace {

const tVerbRegistration kEditLinePenVerbs{
    {"EDITLP", cadEditLinePen},
};

}  // namespace
