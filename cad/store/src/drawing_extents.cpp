/*
 * Computes the extents of a drawing or of its selection, and measures all objects anew. The
 * queries run a callback over the objects through ForEachPattern, with walk.data pointing to a
 * rectangle that starts out empty and grows by each box found. A query that finds nothing
 * therefore returns the empty rectangle. Object extents come from the stored headers, while
 * selection extents are measured element by element.
 */
#include "cad/store/drawing_extents.h"

#include "cad/store/block_expand.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_extents.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

void WidenByObject(tPatternWalk* walk) {
    tPatternHeader h(walk->object);
    if (!h.HasElements())
        return;
    if (walk->visibleLayersOnly != 0 && !walk->document->GetLayerTable().IsVisible(h.GetLayer()))
        return;
    const double minX = h.Get(PatternLayout::kMinX), maxX = h.Get(PatternLayout::kMaxX);
    const double minY = h.Get(PatternLayout::kMinY), maxY = h.Get(PatternLayout::kMaxY);
    if (minX > maxX || minY > maxY)
        return;  // elements without a position
    CadRect& e = *static_cast<CadRect*>(walk->data);
    // Two opposite corners are enough to take in the whole box.
    e.ExtendToPoint(minX, minY);
    e.ExtendToPoint(maxX, maxY);
}

// An object without mark 1 is passed over before its elements are read. Within a marked object
// just the selected elements count, so the box in its header would be too large.
void WidenBySelectedElements(tPatternWalk* walk) {
    if (tPatternHeader(walk->object).GetMark() != 1)
        return;
    tExtentsBox box{kEmptyMin, kEmptyMin, kEmptyMax, kEmptyMax};
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (tRecordFlags(e).GetSelection() == 1)
            cadWidenBoxByElement(walk->document, box, e);
        return true;
    });
    // Still inverted when no selected element had a position; its corners would spoil the result.
    if (box.minX > box.maxX || box.minY > box.maxY)
        return;
    CadRect& e = *static_cast<CadRect*>(walk->data);
    e.ExtendToPoint(box.minX, box.minY);
    e.ExtendToPoint(box.maxX, box.maxY);
}

CadRect Walk(tDrawingDocument& document, tPatternCallback callback, bool visibleLayersOnly, int kindFilter) {
    CadRect extents = CadRect::Empty();
    tPatternWalk walk;
    walk.visibleLayersOnly = visibleLayersOnly ? 1 : 0;
    walk.kindFilter = kindFilter;
    // The callbacks cast this back to CadRect without a check, so it must point to one.
    walk.data = &extents;
    document.ForEachPattern(callback, &walk);
    return extents;
}

}  // namespace

CadRect cadObjectsExtents(tDrawingDocument& document, bool visibleLayersOnly) {
    return Walk(document, WidenByObject, visibleLayersOnly, 0);
}

CadRect cadGetDrawingExtents(tDrawingDocument& document) {
    return cadObjectsExtents(document, false);
}

CadRect cadSelectionExtents(tDrawingDocument& document) {
    return Walk(document, WidenBySelectedElements, false, 1);
}

void cadRecomputeAllExtents(tDrawingDocument& document) {
    cadRedoAllBlockMaxMin(document);
    tPatternWalk walk;
    document.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            // Taken before the update, which overwrites these fields in place.
            const double before[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                                      h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
            w->document->UpdateObjectExtents(w->object);
            const double after[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                                     h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
            // The object being built is no part of a stored drawing yet.
            if (w->drawing->IsCurrentObject(w->object))
                return;
            // One differing bound is enough to mark the drawing as changed; if all the boxes were
            // right already, this walk does not mark it.
            for (int i = 0; i < 4; ++i) {
                if (before[i] != after[i]) {
                    w->drawing->SetChanged(true);
                    break;
                }
            }
        },
        &walk);
}
