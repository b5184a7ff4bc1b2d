/*
 * Applies a caller's change to the marked elements of marked patterns, or copies out one marked
 * element of a given type. Both functions set up a tPatternWalk, and ForEachPattern hands it to a
 * visitor that skips patterns without a mark of 1.
 */
#include "cad/style/selection_restyle.h"

#include "cad/input/cad_view.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

namespace {

// The order matters: undo data is saved and the old picture erased while the object is unchanged,
// and the object is drawn again after its elements have changed.
void RestyleVisit(tPatternWalk* walk) {
    const auto& change = *static_cast<const std::function<void(std::uint8_t*)>*>(walk->data);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    if (tPatternHeader(object).GetMark() != 1)
        return;
    engine.PushUndo(object);
    engine.EraseObject(object);
    if (!vd.IsCurrentObject(object)) {
        vd.SetChanged(true);
        vd.SetTouched(true);
    }
    cadMarkDataChanged(engine);
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) == 1)
            change(e);
        return true;
    });
    engine.DrawObject(object);
}

struct tLastSelected {
    tPatternWalk walk;
    int type = 0;
    std::vector<std::uint8_t>* found = nullptr;
    bool any = false;
};

void LastSelectedVisit(tPatternWalk* walk) {
    // This cast holds only while walk is the first member of tLastSelected, since the visitor is
    // given nothing but the address of walk.
    auto& w = *reinterpret_cast<tLastSelected*>(walk);
    if (tPatternHeader(walk->object).GetMark() != 1)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == w.type && cadRecordMark(e) == 1) {
            // A later match overwrites an earlier one, so the last match in the pattern remains.
            // The bytes are copied and stay valid if the drawing changes.
            w.found->assign(e, e + cadRecordLength(e));
            w.any = true;
        }
        return true;
    });
    if (w.any)
        walk->continueCode = -1;
}

}  // namespace

bool cadCopyLastSelectedElement(tDrawingDocument& engine, int type, std::vector<std::uint8_t>& found) {
    tLastSelected w;
    w.walk.kindFilter = 1;
    w.walk.changeableOnly = 1;
    w.type = type;
    w.found = &found;
    engine.ForEachPattern(LastSelectedVisit, &w.walk);
    return w.any;
}

void cadRestyleSelection(tDrawingDocument& engine, const std::function<void(std::uint8_t* element)>& change) {
    tPatternWalk walk;
    walk.kindFilter = 1;
    walk.changeableOnly = 1;
    walk.data = const_cast<std::function<void(std::uint8_t*)>*>(&change);
    engine.ForEachPattern(RestyleVisit, &walk);
}
