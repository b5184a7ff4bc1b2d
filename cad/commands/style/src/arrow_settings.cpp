/*
 * Counts, reads and restyles the selected arrows of a drawing. The count takes an arrow when both
 * its pattern and its own record carry mark 1. An arrow's settings are kArrowDefaultsLength bytes
 * at kInArrow, which are copied out to a block or over each arrow as one piece.
 */
#include "cad/style/arrow_settings.h"

#include <cstring>
#include <vector>

#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/style/selection_restyle.h"

namespace {

// walk must stay the first member: CountVisit gets a pointer to it and casts that back to the
// whole tArrowWalk to reach count.
struct tArrowWalk {
    tPatternWalk walk;
    int count = 0;
};

bool IsSelectedArrow(const std::uint8_t* e) {
    return cadRecordType(e) == kRecArrow && cadRecordMark(e) == 1;
}

void StartWalk(tArrowWalk& w) {
    w.walk.kindFilter = 1;
    w.walk.changeableOnly = 1;
}

void CountVisit(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tArrowWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != 1)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        w.count += IsSelectedArrow(e) ? 1 : 0;
        return true;
    });
}

}  // namespace

int cadCountSelectedArrows(tDrawingDocument& engine) {
    tArrowWalk w;
    StartWalk(w);
    engine.ForEachPattern(CountVisit, &w.walk);
    return w.count;
}

bool cadCollectSelectedArrows(tDrawingDocument& engine, std::uint8_t* block) {
    std::vector<std::uint8_t> arrow;
    // The length check keeps the copy below inside the record; on false, block is untouched.
    if (!cadCopyLastSelectedElement(engine, kRecArrow, arrow) || arrow.size() < kArrowLength)
        return false;
    std::memcpy(block, arrow.data() + ArrowBlockLayout::kInArrow, kArrowDefaultsLength);
    return true;
}

void cadApplyArrowSettings(tDrawingDocument& engine, const std::uint8_t* block) {
    engine.ClearUndo();
    cadRestyleSelection(engine, [block](std::uint8_t* e) {
        if (cadRecordType(e) == kRecArrow)
            std::memcpy(e + ArrowBlockLayout::kInArrow, block, kArrowDefaultsLength);
    });
}
