#include "cad/store/block_removal.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/notices.h"
#include "cad/store/block_merge.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// Calls f(object, element) for every element of the drawing's objects and,
// unless drawingOnly, of every block's objects.
template <class F>
void ForEachElement(tDrawingDocument& engine, bool drawingOnly, F&& f) {
    tPatternWalk walk;
    walk.data = &f;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                (*static_cast<F*>(w->data))(w->object, e);
                return true;
            });
        },
        &walk);
    if (drawingOnly)
        return;
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k) {
            std::uint8_t* object = cadPatListGet(objects, k);
            cadForEachElement(object, [&](std::uint8_t* e) {
                f(object, e);
                return true;
            });
        }
    }
}

// The key field of a reference (insert or symbol line), or -1 for other records.
std::int32_t ReferenceKeyOffset(const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecBlockInsert:
            return InsertLayout::kBlockKey;
        case kRecLine:
            return e[LineLayout::kLineType] == kSymbolLineType ? LineLayout::kStyle : -1;
        case kRecArc:
            return e[ArcLayout::kLineType] == kSymbolLineType ? ArcLayout::kStyle : -1;
        case kRecPolyline:
            return e[PolylineLayout::kLineType] == kSymbolLineType ? PolylineLayout::kStyle : -1;
        default:
            return -1;
    }
}

// The line-type byte of a symbol line, arc or polyline.
std::int32_t SymbolTypeOffset(const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
            return LineLayout::kLineType;
        case kRecArc:
            return ArcLayout::kLineType;
        default:
            return PolylineLayout::kLineType;
    }
}

// Deleted in place; the object says so, so that a purge removes it.
void DeleteRecord(std::uint8_t* object, std::uint8_t* e) {
    cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecDeleted);
    tPatternHeader(object).Flags().SetHasDeleted(true);
}

void SetFlag(std::uint8_t* header, std::uint32_t bit, bool on) {
    std::uint32_t flags = cadBlockFlags(header);
    cadSetBlockFlags(header, on ? flags | bit : flags & ~bit);
}

// The keys every reference of the block's objects names.
void PushReferences(const std::uint8_t* header, std::vector<std::int32_t>& keys) {
    tPatList* objects = cadBlockObjects(header);
    for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
        cadForEachElement(cadPatListGet(objects, k), [&](std::uint8_t* e) {
            if (std::int32_t offset = ReferenceKeyOffset(e); offset >= 0)
                keys.push_back(cadGet<std::int16_t>(e, offset));
            return true;
        });
}

// Flags the blocks of the keys and every block their objects name, however
// deep: a line symbol is drawn as inserts of its block, so what that block
// uses is used too. A block is entered once, when first flagged, so that the
// order in which references are met cannot leave a used block unflagged.
void MarkUsed(StyleListbyHandle& blocks, std::vector<std::int32_t> pending) {
    while (!pending.empty()) {
        std::uint8_t* header = blocks.GetByHandle(pending.back());
        pending.pop_back();
        if (!header || (cadBlockFlags(header) & kBlockReferenced))
            continue;
        SetFlag(header, kBlockReferenced, true);
        PushReferences(header, pending);
    }
}

void PrepareRemoval(tDrawingDocument& engine) {
    cadCheckBlockRecursion(engine);
    cadRemoveInsertsThatPointToNonExistentBlocks(engine);
    cadCheckEmptyBlocks(engine);
    cadMarkReferencedBlocks(engine);
    cadClearInsertNew(engine, 2, nullptr);
}

bool RemoveIfUnused(StyleListbyHandle& blocks, std::int32_t position) {
    if (cadBlockFlags(blocks.GetStyle(position)) & kBlockReferenced)
        return false;
    cadFreeBlockObjectsAt(blocks, position);
    blocks.RemoveAtIndex(position);
    return true;
}

}  // namespace

void cadRemoveInsertsThatPointToNonExistentBlocks(tDrawingDocument& engine) {
    // Keys need not be positions after a merge: the list decides which exist.
    const StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    ForEachElement(engine, false, [&](std::uint8_t* object, std::uint8_t* e) {
        if (cadRecordType(e) == kRecBlockInsert && !blocks.HasHandle(tBlockRecord(e).GetKey()))
            DeleteRecord(object, e);
    });
}

void cadCheckEmptyBlocks(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        bool live = false;
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; !live && objects && k < cadPatListCount(objects); ++k)
            live = cadHasLiveElements(cadPatListGet(objects, k));
        SetFlag(blocks.GetStyle(i), kBlockEmpty, !live);
    }
    ForEachElement(engine, false, [&](std::uint8_t* object, std::uint8_t* e) {
        if (cadRecordType(e) != kRecBlockInsert)
            return;
        const std::uint8_t* header = blocks.GetByHandle(tBlockRecord(e).GetKey());
        if (!header || (cadBlockFlags(header) & kBlockEmpty))
            DeleteRecord(object, e);
    });
}

