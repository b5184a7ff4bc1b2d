/*
 * Keeps numbered handles with a square hit area, and references that lead back to stored elements.
 * Handles fill a fixed table, references a separate list with its own limit. A reference holds
 * offsets instead of pointers, so it can be resolved after another drawing was selected, and it
 * can carry its own copy of the record.
 */
#include "cad/engine/handle_list.h"

#include <cmath>
#include <new>

#include "cad/base/message_boxes.h"
#include "cad/store/drawing_document.h"
#include "cad/store/record_header.h"

bool tHandle::Hit(double px, double py, double halfSize) const {
    // The edges count: a handle at (10, 10) with half size 2 is hit at (12, 8).
    return std::abs(px - x) <= halfSize && std::abs(py - y) <= halfSize;
}

void tElementRef::Set(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element) {
    tVirtualDrawing& vd = document.GetVirtualDrawing();
    FreeCopy();
    // Drawing -1 stands for the current object. Such a reference resolves to whichever object is
    // current at that time.
    if (vd.IsCurrentObject(object)) {
        drawing = -1;
        objectOffset = 0;
    } else {
        drawing = vd.GetCurrentDrawing();
        objectOffset = static_cast<std::int32_t>(object - vd.DrawingStart());
    }
    // Holds only when element lies inside the object passed with it.
    elementOffset = static_cast<std::int32_t>(element - object);
}

std::uint8_t* tElementRef::GetObject(tDrawingDocument& document) const {
    tVirtualDrawing& vd = document.GetVirtualDrawing();
    if (drawing < 0)
        return vd.CurrentObject();
    // Resolving can switch the current drawing as a side effect. A non-zero result from
    // SelectDrawing is a failure and gives null.
    if (drawing != vd.GetCurrentDrawing() && vd.SelectDrawing(drawing) != 0)
        return nullptr;
    return vd.DrawingStart() + objectOffset;
}

std::uint8_t* tElementRef::GetElement(tDrawingDocument& document) const {
    std::uint8_t* object = GetObject(document);
    return object != nullptr ? object + elementOffset : nullptr;
}

bool tElementRef::SaveCopy(tDrawingDocument& document) {
    FreeCopy();
    const std::uint8_t* element = GetElement(document);
    if (element == nullptr)
        return false;
    const std::int32_t length = cadRecordLength(element);
    // Anything shorter than a header cannot be a whole record, so no copy is made.
    if (length < RecordHeaderLayout::kSize)
        return false;
    try {
        // Four zero bytes remain after the copied record.
        m_copy.assign(static_cast<std::size_t>(length) + 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::copy(element, element + length, m_copy.begin());
    return true;
}

void tElementRef::FreeCopy() {
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<std::uint8_t>().swap(m_copy);
}

tHandleList::tHandleList() {
    try {
        // AddReference stops at this same limit, so within the reserved room adding does not move
        // references handed out earlier.
        m_references.reserve(kMaxElementRefs);
        m_tableAllocated = true;
    } catch (const std::bad_alloc&) {
        cadLowMemoryBox("Handle List Construct");
    }
}

// Handle entries stay in the table until they are overwritten, and the references are not touched;
// ClearReferences drops those.
void tHandleList::Reset() {
    count = 0;
    frameCount = 0;
}

tHandle* tHandleList::AddHandle(double x, double y, int kind, int size) {
    if (count >= kHandleLimit)
        return nullptr;
    tHandle& handle = m_entries[static_cast<std::size_t>(count++)];
    // The slot may hold an earlier handle, so fields not set below are put back to their defaults.
    handle = tHandle{};
    handle.x = x;
    handle.y = y;
    handle.kind = kind;
    handle.size = static_cast<std::int16_t>(size);
    return &handle;
}

tHandle* tHandleList::GetHandle(int n) {
    // Numbers run from 1 to count; handle 1 is entry 0.
    if (n < 1 || n > count)
        return nullptr;
    return &m_entries[static_cast<std::size_t>(n - 1)];
}

tElementRef* tHandleList::AddReference() {
    if (!m_tableAllocated || ReferenceCount() >= kMaxElementRefs)
        return nullptr;
    return &m_references.emplace_back();
}

void tHandleList::ClearReferences() {
    m_references.clear();
}
