/*
 * Clears the selection throughout a drawing: for each pattern the walk visits, the header's mark
 * goes to 0, then the selection flag of its elements.
 */
#include "cad/store/selection_marks.h"

#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

void cadClearSelectionMarks(tDrawingDocument& engine) {
    tPatternWalk walk;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader(w->object).SetMark(0);
            cadForEachElement(w->object, [](std::uint8_t* e) {
                tRecordFlags(e).SetSelection(0);
                return true;
            });
        },
        &walk);
}
