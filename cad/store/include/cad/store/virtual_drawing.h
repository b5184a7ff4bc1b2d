#pragma once
// The drawing of one window as a table of numbered virtual drawings. Each is a
// record stream with a backing store (a memory block or a temporary file);
// exactly one is the drawing in memory, held in the working block (or used in
// place in its memory store). New objects are built in the current-object
// buffer and closed into the drawing in memory; when that is full they
// overflow into the last or a new virtual drawing.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/object_index.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/store_blocks.h"
#include "cad/store/style_list.h"
#include "cad/store/vmem_settings.h"

class tDrawingDocument;

struct tPointXY {
    double x = 0;
    double y = 0;
};

inline constexpr int kStoreNameSize = 13;
inline constexpr int kEntryNameSize = 10;
inline constexpr std::int32_t kEmptyDrawingLength = kDrgHeaderLength;
inline constexpr std::int32_t kGeometryStoreSize = 9216;

struct tDrawingEntry {
    tDrawingSummary summary;
    // "." and the index of its memory store, or the temporary file name.
    char store[kStoreNameSize] = {};
    char name[kEntryNameSize] = {};
    std::int32_t storedLength = 0;
    std::uint8_t changeable = 1;
    double clip[4] = {-9.9e100, -9.9e100, 9.9e100, 9.9e100};
    double insertX = 0, insertY = 0;
    float scale = 1, rotation = 0;
    std::uint8_t holdsFileblocks = 0;
    std::uint8_t visited = 0;
    std::int16_t seedId = 0;
    std::uint8_t level = 0;
    std::uint8_t further = 0;
    // The boxes of the stored objects, built when the drawing is written to its store.
    std::shared_ptr<const tObjectIndex> index;

    bool InMemoryStore() const { return store[0] == '.'; }
};

// How a new virtual drawing is placed (seed levels set more than the defaults).
struct tDrawingPlacement {
    double clip[4] = {-9.9e100, -9.9e100, 9.9e100, 9.9e100};
    double insertX = 0, insertY = 0;
    float scale = 1, rotation = 0;
    std::int16_t seedId = 0;
    std::uint8_t level = 0;
    std::uint8_t further = 0;
};

class CAD_EXPORT tVirtualDrawing {
public:
    explicit tVirtualDrawing(tDrawingDocument& engine);
    ~tVirtualDrawing();
    tVirtualDrawing(const tVirtualDrawing&) = delete;
    tVirtualDrawing& operator=(const tVirtualDrawing&) = delete;

    // Table of virtual drawings.
    int adddrg(int position, bool changeable, const char* name, const tDrawingPlacement& placement);
    void deltmpstorage(int n);
    void deldrg(int n);
    void removedrg(int n);
    void DropEmptyDrawings();
    int getdrglevel(int n) const;
    void setclip(int n);
    long SizeInKilobytes() const;
    void MoveLastToFront();
    bool IsEmpty() const { return m_top == FirstObject(); }
    bool DrawingIsEmpty() const;
    int AddChangeableDrawing();
    int GetDrawingCount() const { return static_cast<int>(m_table.size()); }
    const tDrawingEntry& GetEntry(int n) const { return m_table[static_cast<std::size_t>(n)]; }
    tDrawingEntry& Entry(int n) { return m_table[static_cast<std::size_t>(n)]; }
    int GetCurrentDrawing() const { return m_currentDrawing; }

    // Swapping.
    int WriteTempDrawing();
    int loadram(int n);
    int SelectDrawing(int n);
    int SelectChangeableDrawing();
    int throw_and_load(int n, int pass, const tPatternWalk& walk);
    bool IsNearlyFull() const;

    // The drawing in memory.
    bool HasWorkingBlock() const { return m_work != nullptr; }
    const std::uint8_t* WorkingBlock() const { return m_work.get(); }
    // The memory store of entry n, null for a file store.
    const std::uint8_t* MemoryStoreOf(int n) const { return MemoryStore(GetEntry(n)); }
    std::uint8_t* DrawingStart() const { return m_drawStart; }
    std::uint8_t* FirstObject() const { return m_drawStart + kDrgHeaderLength; }
    std::uint8_t* TopOfObjects() const { return m_top; }
    std::int32_t StreamLength() const { return static_cast<std::int32_t>(m_top - m_drawStart); }

    // The current object and its elements.
    std::uint8_t* CurrentObject() { return m_current.data(); }
    std::uint8_t* CurrentObjectEnd() { return m_current.data() + m_currentEnd; }
    bool IsCurrentObject(const std::uint8_t* object) const { return object == m_current.data(); }
    std::uint8_t* addel(int type);
    // Appends a copy of a ready record (its own length) to the current object.
    std::uint8_t* AppendElement(const std::uint8_t* record);
    int addpat(const char* name);
    // Appends a whole object read from a file at the top of the changeable
    // drawing in memory, moving to a new virtual drawing when it is full.
    int AppendObject(const std::uint8_t* object);
    void InitCurrentPattern(const char* name);
    int reprodpat(std::uint8_t* object, int mark);
    int MakePatternCurrent(std::uint8_t* object);
    int DeletePattern(std::uint8_t* object);
    // Rewrites a stored object of the drawing in memory where it lies with a
    // saved copy of its own length; -1, nothing changed, when it does not fit.
    int ReplacePattern(std::uint8_t* object, const std::uint8_t* copy, std::int32_t length);
    // The object being built becomes a saved copy; -1 when it is too long.
    int RestoreCurrentObject(const std::uint8_t* copy, std::int32_t length);
    void RemoveElement(std::uint8_t* object, std::uint8_t* element);
    // Changes an element's length in place: the bytes behind it move, and the
    // object's length and the end of the current object or the top follow.
    int ResizeElement(std::uint8_t* object, std::uint8_t* element, std::int32_t newLength);
    bool IsProtectedPattern() const;
    void CheckTopElement();
    void CheckTopPattern();
    void CheckStoreNames();

