// EDARROW: the head size and pen of picked arrows.
#include "cad/edit/dimension_edits.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"

// Repeats pick, questions and redraw until the point or a question is cancelled, nothing is found
// or the layer cannot be edited. A protected pattern is passed over and the next point asked for.
// Returns the number of completed edits, so an arrow edited twice counts twice.
std::int32_t cadEditArrowHeads(tCadEngine& engine) {
    using L = ArrowLayout;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select arrow head to change", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, kRecArrow, picks) >= kNothingFound)
            break;
        if (vd.IsProtectedPattern())
            continue;
        std::uint8_t* object = vd.foundObject;
        std::uint8_t* arrow = vd.foundElement;
        if (!cadLayerEditable(engine, object))
            break;
        engine.SetDataDirty(true);
        // The undo is emptied for each arrow, so it holds the object of the latest one, pushed
        // before its values change.
        engine.ClearUndo();
        engine.PushUndo(object);
        engine.DrawElement(arrow, true);
        // The answers go into locals and the record is written after both questions, so cancelling
        // the pen question cannot leave new sizes beside the old pen.
        float length = cadGet<float>(arrow, L::kHeadLength), width = cadGet<float>(arrow, L::kHeadWidth);
        std::int32_t pen = cadGet<std::int32_t>(arrow, L::kPen);
        // A cancelled question leaves the arrow as it was and ends the command.
        const bool answered =
            prompts.AskTwoFloats("Enter new arrow length and width (both in 10ths mm)(set width=0 for blob)",
                                 length, width) == 0 &&
            prompts.AskInt("Enter new arrow pen", pen) == 0;
        if (answered) {
            cadPut(arrow, L::kHeadLength, length);
            cadPut(arrow, L::kHeadWidth, width);
            cadPut(arrow, L::kPen, pen);
            vd.SetChanged(true);
        }
        engine.DrawElement(arrow);
        if (!answered)
            break;
        engine.UpdateObjectExtents(object);
        ++count;
    }
    return count;
}
