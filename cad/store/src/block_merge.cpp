/*
 * Joins the block definitions of a newly read drawing into those the document already had.
 * Building a tBlockMerge unmarks the existing references and sets the old block list aside. The
 * document's list then fills with the incoming blocks, and Merge folds these into the kept list,
 * recording old key to new key as it goes. A last walk over the drawing and block objects rewrites
 * the references still marked as new. Without a completed Merge, the destructor puts the old list
 * back. The recursion check and the layer remap work on the document's current blocks on their
 * own.
 */
#include "cad/store/block_merge.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/notices.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// Runs on from one merge to the next, so a later merge does not start again at numbers already
// given out.
int gRenameCounter = 0;
// Stays set once raised: the lookup warning is reported for the first failure and not for each
// reference.
bool gLookupWarned = false;

// Offsets of the key and line-type byte of a reference, or false for other records.
bool SymbolLineFields(std::uint8_t* e, std::int32_t& keyOffset, std::int32_t& typeOffset) {
    switch (cadRecordType(e)) {
        case kRecLine:
            keyOffset = LineLayout::kStyle, typeOffset = LineLayout::kLineType;
            break;
        case kRecArc:
            keyOffset = ArcLayout::kStyle, typeOffset = ArcLayout::kLineType;
            break;
        case kRecPolyline:
            keyOffset = PolylineLayout::kStyle, typeOffset = PolylineLayout::kLineType;
            break;
        default:
            return false;
    }
    // The offsets are already filled in for a line, arc or polyline of another line type, so the
    // result must be tested before they are used.
    return e[typeOffset] == kSymbolLineType;
}

template <class F>
void ForEachBlockObject(tDrawingDocument& engine, F&& f) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            f(cadPatListGet(objects, k));
    }
}

// Mode 0 unmarks every reference, mode 2 marks every one, and mode 1 remaps the marked ones. The
// map is read in mode 1 alone and may be null otherwise.
struct tInsertWalk {
    int mode;
    const tBlockKeyMap* map;
    bool changed = false;
};

void VisitReferences(std::uint8_t* object, tInsertWalk& w) {
    cadForEachElement(object, [&](std::uint8_t* e) {
        std::int32_t keyOffset = 0, typeOffset = 0;
        bool insert = cadRecordType(e) == kRecBlockInsert;
        if (!insert && !SymbolLineFields(e, keyOffset, typeOffset))
            return true;
        if (insert)
            keyOffset = InsertLayout::kBlockKey;
        auto setNew = [&](int on) {
            insert ? tBlockRecord(e).SetBit3(on) : tRecordFlags(e).SetSymbolLine(on != 0);
        };
        // The new mark is bit 3 on an insert and the symbol-line flag on a line, arc or polyline.
        bool isNew = insert ? tBlockRecord(e).GetBit3() != 0 : tRecordFlags(e).IsSymbolLine();
        if (w.mode != 1) {
            setNew(w.mode == 2);
            return true;
        }
        if (!isNew)
            return true;
        // Unmarking comes with the remap, so a key is translated once. With 3 -> 7 and 7 -> 9 in
        // the map, a reference to 3 ends at 7, and another mode 1 walk leaves it there.
        setNew(0);
        auto found = w.map->find(cadGet<std::int16_t>(e, keyOffset));
        if (found != w.map->end()) {
            cadPut<std::int16_t>(e, keyOffset, static_cast<std::int16_t>(found->second));
            w.changed = true;
            return true;
        }
        if (!gLookupWarned) {
            gLookupWarned = true;
            cadReport(tNoticeKind::Warning, "Block Correspondance .. map lookup failed");
        }
        // Its block is not in the file: keeping the key would name a block of the drawing.
        if (insert) {
            cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecDeleted);
            tPatternHeader(object).Flags().SetHasDeleted(true);
        } else {
            // A line still has its own geometry to show, so it is kept and becomes solid where an
            // insert is deleted.
            e[typeOffset] = 1;
            cadPut<std::int16_t>(e, keyOffset, 0);
        }
        return true;
    });
}

void VisitReferencesWalk(tPatternWalk* walk) {
    VisitReferences(walk->object, *static_cast<tInsertWalk*>(walk->data));
}

}  // namespace