void cadMarkReferencedBlocks(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        SetFlag(blocks.GetStyle(i), kBlockReferenced, false);
    ForEachElement(engine, true, [&](std::uint8_t*, std::uint8_t* e) {
        std::int32_t offset = ReferenceKeyOffset(e);
        if (offset < 0)
            return;
        MarkUsed(blocks, {cadGet<std::int16_t>(e, offset)});
    });
    // The current line style draws its symbol's block into the next line.
    const std::uint8_t* style = engine.GetDrawingState().GetLineArcDefaults();
    if (cadGet<std::int16_t>(style, LineArcDefaultsLayout::kLineType) == kSymbolLineType)
        MarkUsed(blocks, {cadGet<std::int16_t>(style, LineArcDefaultsLayout::kSymbol)});
}

void cadResetAllInsertKeysToZeroBase(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    ForEachElement(engine, false, [&](std::uint8_t*, std::uint8_t* e) {
        std::int32_t offset = ReferenceKeyOffset(e);
        if (offset < 0)
            return;
        std::int32_t position = blocks.IndexOfHandle(cadGet<std::int16_t>(e, offset));
        if (position >= 0) {
            cadPut<std::int16_t>(e, offset, static_cast<std::int16_t>(position));
        } else if (cadRecordType(e) != kRecBlockInsert) {
            // A symbol whose block is missing: its key could become another
            // block's position. It is drawn plain, as after a merge.
            e[SymbolTypeOffset(e)] = 1;
            cadPut<std::int16_t>(e, offset, 0);
        }
    });
    // The current line style's symbol follows its block, as the lines do.
    std::uint8_t* style = engine.GetDrawingState().GetLineArcDefaults();
    const std::int32_t symbol =
        blocks.IndexOfHandle(cadGet<std::int16_t>(style, LineArcDefaultsLayout::kSymbol));
    cadPut<std::int16_t>(style, LineArcDefaultsLayout::kSymbol,
                         static_cast<std::int16_t>(std::max(symbol, 0)));
    if (symbol < 0 && cadGet<std::int16_t>(style, LineArcDefaultsLayout::kLineType) == kSymbolLineType)
        cadPut<std::int16_t>(style, LineArcDefaultsLayout::kLineType, 1);
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        cadPut<std::int32_t>(blocks.GetStyle(i), RecordHeaderLayout::kKey, i);
    blocks.RebuildHandleMap();
    engine.GetVirtualDrawing().SetChanged(true);
}

int cadRemoveUnreferencedBlocks(tDrawingDocument& engine) {
    PrepareRemoval(engine);
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    int removed = 0;
    tProgressIndicator progress;
    progress.Show("Removing Unreferenced Blocks ");
    for (std::int32_t i = 0; i < blocks.GetCount();) {
        progress.Step(i, blocks.GetCount());
        if (RemoveIfUnused(blocks, i))
            ++removed;
        else
            ++i;
    }
    cadResetAllInsertKeysToZeroBase(engine);
    if (removed)
        cadReport(tNoticeKind::Information, "Removed %d unreferenced blocks", removed);
    return removed;
}

int cadRemoveBlocksInRange(tDrawingDocument& engine, std::int32_t start, std::int32_t end) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    const std::int32_t count = blocks.GetCount();
    const std::int32_t high = std::clamp(std::max(start, end), 0, std::max(count - 1, 0));
    const std::int32_t low = std::clamp(std::min(start, end), 0, std::max(count - 1, 0));
    // The blocks outside the range stay, used or not: what they use stays too.
    std::vector<std::int32_t> keptUses;
    for (std::int32_t i = 0; i < count; ++i)
        if (i < low || i > high)
            PushReferences(blocks.GetStyle(i), keptUses);
    MarkUsed(blocks, std::move(keptUses));
    int removed = 0;
    tProgressIndicator progress;
    progress.Show("Removing Blocks in Range ");
    for (std::int32_t i = high; count > 0 && i >= low; --i) {
        progress.Step(high - i, high - low + 1);
        removed += RemoveIfUnused(blocks, i);
    }
    cadResetAllInsertKeysToZeroBase(engine);
    return removed;
}

std::int32_t cadRemoveBlocksCommand(tDrawingDocument& engine) {
    PrepareRemoval(engine);
    const std::int32_t count = engine.GetVirtualDrawing().GetBlocks().GetCount();
    std::int32_t start = 0, end = count - 1;
    char prompt[80];
    std::snprintf(prompt, sizeof prompt, "Enter start and end indexes (between 0 and %d)", count - 1);
    if (engine.Prompts().AskTwoInts(prompt, start, end) != 0)
        return 0;
    int removed = cadRemoveBlocksInRange(engine, start, end);
    if (removed)
        cadReport(tNoticeKind::Information, "Removed %d blocks out of %d. From index %d to %d", removed,
                  count, start, end);
    return 0;
}
