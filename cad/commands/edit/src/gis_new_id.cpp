#include "cad/edit/gis_new_id.h"

#include "cad/edit/nearest_element.h"
#include "cad/input/cad_view.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

std::int32_t cadGisNewIdCommand(tDrawingDocument& engine) {
    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, "Select entity for key change", x, y) != 0)
        return -1;
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound)
        return -1;
    std::uint8_t *object = nullptr, *element = nullptr;
    if (!cadLoadPick(engine, picks.first, object, element))
        return -1;
    // An object found by its insertion point stands for itself.
    tRecordHeader record(element == object + tPatternHeader(object).GetObjectLength() ? object : element);
    long key = record.GetKey();
    if (engine.Prompts().AskLong("Enter new key for entity", key) != 0)
        return -1;
    engine.ClearUndo();
    engine.PushUndo(object);
    record.SetKey(static_cast<std::int32_t>(key));
    engine.SetDataDirty(true);
    return 0;
}
