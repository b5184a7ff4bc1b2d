#pragma once
// Merging the blocks of a file being loaded into the drawing's blocks. The
// merge sets the drawing's block list aside while the file is read (the file's
// blocks fill a fresh list), then adds the file's blocks under free keys, or
// reuses a drawing block of the same name, and re-keys the inserts and symbol
// lines that the load marked new. A merge that never runs puts the drawing's
// blocks back when it ends.

#include <cstdint>
#include <unordered_map>

#include "cad/base/cad_export.h"
#include "cad/store/style_list.h"

class tDrawingDocument;

using tBlockKeyMap = std::unordered_map<std::int32_t, std::int32_t>;

// Every insert and symbol line of the drawing and of all blocks: mode 0 clears
// the new mark, mode 2 sets it, mode 1 re-keys the marked ones through the map
// and clears their mark. A marked reference whose key the map lacks is warned
// about once and becomes a deleted record, so it cannot name another block.
CAD_EXPORT void cadClearInsertNew(tDrawingDocument& engine, int mode, const tBlockKeyMap* map);

// Circular references in blocks become deleted records (inserts) or solid
// lines (symbol lines); chains deeper than the block count are cut.
CAD_EXPORT void cadCheckBlockRecursion(tDrawingDocument& engine);

// Layer indices of every block object through a correspondence table.
CAD_EXPORT void cadRemapBlockLayers(tDrawingDocument& engine, const std::int16_t* table, int count);

class CAD_EXPORT tBlockMerge {
public:
    explicit tBlockMerge(tDrawingDocument& engine);
    ~tBlockMerge();
    tBlockMerge(const tBlockMerge&) = delete;
    tBlockMerge& operator=(const tBlockMerge&) = delete;

    void Merge();
    bool IsMerged() const { return m_merged; }
    // After Merge: the file's block keys to the drawing's (null before).
    const tBlockKeyMap* GetKeyMap() const { return m_merged ? &m_map : nullptr; }

private:
    tDrawingDocument& m_engine;
    StyleListbyHandle m_kept{"BLOCKS"};
    tBlockKeyMap m_map;
    bool m_merged = false;
};
