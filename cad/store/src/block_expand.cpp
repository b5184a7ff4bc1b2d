/*
 * Expands block inserts into the transformed objects they stand for, and maintains the block
 * headers and insert records behind them. An insert finds its block by key; cadExpandBlockInsert
 * then gives its callback one transformed copy at a time, while cadPassActuall gives it the stored
 * objects. The callback may expand a nested insert in turn, so the process-wide state keeps a
 * depth and one buffer per level. The other functions work on the block list directly, or reach
 * the inserts of the drawing and of the blocks through cadForEachInsert.
 */
#include "cad/store/block_expand.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "cad/base/line_symbol.h"
#include "cad/base/notices.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// The process-wide expansion state.
struct tExpansion {
    int depth = 0;
    std::vector<std::vector<std::uint8_t>> buffers;  // one per level
    int renameCounter = 0;
    bool missingWarned = false;
    bool passWarned = false;
    bool redoWarned = false;
};

tExpansion& Expansion() {
    static tExpansion state;
    return state;
}

// Null when the insert's key is not in the block list. The cast is there for the wrapper's
// constructor; only the key is read.
std::uint8_t* HeaderOf(tDrawingDocument& engine, const std::uint8_t* insert) {
    return engine.GetVirtualDrawing().GetBlocks().GetByHandle(
        tBlockRecord(const_cast<std::uint8_t*>(insert)).GetKey());
}

// While a load mark is set, a missing block is not reported.
bool Quiet(tDrawingDocument& engine) {
    return engine.GetVirtualDrawing().GetLoadMark() != 0;
}

// Runs the callback over a list of objects with the walk's continue rules.
template <class GetObject>
void RunCallback(tDrawingDocument& engine, std::int32_t count, GetObject&& get, tPatternCallback callback,
                 tPatternWalk* walk) {
    walk->document = &engine;
    walk->drawing = &engine.GetVirtualDrawing();
    // Code 1 moves on, -1 ends the walk, and another value asks for the same index again. The
    // count is fixed at the start, and a null object or a user break ends the walk early.
    for (std::int32_t k = 0; k < count;) {
        walk->object = get(k);
        if (!walk->object)
            return;
        walk->continueCode = 1;
        callback(walk);
        if (walk->continueCode == -1 || engine.Prompts().CheckUserBreak())
            return;
        if (walk->continueCode == 1)
            ++k;
    }
}

double DrawingScale(tDrawingDocument& engine) {
    return cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
}

}  // namespace

// Both name and key are also results: the name comes back as it was really stored, and a key of -1
// is replaced by the new one.
void cadAddBlockHeader(tDrawingDocument& engine, double x, double y, std::string& name, const char* fileName,
                       int kind, int purged, std::int32_t& key, bool rename) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    // A block with this key is kept as it is, and the name is not changed either.
    if (key != -1 && blocks.HasHandle(key))
        return;
    std::string chosen = name.substr(0, 31);
    std::int32_t existing = blocks.FindByName(chosen.c_str());
    if (existing >= 0 && rename) {
        char numbered[40];
        do {
            // The counter runs on through the whole process and is not reset, so the loop only has
            // to go past numbers that happen to be taken.
            cadNumberedName(numbered, name.substr(0, 31).c_str(), Expansion().renameCounter++, 31);
        } while (blocks.FindByName(numbered) >= 0);
        chosen = numbered;
    } else if (existing >= 0) {
        // The stored index names the entry; its header sits at the entry's position.
        std::int32_t oldKey = cadGet<std::int32_t>(blocks.GetStyle(blocks.IndexOfName(chosen.c_str())),
                                                   RecordHeaderLayout::kKey);
        // The objects are freed while the entry still exists, because they are found through its
        // key; removing the entry first would leave them unreachable.
        cadFreeBlockObjects(blocks, oldKey);
        blocks.RemoveByHandle(oldKey);
    }
    std::uint8_t header[kBlockHeaderLength];
    // The drawing's present scale is stored with the block, and cadExpandBlockInsert later
    // compares it with the scale at that time.
    cadFillBlockHeader(header, x, y, 0, DrawingScale(engine), chosen.c_str(), fileName, kind, purged);
    if (engine.GetVirtualDrawing().loadDepth != 0)
        cadSetBlockFlags(header, cadBlockFlags(header) | kBlockMadeWhileLoading);
    std::int32_t added;
    if (key == -1) {
        // The new key is taken from the header afterwards, where the list has entered it.
        added = blocks.AddWithNewHandle(chosen.c_str(), kBlockHeaderLength, header);
        key = cadGet<std::int32_t>(header, RecordHeaderLayout::kKey);
    } else {
        cadPut(header, RecordHeaderLayout::kKey, key);
        added = blocks.AddWithHandle(chosen.c_str(), kBlockHeaderLength, header);
    }
    // A refused header does not pass its object list to the blocks, so the list is freed here.
    if (added < 0)
        cadPatListFreeEntries(cadBlockObjects(header));
    name = chosen;
}