void cadClearInsertNew(tDrawingDocument& engine, int mode, const tBlockKeyMap* map) {
    tInsertWalk context{mode, map};
    tPatternWalk walk;
    walk.data = &context;
    engine.ForEachPattern(VisitReferencesWalk, &walk);
    // Blocks may hold inserts and symbol lines of other blocks, so their objects need the same
    // pass as the drawing's own.
    ForEachBlockObject(engine, [&](std::uint8_t* object) { VisitReferences(object, context); });
    engine.GetVirtualDrawing().SetChanged(true);
    // Inserts now name other blocks: the extents that hold them follow.
    if (context.changed)
        cadRecomputeAllExtents(engine);
}

namespace {

// chain[0] is the block being checked and chain[d] the block entered at depth d. At a given depth
// only the first depth entries are ancestors; what lies beyond is left over from other branches.
struct tRecursion {
    StyleListbyHandle* blocks;
    std::vector<std::int32_t> chain;
    int depth = 0;
    bool deleteFlag = false;
};

void VisitBlock(tRecursion& r, std::int32_t key);

void VisitObject(tRecursion& r, std::uint8_t* object) {
    ++r.depth;
    if (r.depth > static_cast<int>(r.chain.size()) - 2) {
        cadReport(tNoticeKind::Warning, "Block index %d recursion depth too deep, block deleted", r.chain[0]);
        r.deleteFlag = true;
        --r.depth;
        return;
    }
    cadForEachElement(object, [&](std::uint8_t* e) {
        std::int32_t keyOffset = 0, typeOffset = 0;
        bool insert = cadRecordType(e) == kRecBlockInsert;
        if (!insert && !SymbolLineFields(e, keyOffset, typeOffset))
            return true;
        std::int32_t key = insert ? tBlockRecord(e).GetKey() : cadGet<std::int16_t>(e, keyOffset);
        // The search stops at the current depth. If block 5 inserts 6 and 6 inserts 5, the second
        // insert is met at depth 2 with the chain 5, 6, so 5 is found and that insert is deleted.
        // Two inserts of 6 side by side in block 5 are no circle.
        bool circular =
            std::find(r.chain.begin(), r.chain.begin() + r.depth, key) != r.chain.begin() + r.depth;
        if (insert) {
            if (circular) {
                cadReport(tNoticeKind::Warning, "Block index %d is a circular reference. References deleted",
                          key);
                cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecDeleted);
                tPatternHeader(object).Flags().SetHasDeleted(true);
                return true;
            }
            // The key must be in the chain before descending, because the objects below are
            // compared with it.
            r.chain[static_cast<std::size_t>(r.depth)] = key;
            r.deleteFlag = false;
            VisitBlock(r, key);
            if (r.deleteFlag) {
                cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecDeleted);
                tPatternHeader(object).Flags().SetHasDeleted(true);
            }
        } else if (circular) {
            static const char* const kWhat[] = {"Line", "ArcLine", "PolyLine"};
            int which = cadRecordType(e) == kRecLine ? 0 : cadRecordType(e) == kRecArc ? 1 : 2;
            cadReport(tNoticeKind::Warning,
                      "%s Symbol index %d is a circular reference. Linetype changed to solid", kWhat[which],
                      key);
            e[typeOffset] = 1;
            cadPut<std::int16_t>(e, keyOffset, 0);
        } else {
            r.chain[static_cast<std::size_t>(r.depth)] = key;
            r.deleteFlag = false;
        }
        return true;
    });
    --r.depth;
}

void VisitBlock(tRecursion& r, std::int32_t key) {
    std::uint8_t* header = r.blocks->GetByHandle(key);
    tPatList* objects = header ? cadBlockObjects(header) : nullptr;
    for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
        VisitObject(r, cadPatListGet(objects, k));
}

}  // namespace

void cadCheckBlockRecursion(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    // A chain without repeats enters each block at most once, so its depth cannot exceed the block
    // count. The two extra entries make the depth limit in VisitObject equal that count and keep
    // chain[depth] in range.
    tRecursion r{&blocks, std::vector<std::int32_t>(static_cast<std::size_t>(blocks.GetCount()) + 2, -1)};
    // Each block takes a turn as the root. Cuts are made in the records at once, so a circle
    // broken from one root is no longer there for the next.
    for (std::int32_t p = 0; p < blocks.GetCount(); ++p) {
        std::fill(r.chain.begin(), r.chain.end(), -1);
        std::int32_t key = cadGet<std::int32_t>(blocks.GetStyle(p), RecordHeaderLayout::kKey);
        r.chain[0] = key;
        r.depth = 0;
        VisitBlock(r, key);
    }
}

