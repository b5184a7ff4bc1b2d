/*
 * Deletes, renumbers and purges layers while keeping the layer numbers stored in objects in step
 * with the layer table. Objects name their layer by its index, so taking out one entry shifts the
 * number of each layer above it. The renumbering functions therefore apply one mapping in three
 * places: the drawing's objects through ForEachPattern, the copies in the undo and redo lists, and
 * the objects inside blocks. cadPurgeLayers first marks the layers in use, then takes out the
 * others one by one through cadRemoveLayer.
 */
#include "cad/store/layer_removal.h"

#include <cstdint>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/undo_stack.h"

namespace {

// walk must stay the first member: the callbacks get a pointer to it and cast that back to the
// whole struct to reach layer.
struct LayerWalk {
    tPatternWalk walk;
    int layer = 0;
};

int WalkLayer(tPatternWalk* walk) {
    return reinterpret_cast<LayerWalk*>(walk)->layer;
}

// Every block's own objects (nested inserts are blocks of their own) get
// change(layer) as their layer, and each block's summary is rebuilt from them.
template <typename F>
bool RelayerBlocks(tDrawingDocument& engine, F&& change) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    bool changed = false;
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        std::uint8_t* header = blocks.GetStyle(i);
        if (header == nullptr)
            continue;
        // The summary starts afresh for each block and is written back even if no layer changed,
        // so a mapping that returns its argument still rebuilds it. A block without an object list
        // gets the freshly initialised summary.
        tDrawingSummary summary;
        cadInitDrawingEntry(summary);
        tPatList* objects = cadBlockObjects(header);
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k) {
            std::uint8_t* object = cadPatListGet(objects, k);
            tPatternHeader h(object);
            const int layer = h.GetLayer();
            const int to = change(layer);
            if (to != layer) {
                h.SetLayer(static_cast<std::int16_t>(to));
                changed = true;
            }
            // Runs after SetLayer, so the summary is grown from the object in its renumbered
            // state.
            cadGrowExtents(summary, object);
        }
        std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
    }
    return changed;
}

// The copies undo and redo put back hold the layer their objects lay on:
// renumbered as the drawing's objects are, so that a step undone after a
// layer went puts its objects back on their own layers.
template <typename F>
void RelayerUndoCopies(tDrawingDocument& engine, F&& change) {
    tUndoStack& stack = engine.UndoStack();
    for (tUndoList* list : {&stack.undo, &stack.redo})
        list->ForEachCopy([&change](std::vector<std::uint8_t>& copy) {
            // A copy shorter than a pattern header has no complete layer field to read, so it is
            // left alone.
            if (copy.size() < static_cast<std::size_t>(kPatternHeaderLength))
                return;
            tPatternHeader h(copy.data());
            const int layer = h.GetLayer();
            const int to = change(layer);
            if (to != layer)
                h.SetLayer(static_cast<std::int16_t>(to));
        });
}

// Passes over the object still being begun, even if it lies on the layer. EraseObject comes first
// because it needs the object while it is still in the drawing.
void DeleteOnLayer(tPatternWalk* walk) {
    tVirtualDrawing& vd = *walk->drawing;
    if (tPatternHeader(walk->object).GetLayer() != WalkLayer(walk) || vd.IsCurrentObject(walk->object))
        return;
    walk->document->EraseObject(walk->object);
    // The walk goes on with the object that took this one's place.
    if (vd.DeletePattern(walk->object) == 0)
        walk->continueCode = 0;
}

// With layer 3 going, an object on 5 moves to 4, while objects on 3 and below keep their numbers.
void LowerAbove(tPatternWalk* walk) {
    tPatternHeader h(walk->object);
    if (h.GetLayer() <= WalkLayer(walk))
        return;
    h.SetLayer(static_cast<std::int16_t>(h.GetLayer() - 1));
    walk->drawing->SetChanged(true);
}

// As with LayerWalk, walk has to come first for the cast in Renumber to hold.
struct RenumberWalk {
    tPatternWalk walk;
    const std::vector<int>* newIndex = nullptr;
};

// Numbers outside the list come back unchanged: with {0, 2, 1}, layer 1 becomes 2, while 7 and -1
// stay as they are.
int NewIndex(const std::vector<int>& newIndex, int layer) {
    return layer >= 0 && static_cast<std::size_t>(layer) < newIndex.size()
               ? newIndex[static_cast<std::size_t>(layer)]
               : layer;
}

void Renumber(tPatternWalk* walk) {
    tPatternHeader h(walk->object);
    const int to = NewIndex(*reinterpret_cast<RenumberWalk*>(walk)->newIndex, h.GetLayer());
    if (to == h.GetLayer())
        return;
    h.SetLayer(static_cast<std::int16_t>(to));
    walk->drawing->SetChanged(true);
}

// Uses flag 4 of the layer entry as the mark for "in use". Layer numbers outside the table are
// ignored.
void MarkReferenced(tPatternWalk* walk) {
    tLayerTable& layers = walk->document->GetLayerTable();
    tPatternHeader h(walk->object);
    // The object being begun holds nothing yet.
    if (walk->drawing->IsCurrentObject(walk->object) && !h.HasElements())
        return;
    const int layer = h.GetLayer();
    if (layer >= 0 && layer < layers.GetCount())
        layers.layers[static_cast<std::size_t>(layer)].SetFlag4(1);
}

}  // namespace