// With 0 all inserts are expanded; another value lets through only those whose resolved pen is
// equal to it.
std::int16_t cadInsertPenFilter = 0;

// Fills the shared prototype, from which AddElement makes the new record. It is drawn only on
// request and outside a load; a null result means that nothing was added.
std::uint8_t* cadAddBlockInsert(tDrawingDocument& engine, int key, const char* name, double x, double y,
                                double z, double sx, double sy, double sz, double rotation, bool draw,
                                const char* externalFile) {
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    cadFillBlockInsert(prototype, key, name, x, y, z, sx, sy, sz, rotation, externalFile);
    std::uint8_t* added = engine.AddElement(kRecBlockInsert);
    if (draw && added && engine.GetVirtualDrawing().GetLoadMark() == 0)
        engine.DrawElement(added);
    return added;
}

void cadExpandBlockInsert(tDrawingDocument& engine, const std::uint8_t* insert, tPatternCallback callback,
                          tPatternWalk* walk) {
    tExpansion& state = Expansion();
    // The ByBlock pen and line type of the elements drawn.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    std::int32_t pen = cadGet<std::int32_t>(insert, InsertLayout::kPen);
    const tLayerTable& layers = engine.GetLayerTable();
    // A pen of 256 is replaced by that of the layer being drawn, if there is a valid one;
    // otherwise 256 stays. The filter below compares the replaced value.
    if (pen == 256 && engine.GetDrawLayer() >= 0 && engine.GetDrawLayer() < layers.GetCount())
        pen = layers.layers[static_cast<std::size_t>(engine.GetDrawLayer())].GetPen();
    cadPut(prototype, InsertLayout::kPen, pen);
    if (cadInsertPenFilter != 0 && cadInsertPenFilter != pen)
        return;
    cadPut(prototype, InsertLayout::kLineType, cadGet<std::int16_t>(insert, InsertLayout::kLineType));
    std::uint8_t* header = HeaderOf(engine, insert);
    if (!header) {
        if (!state.missingWarned && !Quiet(engine)) {
            state.missingWarned = true;
            cadReport(tNoticeKind::Warning, "Block index %d not found in drawing",
                      tBlockRecord(const_cast<std::uint8_t*>(insert)).GetKey());
        }
        return;
    }
    // The depth can be 0 up to and including kMaxBlockNesting here, so there is one level more
    // than the constant. This also ends blocks that contain themselves.
    if (state.depth > kMaxBlockNesting)
        return;
    // Room for every level at once: a nested expansion must not move the
    // buffer an outer level is still working in.
    state.buffers.reserve(kMaxBlockNesting + 1);
    // Grows within the reserved room, so the references held by outer levels stay valid.
    if (state.buffers.size() <= static_cast<std::size_t>(state.depth))
        state.buffers.resize(static_cast<std::size_t>(state.depth) + 1);
    std::vector<std::uint8_t>& buffer = state.buffers[static_cast<std::size_t>(state.depth)];
    // Sized for the largest object, so that a stored object fits whatever its length.
    buffer.resize(static_cast<std::size_t>(cadMaxPatternSize));
    // Lowered again at the end. A return added in between would use up one level for the rest of
    // the run.
    ++state.depth;
    const double bx = cadGet<double>(header, BlockHeaderLayout::kBaseX);
    const double by = cadGet<double>(header, BlockHeaderLayout::kBaseY);
    const double ix = cadGet<double>(insert, InsertLayout::kX), iy = cadGet<double>(insert, InsertLayout::kY);
    // Makes up for a drawing scale that has changed since the block was stored: stored at 100 and
    // shown at 50, the ratio is 2, and an insert scale of 1.5 becomes 3.
    const double ratio = cadGet<double>(header, BlockHeaderLayout::kStoreScale) / DrawingScale(engine);
    const double sx = cadGet<double>(insert, InsertLayout::kScaleX) * ratio;
    const double sy = cadGet<double>(insert, InsertLayout::kScaleY) * ratio;
    const double rotation = cadGet<double>(insert, InsertLayout::kRotation);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const bool changed = vd.IsChanged();
    vd.blockExpansion = true;
    const std::uint16_t mark = cadSingleEntityMark;
    // The list and its count are taken once, so the callback must not remove this block or its
    // objects while the walk runs.
    tPatList* objects = cadBlockObjects(header);
    RunCallback(
        engine, objects ? cadPatListCount(objects) : 0,
        [&](std::int32_t k) -> std::uint8_t* {
            const std::uint8_t* stored = cadPatListGet(objects, k);
            if (!stored)
                return nullptr;
            // Copied afresh for each request, so a repeated index does not transform the same copy
            // twice.
            std::memcpy(buffer.data(), stored, static_cast<std::size_t>(cadPatListSize(objects, k)));
            // The mark is 0 only during the transformation and is back before the callback runs,
            // which therefore sees the caller's value.
            cadSingleEntityMark = 0;
            // Scales about the block's base point and shifts that point onto the insert point.
            // With base (10,0), insert (100,50) and scale 2, the point (11,0) comes to (102,50).
            engine.TransformPattern(buffer.data(), ix - bx, iy - by, bx, by, 1, 0, sx, sy, false);
            // The turn is a separate call because it goes about the insert point, where the base
            // now lies: 90 degrees takes (102,50) to (100,52). Angles of practically zero are left
            // out.
            if (std::fabs(rotation) > 1e-12) {
                const double r = rotation / kDegreesPerRadian;
                engine.TransformPattern(buffer.data(), 0, 0, ix, iy, std::cos(r), std::sin(r), 1, 1, false);
            }
            cadSingleEntityMark = mark;
            return buffer.data();
        },
        callback, walk);
    vd.SetChanged(changed);  // a copy was transformed, not the drawing
    vd.blockExpansion = false;
    --state.depth;
}