// The table is indexed by old layer number. With {0, 4} and a count of 2, layer 1 becomes 4, while
// layer 5 or a negative layer is left as it is.
void cadRemapBlockLayers(tDrawingDocument& engine, const std::int16_t* table, int count) {
    ForEachBlockObject(engine, [&](std::uint8_t* object) {
        tPatternHeader h(object);
        int layer = h.GetLayer();
        if (layer >= 0 && layer < count)
            h.SetLayer(table[layer]);
    });
}

// The marks must be cleared before the swap, since the walk reaches block objects through the
// document's list and would miss those already set aside. Afterwards a mark tells an incoming
// reference from an old one.
tBlockMerge::tBlockMerge(tDrawingDocument& engine) : m_engine(engine) {
    cadClearInsertNew(engine, 0, nullptr);
    m_kept.SwapEntries(engine.GetVirtualDrawing().GetBlocks());
}

// The incoming blocks are deleted with their objects before the swap, which then leaves the
// emptied list in m_kept.
tBlockMerge::~tBlockMerge() {
    if (m_merged)
        return;
    StyleListbyHandle& current = m_engine.GetVirtualDrawing().GetBlocks();
    cadDeleteAllBlocks(current);
    current.SwapEntries(m_kept);
}

void tBlockMerge::Merge() {
    StyleListbyHandle& fresh = m_engine.GetVirtualDrawing().GetBlocks();
    m_map.clear();
    m_map.reserve(static_cast<std::size_t>(fresh.GetCount()));
    // With no earlier blocks there is nothing to collide with: the incoming list stays in place
    // with its keys, and the map stays empty.
    if (m_kept.GetCount() == 0) {
        m_merged = true;
        return;
    }
    std::vector<std::uint8_t> header(kBlockHeaderLength);
    tProgressIndicator progress;
    progress.Show("Merging Blocks ");
    for (std::int32_t i = 0; i < fresh.GetCount(); ++i) {
        progress.Step(i, fresh.GetCount());
        std::memcpy(header.data(), fresh.GetStyle(i), kBlockHeaderLength);
        std::string name = fresh.GetName(i);
        std::int32_t key = cadGet<std::int32_t>(header.data(), RecordHeaderLayout::kKey);
        std::int32_t at = m_kept.FindByName(name.c_str());
        if (at >= 0 && name[0] == '*') {
            char numbered[40];
            // Names starting with '*' are renamed and not matched, so both definitions survive.
            // "*D" with the counter at 12 becomes "*D12", or "*D13" if either list has that name.
            // Renaming the incoming entry as well lets later rounds see the name as taken.
            do {
                cadNumberedName(numbered, name.c_str(), gRenameCounter++, 31);
            } while (m_kept.FindByName(numbered) >= 0 || fresh.FindByName(numbered) >= 0);
            name = numbered;
            fresh.Rename(i, numbered);
            at = -1;
        }
        if (at >= 0) {
            // On an equal name the kept definition wins. If "DOOR" is 3 in the incoming list and 7
            // in the kept one, the map gets 3 -> 7 and the incoming objects are freed.
            m_map[key] = cadGet<std::int32_t>(m_kept.GetStyle(at), RecordHeaderLayout::kKey);
            cadFreeBlockObjectsAt(fresh, i);
            continue;
        }
        std::int32_t newKey = m_kept.NextFreeHandle();
        cadPut(header.data(), RecordHeaderLayout::kKey, newKey);
        cadPutTextField(header.data(), BlockHeaderLayout::kName, BlockHeaderLayout::kNameSize, name.c_str());
        if (m_kept.AddWithHandle(name.c_str(), kBlockHeaderLength, header.data()) < 0) {
            // No map entry is made, so the final walk deletes the inserts of this block and turns
            // its symbol lines solid.
            cadFreeBlockObjectsAt(fresh, i);
            continue;
        }
        // The object list now belongs to the kept list's copy.
        cadPut<std::int32_t>(fresh.GetStyle(i), BlockHeaderLayout::kObjects, 0);
        m_map[key] = newKey;
    }
    // The merged list must be in the document before the final walk, which also has to reach
    // references inside the blocks just added. The headers left in m_kept no longer own objects,
    // so deleting them leaves the merged blocks' lists alone.
    fresh.SwapEntries(m_kept);
    cadDeleteAllBlocks(m_kept);
    cadRedoAllBlockMaxMin(m_engine);
    cadClearInsertNew(m_engine, 1, &m_map);
    m_merged = true;
}