// Deletes the drawing's objects on the layer, but moves block objects and undo copies from it to
// layer 0 instead. The layer table and the numbers of the other layers stay as they are; closing
// the gap is left to cadRemoveLayer.
void cadRedoBlockMaxMin(tDrawingDocument& engine, int layer) {
    engine.GetVirtualDrawing().addpat("_");
    LayerWalk removal;
    removal.layer = layer;
    engine.ForEachPattern(DeleteOnLayer, &removal.walk);
    engine.SetDataDirty(true);
    RelayerUndoCopies(engine, [layer](int l) { return l == layer ? 0 : l; });
    if (RelayerBlocks(engine, [layer](int l) { return l == layer ? 0 : l; }))
        engine.GetVirtualDrawing().SetChanged(true);
}

// Closes the gap in the numbers only; the table entry is taken out separately. Objects still on
// the layer itself keep its number, which afterwards belongs to the layer that followed, so the
// layer should be emptied beforehand.
void cadRenumberLayerObjects(tDrawingDocument& engine, int layer) {
    LayerWalk renumber;
    renumber.layer = layer;
    engine.ForEachPattern(LowerAbove, &renumber.walk);
    RelayerUndoCopies(engine, [layer](int l) { return l > layer ? l - 1 : l; });
    if (RelayerBlocks(engine, [layer](int l) { return l > layer ? l - 1 : l; }))
        engine.GetVirtualDrawing().SetChanged(true);
}

// newIndex holds the new number at the position of the old one. Each object is looked up once by
// its old number, so swaps such as {0, 2, 1} work in a single pass. The table's entries are not
// reordered here.
void cadRenumberLayers(tDrawingDocument& engine, const std::vector<int>& newIndex) {
    RenumberWalk renumber;
    renumber.newIndex = &newIndex;
    engine.ForEachPattern(Renumber, &renumber.walk);
    RelayerUndoCopies(engine, [&newIndex](int l) { return NewIndex(newIndex, l); });
    if (RelayerBlocks(engine, [&newIndex](int l) { return NewIndex(newIndex, l); }))
        engine.GetVirtualDrawing().SetChanged(true);
}

// The range test is needed because Remove erases at the index without checking it.
void cadRemoveLayerEntry(tDrawingDocument& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    if (layer >= 0 && layer < layers.GetCount())
        layers.Remove(layer);
}

void cadRemoveLayer(tDrawingDocument& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || layer >= layers.GetCount())
        return;
    cadRenumberLayerObjects(engine, layer);
    cadRemoveLayerEntry(engine, layer);
    // With current layer 3 and layer 1 removed, current becomes 2 and still means the same layer.
    int current = layers.GetCurrentLayer();
    // The current layer stays the same layer when one below it goes.
    if (layer < current)
        layers.SetCurrentLayer(--current);
    // Reached when the current layer was the last one and has gone: of three layers with 2
    // current, removing 2 leaves two, and current becomes 1.
    if (current >= layers.GetCount() && layers.GetCount() > 0) {
        current = layers.GetCount() - 1;
        layers.SetCurrentLayer(current);
    }
    if (current >= 0 && current < layers.GetCount())
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
}

// The marks are cleared first, so they reflect only this pass. For block objects RelayerBlocks
// serves as a plain visitor: the lambda sets the mark and returns the same layer, so no object
// moves.
void cadMarkReferencedLayers(tDrawingDocument& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    for (tLayerDef& def : layers.layers)
        def.SetFlag4(0);
    tPatternWalk walk;
    engine.ForEachPattern(MarkReferenced, &walk);
    RelayerBlocks(engine, [&layers](int l) {
        if (l >= 0 && l < layers.GetCount())
            layers.layers[static_cast<std::size_t>(l)].SetFlag4(1);
        return l;
    });
}

int cadPurgeLayers(tDrawingDocument& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    if (layers.GetCount() == 0)
        return 0;
    cadMarkReferencedLayers(engine);
    // Layer 0 is kept even when nothing lies on it, so the table cannot become empty and the
    // accesses to entry 0 below hold.
    layers.layers[0].SetFlag4(1);
    int removed = 0;
    tProgressIndicator progress;
    progress.Show("");
    // i stays put after a removal because the next layer slides into its place. With marks 1, 0, 1
    // the entry at 1 goes, and the old third layer is then tested at 1. The marks move with their
    // entries, so one marking pass is enough.
    for (int i = 0; i < layers.GetCount();) {
        progress.Step(i, layers.GetCount());
        if (layers.layers[static_cast<std::size_t>(i)].GetFlag4() != 0) {
            ++i;
            continue;
        }
        cadRemoveLayer(engine, i);
        ++removed;
    }
    if (layers.GetCurrentLayer() != 0) {
        layers.SetCurrentLayer(0);
        engine.GetVirtualDrawing().addpat("_");
    }
    layers.layers[0].SetVisibility(1);
    if (removed > 0)
        engine.SetDataDirty(true);
    return removed;
}