    // Objects between drawings.
    int MovePatternBetweenDrawings(int to, int position, int& from, std::uint8_t*& object,
                                   std::uint8_t*& element);
    void MoveOverFlowPatsToNewDrg();
    int NewDrawingForOverflow(std::int32_t objectLength);
    int AddDrawingLikeCurrent();

    // Moves an element into an object of its own at the front of drawing 0,
    // so that it is drawn first.
    int MoveElementToBack(std::uint8_t* object, std::uint8_t* element);

    // Bitmap records (type 48).
    int TrimBitmapRecord(std::uint8_t* object, std::uint8_t* element);
    int TrimFoundBitmap();
    int ReplaceBitmapData(std::uint8_t* object, std::uint8_t* element, const std::vector<tPointXY>& vertices);
    int SetBitmapTiles(const std::vector<tPointXY>& vertices, std::uint8_t* object, std::uint8_t* element);

    // Checks every stored object of the drawing in memory; false at the first bad one.
    bool CheckStoredObjects();

    // Purging.
    void Purge();
    void PurgePattern(std::uint8_t* object);

    // Starts a walk over every virtual drawing: drawing 0 in memory, all
    // unvisited but the current one. -1 when drawing 0 cannot be had.
    int StartWalk();
    // Keeping a walk valid after a callback.
    int ResyncWalk(int& drawingNumber, std::uint8_t*& position);

    // Construction geometry.
    void InitGeometryStore();
    std::uint8_t* AddGeometryRecord(int type);
    std::int32_t GeometryStoreLength() const { return m_geometryTop; }
    const std::uint8_t* GeometryStore() const { return m_geometry.data(); }
    std::int32_t GeometryBase() const { return m_geometryBase; }
    // Takes a whole store read from a file (header record first, the records
    // from base); false, the store unchanged, when it does not fit.
    bool ReplaceGeometryStore(const std::uint8_t* bytes, std::int32_t length, std::int32_t base);

    // State read and set by the engine and the commands.
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool on) {
        if (on)
            MarkChanged();
        else
            m_changed = false;
    }
    // The index of drawing n when it describes the drawing's objects as they
    // are now (for the drawing in memory: unchanged since it was stored), else null.
    const tObjectIndex* ValidIndex(int n) const;
    bool IsTouched() const { return m_touched; }
    void SetTouched(bool on) { m_touched = on; }
    std::int32_t GetObjectCounter() const { return m_objectCounter; }
    void SetObjectCounter(std::int32_t counter) { m_objectCounter = counter; }
    std::uint16_t GetLoadMark() const { return m_loadMark; }
    void SetLoadMark(std::uint16_t mark) { m_loadMark = mark; }
    StyleListbyHandle& GetBlocks() { return m_blocks; }
    void Close();
    bool IsClosing() const { return m_closing; }

    int foundDrawing = -1;
    std::uint8_t* foundObject = nullptr;
    std::uint8_t* foundElement = nullptr;
    std::FILE* macroOutput = nullptr;
    std::int32_t loadDepth = 0;
    bool blockExpansion = false;
    std::int32_t seedCounter = 0;
    // While set, data items of kind 2 get no mark on the view.
    bool kind2MarksSuppressed = false;
    // While set (SELECTNEW), every element added is made selected with its object.
    std::int32_t selectNew = 0;

private:
    // Buffers follow the maximum object length when it is raised at run time.
    void FollowMaxPatternSize();
    void RebuildSummary(tDrawingEntry& entry);
    // The drawing in memory changes: its stored index no longer describes it.
    void MarkChanged();
    void BuildIndex(tDrawingEntry& entry);
    // Writes the drawing in memory before another takes the working block: a
    // memory store then takes the working block itself, and its own block
    // becomes the working block, with no copy.
    int WriteTempDrawingAndLeave();
    int WriteTempDrawing(bool leaving);
    void ReleaseStore(tDrawingEntry& entry);
    std::uint8_t* MemoryStore(const tDrawingEntry& entry) const;
    bool GiveStore(tDrawingEntry& entry);
    // Appends a whole object at the top of the drawing in memory.
    void AppendAtTop(const std::uint8_t* object, std::int32_t length);
    // Removes the bytes [at, at + length) of the drawing in memory.
    void RemoveFromStream(std::uint8_t* at, std::int32_t length);
    bool IsEmptyObject(std::uint8_t* object) const;
    void ResetPatternPrototype();
    void ReportCorrupted();

    tDrawingDocument& m_engine;
    std::vector<tDrawingEntry> m_table;
    std::vector<tStoreBlock> m_memoryStores;  // side table of "." stores
    int m_currentDrawing = -1;
    bool m_changed = false;
    bool m_touched = false;
    tStoreBlock m_work;
    std::uint8_t* m_drawStart = nullptr;
    std::uint8_t* m_top = nullptr;
    std::vector<std::uint8_t> m_current;
    std::size_t m_currentEnd = 0;
    std::vector<std::uint8_t> m_scratch;
    std::int32_t m_objectCounter = 1;
    std::uint16_t m_loadMark = 0;
    StyleListbyHandle m_blocks{"BLOCKS"};
    std::vector<std::uint8_t> m_geometry;
    std::int32_t m_geometryBase = 0;
    std::int32_t m_geometryTop = 0;
    bool m_closing = false;
};
