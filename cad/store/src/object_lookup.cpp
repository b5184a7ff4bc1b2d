#include "cad/store/object_lookup.h"

#include <string_view>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/virtual_drawing.h"

namespace {

struct ExactSearch {
    std::string_view name;
    bool found = false;
};

void TakeExactName(tPatternWalk* walk) {
    auto& search = *static_cast<ExactSearch*>(walk->data);
    const std::string_view stored(
        cadTextField(walk->object, PatternLayout::kName),
        cadTextFieldLength(walk->object, PatternLayout::kName, PatternLayout::kNameSize));
    if (stored != search.name)
        return;
    walk->continueCode = -1;
    tVirtualDrawing& vd = *walk->drawing;
    if (vd.IsCurrentObject(walk->object)) {
        search.found = true;
        return;
    }
    // A lookup selects nothing: the object keeps the mark it had.
    const std::uint8_t mark = tPatternHeader(walk->object).GetMark();
    if (vd.MakePatternCurrent(walk->object) != 0)
        return;
    tPatternHeader(vd.CurrentObject()).SetMark(mark);
    search.found = true;
}

}  // namespace

int cadFindObjectExact(tDrawingDocument& document, const char* name) {
    ExactSearch search;
    search.name = name != nullptr ? name : "";
    tPatternWalk walk;
    walk.data = &search;
    document.ForEachPattern(TakeExactName, &walk);
    return search.found ? 1 : 0;
}