// Gives the callback the block's own objects, in block coordinates and without the insert's shift,
// scale or rotation. What the callback changes is changed in the block, and so for all its
// inserts.
void cadPassActuall(tDrawingDocument& engine, const std::uint8_t* insert, tPatternCallback callback,
                    tPatternWalk* walk) {
    std::uint8_t* header = HeaderOf(engine, insert);
    if (!header) {
        if (!Expansion().passWarned && !Quiet(engine)) {
            Expansion().passWarned = true;
            cadReport(tNoticeKind::Warning, "PassActuall: Block index %d not found in drawing",
                      tBlockRecord(const_cast<std::uint8_t*>(insert)).GetKey());
        }
        return;
    }
    tPatList* objects = cadBlockObjects(header);
    RunCallback(
        engine, objects ? cadPatListCount(objects) : 0,
        [&](std::int32_t k) { return cadPatListGet(objects, k); }, callback, walk);
}

// Recomputes the extents in each block header from the block's objects.
void cadRedoAllBlockMaxMin(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        std::uint8_t* header = blocks.GetStyle(i);
        // Starts from a fresh summary for each block, so extents can shrink as well as grow, and
        // an empty block gets the initial values.
        tDrawingSummary summary;
        cadInitDrawingEntry(summary);
        tPatList* objects = cadBlockObjects(header);
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k) {
            // The object's own extents are renewed first, since the summary grows from them.
            engine.UpdateObjectExtents(cadPatListGet(objects, k));
            cadGrowExtents(summary, cadPatListGet(objects, k));
        }
        std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
    }
    engine.GetVirtualDrawing().SetChanged(true);
}

// Calls f for the insert records in the drawing and then for those inside blocks. A nested insert
// is met once in its block, not once for each place where the block is shown. The record is passed
// in place, so f can change its fields directly.
void cadForEachInsert(tDrawingDocument& engine, const std::function<void(std::uint8_t*)>& f) {
    auto visitInserts = [&f](std::uint8_t* object) {
        cadForEachElement(object, [&f](std::uint8_t* e) {
            if (cadRecordType(e) == kRecBlockInsert)
                f(e);
            return true;
        });
    };
    tPatternWalk walk;
    // The callback captures nothing and gets the visitor through this pointer; the local object
    // outlives the walk.
    walk.data = &visitInserts;
    engine.ForEachPattern(
        [](tPatternWalk* w) { (*static_cast<decltype(visitInserts)*>(w->data))(w->object); }, &walk);
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            visitInserts(cadPatListGet(objects, k));
    }
}

// Multiplies the three scale factors of the inserts, also of those inside blocks, and leaves their
// positions alone.
void cadScaleAllInserts(tDrawingDocument& engine, double factor) {
    cadForEachInsert(engine, [&](std::uint8_t* e) {
        for (std::int32_t offset :
             {InsertLayout::kScaleX, InsertLayout::kScaleY, InsertRecordLayout::kScaleZ})
            cadPut(e, offset, cadGet<double>(e, offset) * factor);
    });
    engine.GetVirtualDrawing().SetChanged(true);
}

