#pragma once
// The undo and redo lists of a drawing: rings of whole-object copies in
// steps. A step begins with a marker (a null entry); each copy is the
// object's byte image (header and elements), found again by the sequence
// number in its header, never by address. A copy of a bare header records an
// object that did not exist yet or is to be emptied.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

inline constexpr std::uint32_t kUndoCapacity = 1000;
// A step recording more objects than this is given up (the capacity less 3).
inline constexpr std::int32_t kUndoStepLimit = 997;

class CAD_EXPORT tUndoList {
public:
    // An empty list of kUndoCapacity slots.
    tUndoList();
    // Frees what the list holds and allocates capacity empty slots (none for
    // 0). Without memory the warning is reported and the list stays without
    // slots, so every push fails: -1; else 0.
    int Init(std::uint32_t capacity = kUndoCapacity);
    // A zero-filled copy of length bytes of source, or a step marker without a
    // source. A full ring drops its oldest entries up to and including the
    // first marker. 0, or -1 without slots, for a negative length or without
    // memory for the copy (the list is then unchanged).
    int Push(std::int32_t length, const std::uint8_t* source);
    // The newest entry (empty for a marker or an empty list), which the caller owns.
    std::vector<std::uint8_t> Pop();
    // The newest entry left in place; null for a marker, an empty list or a
    // list without slots. Valid until the list next changes.
    const std::vector<std::uint8_t>* Top() const;
    bool IsEmpty() const { return m_top == m_bottom; }
    // Frees every entry; the slots stay. 0.
    int Clear();
    // Frees every entry and the slots: the list has none until the next Init. 0.
    int Free();
    std::uint32_t Capacity() const { return m_capacity; }
    // The copies of the newest step, oldest first.
    std::vector<std::vector<std::uint8_t>> NewestStep() const;
    // Every copy the list holds, to be changed in place (markers left out).
    template <typename F>
    void ForEachCopy(F&& change) {
        for (std::vector<std::uint8_t>& slot : m_slots)
            if (!slot.empty())
                change(slot);
    }
    // Changes on every push, pop and clear.
    std::uint64_t Generation() const { return m_generation; }

private:
    std::int32_t m_top = 0;
    std::int32_t m_bottom = 0;
    std::uint32_t m_capacity = 0;
    std::vector<std::vector<std::uint8_t>> m_slots;  // an empty slot is a marker
    std::uint64_t m_generation = 0;
};

// The undo state of one window.
struct tUndoStack {
    std::int32_t entryCount = 0;  // objects recorded in the current step
    std::int16_t stopped = 0;     // 1 when the current step was given up
    tUndoList undo;
    tUndoList redo;
    // Both lists empty, as for a new drawing.
    void Reset() {
        undo.Clear();
        redo.Clear();
        entryCount = 0;
        stopped = 0;
    }
};

// The first object of any virtual drawing, or the current object, whose
// sequence number is that; null for none. The drawing holding it stays loaded.
CAD_EXPORT std::uint8_t* cadFindObjectBySequence(tDrawingDocument& document, std::int32_t sequence);

// What restoring a step did.
struct tUndoRestore {
    std::int32_t restored = 0;     // copies put back
    bool currentRestored = false;  // one of them was the object being built
    std::int32_t failed = 0;       // copies that found no room in the drawing
};

// Restores the newest step of `from` (the undo list for UNDO, the redo list
// for REDO) and records the objects' present states as one step of `to`.
// Live objects are rewritten where they lie, so the draw order holds; copies
// of objects no longer in the drawing are appended in the order they were
// recorded. A restored object being built that is hatched is closed when
// closeHatched is set. False when `from` is empty.
CAD_EXPORT bool cadRestoreUndoStep(tDrawingDocument& document, tUndoList& from, tUndoList& to,
                                   bool closeHatched, tUndoRestore& result);
