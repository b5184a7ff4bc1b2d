/*
 * Records copies of objects in a ring of byte vectors and puts a recorded step back into the
 * drawing. An empty entry is a marker that opens a step, and the copies pushed after it belong to
 * that step. cadRestoreUndoStep takes the newest step off one list, records the present state of
 * the same objects as a step on the other, and matches objects to copies by sequence number, not
 * by address. Calling it with the two lists exchanged therefore reverses the restore.
 */
#include "cad/store/undo_stack.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

#include "cad/base/notices.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"

// ---- The ring ----

tUndoList::tUndoList() {
    Init();
}

// The old list is freed first, so its entries are gone even when the new allocation fails; the
// capacity is then 0 and Push refuses everything.
int tUndoList::Init(std::uint32_t capacity) {
    Free();
    try {
        m_slots.assign(capacity, {});
        m_capacity = capacity;
    } catch (const std::bad_alloc&) {
        m_slots = {};
        m_capacity = 0;
        cadReport(tNoticeKind::Warning, "Not enough memory for undo stack");
        return -1;
    }
    return 0;
}

// A null source pushes a marker, and so does a length of 0, since both leave an empty vector in
// the slot.
int tUndoList::Push(std::int32_t length, const std::uint8_t* source) {
    if (m_capacity == 0 || (source != nullptr && length < 0))
        return -1;
    // The copy first, so that a failed one leaves the list as it was.
    std::vector<std::uint8_t> copy;
    if (source != nullptr) {
        try {
            copy.assign(static_cast<std::size_t>(length), 0);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        std::memcpy(copy.data(), source, static_cast<std::size_t>(length));
    }
    ++m_generation;
    const auto next = [this](std::int32_t slot) {
        return static_cast<std::int32_t>((slot + 1) % m_capacity);
    };
    // The slot at m_bottom stays empty so that equal indices can mean an empty list; a ring of 5
    // slots thus holds 4 entries.
    m_top = next(m_top);
    if (m_top == m_bottom) {
        // Full: the oldest entries go up to and including the first marker,
        // whose slot becomes the empty bottom one.
        for (;;) {
            m_bottom = next(m_bottom);
            std::vector<std::uint8_t>& slot = m_slots[static_cast<std::size_t>(m_bottom)];
            const bool marker = slot.empty();
            std::vector<std::uint8_t>().swap(slot);
            // The second test keeps m_bottom from running onto the slot of the new entry: with 4
            // slots, three copies and no marker, all three are dropped and the new entry stays
            // alone.
            if (marker || next(m_bottom) == m_top)
                break;
        }
    }
    m_slots[static_cast<std::size_t>(m_top)] = std::move(copy);
    return 0;
}

// An empty result means either a marker or an empty list, so a caller that must tell them apart
// asks IsEmpty first.
std::vector<std::uint8_t> tUndoList::Pop() {
    if (IsEmpty())
        return {};
    ++m_generation;
    std::vector<std::uint8_t> entry = std::move(m_slots[static_cast<std::size_t>(m_top)]);
    // A moved-from vector has no guaranteed content, and a vacated slot must read as empty.
    m_slots[static_cast<std::size_t>(m_top)].clear();
    // Adding the capacity before stepping back keeps the index from going below zero: with 5
    // slots, slot 0 leads to slot 4.
    m_top = static_cast<std::int32_t>((m_top + m_capacity - 1) % m_capacity);
    return entry;
}

const std::vector<std::uint8_t>* tUndoList::Top() const {
    if (m_capacity == 0)
        return nullptr;
    const std::vector<std::uint8_t>& entry = m_slots[static_cast<std::size_t>(m_top)];
    return entry.empty() ? nullptr : &entry;
}

int tUndoList::Clear() {
    ++m_generation;
    for (std::vector<std::uint8_t>& slot : m_slots)
        std::vector<std::uint8_t>().swap(slot);
    m_top = m_bottom = 0;
    return 0;
}

int tUndoList::Free() {
    Clear();
    m_slots = {};
    m_capacity = 0;
    return 0;
}

// Copies without popping. It collects from the newest entry back to the marker, or to m_bottom
// when the marker has already been dropped, then returns the copies oldest first.
std::vector<std::vector<std::uint8_t>> tUndoList::NewestStep() const {
    std::vector<std::vector<std::uint8_t>> step;
    for (std::int32_t slot = m_top; slot != m_bottom;
         slot = static_cast<std::int32_t>((slot + m_capacity - 1) % m_capacity)) {
        const std::vector<std::uint8_t>& entry = m_slots[static_cast<std::size_t>(slot)];
        if (entry.empty())
            break;
        step.push_back(entry);
    }
    return {step.rbegin(), step.rend()};
}

// ---- Finding and restoring objects ----

namespace {

std::int32_t SequenceOf(const std::uint8_t* object) {
    return tPatternHeader(const_cast<std::uint8_t*>(object)).GetSequence();
}

// A bare header of the object, saying so in its length: what is recorded
// for an object that did not exist.
std::vector<std::uint8_t> BareHeader(const std::uint8_t* object) {
    std::vector<std::uint8_t> header(object, object + kPatternHeaderLength);
    tPatternHeader(header.data()).SetObjectLength(kPatternHeaderLength);
    return header;
}

struct tRestoreWalk {
    std::vector<std::vector<std::uint8_t>>* copies;
    std::unordered_map<std::int32_t, std::size_t> bySequence;  // the copy each object gets
    // Starts out true for every copy; only the first copy of each sequence number is set to false,
    // so later duplicates are neither restored nor appended.
    std::vector<bool> done;
    std::size_t left = 0;
    tUndoList* to;
    bool recording = true;
    std::vector<std::size_t> toAppend;
    std::uint8_t* currentRestored = nullptr;
    tUndoRestore* result;
};

void Record(tRestoreWalk& c, std::int32_t length, const std::uint8_t* object) {
    if (c.recording && c.to->Push(length, object) != 0) {
        // Without memory the other list is dropped; the restore goes on.
        c.to->Clear();
        c.recording = false;
    }
}

void RestoreVisit(tPatternWalk* walk) {
    auto& c = *static_cast<tRestoreWalk*>(walk->data);
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    auto found = c.bySequence.find(SequenceOf(object));
    if (found == c.bySequence.end() || c.done[found->second])
        return;
    const std::size_t index = found->second;
    const std::vector<std::uint8_t>& copy = (*c.copies)[index];
    const std::int32_t length = static_cast<std::int32_t>(copy.size());
    c.done[index] = true;
    --c.left;
    if (vd.IsCurrentObject(object)) {
        // Appending an element to the open object does not change the length in its header, so the
        // size comes from CurrentObjectEnd. Recording comes first because the restore overwrites
        // these bytes.
        Record(c, static_cast<std::int32_t>(vd.CurrentObjectEnd() - object), object);
        if (vd.RestoreCurrentObject(copy.data(), length) == 0) {
            c.currentRestored = object;
            ++c.result->restored;
        } else {
            ++c.result->failed;
        }
    } else {
        Record(c, tPatternHeader(object).GetObjectLength(), object);
        if (vd.ReplacePattern(object, copy.data(), length) == 0) {
            ++c.result->restored;
        } else {
            // No room where it lies: it goes to the end of the drawing.
            vd.DeletePattern(object);
            c.toAppend.push_back(index);
            // The deletion moved the next object to this address, so the walk gets a different
            // continue code.
            walk->continueCode = 0;
        }
    }
    if (c.left == 0)
        walk->continueCode = -1;
}

}  // namespace

std::uint8_t* cadFindObjectBySequence(tDrawingDocument& document, std::int32_t sequence) {
    struct tFind {
        std::int32_t sequence;
        std::uint8_t* object = nullptr;
    } find{sequence};
    tPatternWalk walk;
    walk.data = &find;
    document.ForEachPattern(
        [](tPatternWalk* w) {
            auto& f = *static_cast<tFind*>(w->data);
            if (SequenceOf(w->object) != f.sequence)
                return;
            f.object = w->object;
            w->continueCode = -1;
        },
        &walk);
    return find.object;
}

bool cadRestoreUndoStep(tDrawingDocument& document, tUndoList& from, tUndoList& to, bool closeHatched,
                        tUndoRestore& result) {
    result = tUndoRestore();
    if (from.IsEmpty())
        return false;
    // The step newest first, up to its marker.
    std::vector<std::vector<std::uint8_t>> copies;
    while (!from.IsEmpty()) {
        std::vector<std::uint8_t> entry = from.Pop();
        if (entry.empty())
            break;
        copies.push_back(std::move(entry));
    }
    if (copies.empty())
        return true;
    // Oldest first; an object recorded twice gets its oldest copy.
    std::reverse(copies.begin(), copies.end());
    tRestoreWalk c{&copies, {}, std::vector<bool>(copies.size(), true), 0, &to, true, {}, nullptr, &result};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // emplace keeps the first index for a sequence number: copies numbered 7, 9, 7 leave
        // copies 0 and 1 pending and left at 2.
        if (c.bySequence.emplace(SequenceOf(copies[i].data()), i).second) {
            c.done[i] = false;
            ++c.left;
        }
    }
    // The marker goes in before the walk so that everything recorded during this restore lies
    // above it as one step.
    Record(c, 0, nullptr);
    tPatternWalk walk;
    walk.data = &c;
    document.ForEachPattern(RestoreVisit, &walk);

    tVirtualDrawing& vd = document.GetVirtualDrawing();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!c.done[i]) {
            // The walk did not meet this object, so it does not exist now. Its bare header lets
            // the reverse restore cut the object back to one without elements.
            const std::vector<std::uint8_t> header = BareHeader(copies[i].data());
            Record(c, kPatternHeaderLength, header.data());
            c.toAppend.push_back(i);
        }
    }
    // Objects that did not fit were added in the order of the walk; sorting brings back the order
    // in which they were recorded.
    std::sort(c.toAppend.begin(), c.toAppend.end());
    for (std::size_t i : c.toAppend) {
        if (vd.AppendObject(copies[i].data()) == 0) {
            ++result.restored;
        } else {
            ++result.failed;
        }
    }
    if (c.currentRestored) {
        result.currentRestored = true;
        // Closing the hatched object moves it out of the current buffer into the stream of a
        // changeable drawing.
        if (closeHatched && tPatternHeader(vd.CurrentObject()).GetHatch() != 0)
            vd.addpat("_");
    }
    if (result.failed > 0)
        cadReport(tNoticeKind::Error, "%d objects could not be put back: no room in the drawing",
                  static_cast<int>(result.failed));
    vd.SetChanged(true);
    document.SetDataDirty(true);
    return true;
}