// Does for the whole list what cadScaleBlock does for one key: each block is scaled about its own
// base point.
void cadScaleAllBlocks(tDrawingDocument& engine, double factor) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        const std::uint8_t* header = blocks.GetStyle(i);
        const double bx = cadGet<double>(header, BlockHeaderLayout::kBaseX);
        const double by = cadGet<double>(header, BlockHeaderLayout::kBaseY);
        tPatList* objects = cadBlockObjects(header);
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            engine.TransformPattern(cadPatListGet(objects, k), 0, 0, bx, by, 1, 0, factor, factor, false);
    }
}

// Divides the x and y scales of inserts whose block is in the list; z is not touched. Without a
// list, or with a factor of 0 that could not divide, nothing is done.
void cadDivideInsertScales(tDrawingDocument& engine, double factor, const UI_LIST* scaled) {
    if (!scaled || factor == 0)
        return;
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    bool changed = false;
    cadForEachInsert(engine, [&](std::uint8_t* e) {
        // Keys are positions here (the rescale runs on zero-based keys).
        const std::int16_t key = tBlockRecord(e).GetKey();
        const std::uint8_t* header = key >= 0 && key < blocks.GetCount() ? blocks.GetStyle(key) : nullptr;
        if (!header) {
            static bool warned = false;
            if (!warned) {
                warned = true;
                cadReport(tNoticeKind::Warning, "Scale block: block key %d not found in drawing", key);
            }
            return;
        }
        // The insert's key served as a position above, but the list holds block keys, so the key
        // in the header is the one to look for.
        if (!cadLineSymbolListHas(
                scaled, static_cast<std::int16_t>(cadGet<std::int32_t>(header, RecordHeaderLayout::kKey))))
            return;
        cadPut(e, InsertLayout::kScaleX, cadGet<double>(e, InsertLayout::kScaleX) / factor);
        cadPut(e, InsertLayout::kScaleY, cadGet<double>(e, InsertLayout::kScaleY) / factor);
        changed = true;
    });
    if (changed)
        engine.GetVirtualDrawing().SetChanged(true);
}

// Creates an entry from another block's header under the given key; the objects are not copied
// here. The result is -1 if the name is taken or the list refuses the entry.
std::int32_t cadCopyBlockIn(tDrawingDocument& engine, std::int32_t key, const std::uint8_t* other) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    const char* name = cadTextField(other, BlockHeaderLayout::kName);
    if (blocks.FindByName(name) >= 0)
        return -1;
    const std::uint32_t flags = cadBlockFlags(other);
    std::uint8_t header[kBlockHeaderLength];
    // Kind and purged are unpacked from the two low bytes of the flags, so 0x0104 gives kind 4 and
    // purged 1. Higher flag bits are not carried over.
    cadFillBlockHeader(header, cadGet<double>(other, BlockHeaderLayout::kBaseX),
                       cadGet<double>(other, BlockHeaderLayout::kBaseY),
                       cadGet<double>(other, BlockHeaderLayout::kBaseZ),
                       cadGet<double>(other, BlockHeaderLayout::kStoreScale), name,
                       cadTextField(other, BlockHeaderLayout::kFileName), static_cast<int>(flags & 0xFF),
                       static_cast<int>((flags >> 8) & 0xFF));
    cadPut(header, RecordHeaderLayout::kKey, key);
    if (blocks.AddWithHandle(name, kBlockHeaderLength, header) < 0) {
        // The refused header still owns the object list made for it, so that is released before
        // leaving.
        cadReleaseBlockObjects(header);
        return -1;
    }
    return key;
}

// Takes a position in the block list, not a key. A given fileName buffer needs room for 260 bytes
// and is written only when the block is an external reference.
int cadIsInsertXRef(tDrawingDocument& engine, std::int32_t position, char* fileName) {
    const std::uint8_t* header = engine.GetVirtualDrawing().GetBlocks().GetStyle(position);
    if (!header || !(cadBlockFlags(header) & kBlockXref))
        return 0;
    if (fileName) {
        std::strncpy(fileName, cadTextField(header, BlockHeaderLayout::kFileName), 259);
        // strncpy adds no terminator when the name fills all 259 bytes.
        fileName[259] = 0;
    }
    return 1;
}

// Refreshes the name stored in each insert from the block its key points to. An insert whose key
// is unknown keeps its old name.
void cadFixInsertNames(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    cadForEachInsert(engine, [&](std::uint8_t* e) {
        if (const char* name = blocks.GetNameByHandle(tBlockRecord(e).GetKey()))
            cadPutTextField(e, InsertRecordLayout::kName, 33, name);
    });
    engine.GetVirtualDrawing().SetChanged(true);
    engine.SetDataDirty(true);
}
