// EDDIM: the text, an arrow head or the witness pen of picked dimensions.
#include <cctype>
#include <cmath>
#include <string>

#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/style/dimension_arrow_edits.h"
#include "cad/style/symbol_line_verbs.h"

namespace {

// Any dimension type in the nearest-element search.
constexpr int kAnyDimension = 19;

// Upper length for the record when EditText replaces its text. A type that is neither linear nor
// angular gets the radial limit.
std::int32_t MaxLength(int type) {
    return type == kRecLinearDim    ? kLinearDimMaxLength
           : type == kRecAngularDim ? kAngularDimMaxLength
                                    : kRadialDimMaxLength;
}

// The menu's answer as T, A or P: an item number or a typed letter.
char MenuChoice(int answer, bool linear) {
    // Item numbers depend on the menu shown: 2 means A for a linear dimension but P for the
    // others, where 3 gives 0, no choice. A typed 't' (116) falls through to the letter case and
    // becomes 'T'.
    if (answer >= 1 && answer <= 3) {
        const char* letters = linear ? "TAP" : "TP";
        return answer <= static_cast<int>(std::string(letters).size()) ? letters[answer - 1] : 0;
    }
    return answer > 0 && answer < 256 ? static_cast<char>(std::toupper(answer)) : 0;
}

// Sets the engine's data flag and the virtual drawing's changed flag together.
void MarkChanged(tCadEngine& engine) {
    engine.SetDataDirty(true);
    engine.GetVirtualDrawing().SetChanged(true);
}

// Offers the present text for editing and returns false, with nothing drawn or changed, when the
// prompt is not confirmed.
bool EditText(tCadEngine& engine, std::uint8_t* object, std::uint8_t* e) {
    const int type = cadRecordType(e);
    const std::int32_t offset = cadTextOffset(type);
    // The text's place depends on the dimension type, and its length is looked for within the
    // bytes left in the record after that place.
    std::string text(reinterpret_cast<const char*>(e + offset),
                     cadTextFieldLength(e, offset, cadRecordLength(e) - offset));
    if (engine.Commands().Prompts().PromptInput("Enter new text", text) != 0)
        return false;
    engine.DrawElement(e, true);
    // The record grows for a longer text rather than cutting it.
    engine.ReplaceRecordText(object, e, MaxLength(type), text.c_str(), offset, false);
    MarkChanged(engine);
    return true;
}

// The arrow head at the dimension-line end nearer the point (the second on a
// tie) switches between the default head and the plain one.
bool EditArrowHead(tCadEngine& engine, std::uint8_t* e) {
    using L = LinearDimLayout;
    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, "Place cursor near arrow head to change", x, y) != 0)
        return false;
    // This draw must use the record as it was, before the head changes; cadEditDimension draws the
    // new state afterwards.
    engine.DrawElement(e, true);
    MarkChanged(engine);
    const tLinearGeometry g = cadDimensionGeometry(e);
    const bool first = std::hypot(x - g.end1.x, y - g.end1.y) < std::hypot(x - g.end2.x, y - g.end2.y);
    std::uint8_t& head = e[first ? L::kArrow1 : L::kArrow2];
    const double width = tDimensionDefault(cadDimensionDefaultRecord(engine)).GetArrowWidth();
    // A head of 1 with width 20 gives 20 and becomes 0, and a head of 0 becomes 1. With a default
    // width of 0 the product is 0, so the head is set to 1 whatever it was.
    head = head * width == 0 ? 1 : 0;
    return true;
}

// Returns whether the pen differs from the old one. The element is drawn with the old pen before
// the new one is stored, even if both are equal, because the caller draws it again in either case.
bool EditPen(tCadEngine& engine, std::uint8_t* e) {
    const std::int32_t before = cadGet<std::int32_t>(e, LinearDimLayout::kPen);
    const std::int32_t pen = PickPen(engine, "Enter new witness line pen", before, 1, 0);
    engine.DrawElement(e, true);
    cadPut(e, LinearDimLayout::kPen, pen);
    if (pen != before)
        MarkChanged(engine);
    return pen != before;
}

}  // namespace

// Edits one dimension and returns true if it changed. Patterns that are protected or on a layer
// that may not be edited are turned away before the menu appears.
bool cadEditDimension(tCadEngine& engine, std::uint8_t* object, std::uint8_t* e) {
    if (engine.GetVirtualDrawing().IsProtectedPattern() || !cadLayerEditable(engine, object))
        return false;
    const bool linear = cadRecordType(e) == kRecLinearDim;
    // The two highlight calls are a pair around the menu, made while the element is still
    // unchanged.
    cadHighlightElement(engine, e);
    const int answer = engine.Commands().Prompts().AskMenu(linear ? "Edit Dimension: &Text, &Arrow_head, &Pen"
                                                                  : "Edit Dimension: &Text, &Pen");
    cadHighlightElement(engine, e);
    bool changed = false;
    switch (MenuChoice(answer, linear)) {
        case 'T':
            changed = EditText(engine, object, e);
            break;
        case 'A':
            // A cancelled point leaves the dimension as it is drawn.
            if (!linear || !EditArrowHead(engine, e))
                return false;
            changed = true;
            break;
        case 'P':
            changed = EditPen(engine, e);
            break;
        // No choice or an unknown letter leaves before any drawing, since the element was not
        // touched.
        default:
            return false;
    }
    engine.DrawElement(e);
    // New text can alter the space the object takes, so its extents are worked out again after a
    // change.
    if (changed)
        engine.UpdateObjectExtents(object);
    return changed;
}

// Repeats until the point prompt returns nonzero, and returns how many edits changed a dimension.
std::int32_t cadEditDimensions(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select dimension to be edited", x, y) == 0) {
        tElementPicks picks;
        // A miss just asks for another point; foundObject and foundElement are used only after a
        // hit.
        if (cadNearestElement(engine, x, y, kAnyDimension, picks) >= kNothingFound)
            continue;
        // The undo store is emptied and filled with the picked object before the edit can alter
        // it. Each pick replaces the one before, so the store holds the last picked object.
        engine.ClearUndo();
        engine.PushUndo(vd.foundObject);
        if (cadEditDimension(engine, vd.foundObject, vd.foundElement))
            ++count;
    }
    return count;
}
