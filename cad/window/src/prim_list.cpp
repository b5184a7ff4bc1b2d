/*
 * Walks the stored records of every virtual drawing, then of the open current object, and loads
 * those that pass a filter into the primitive buffer. Step moves the position on by one record,
 * Matches tests the record, and Next repeats both until a match or the end. The buffer object owns
 * at most one list, so opening a new one ends the old, and calls taking a handle compare it with
 * m_listId. The other calls find an element by identifier or position, or count elements. List and
 * found-record pointers lead straight into drawing memory, so they must be dropped when that
 * memory changes.
 */
#include "prim_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_vector.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_extents.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/window/entity_statistics.h"
#include "cad/window/prim_buffer.h"

namespace {

CadRect ObjectBox(const std::uint8_t* object) {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    return {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY), h.Get(PatternLayout::kMaxX),
            h.Get(PatternLayout::kMaxY)};
}

// Measures one element by letting cadExtendObjectExtents grow an emptied copy of its object's
// header. Working on the copy keeps the drawing's own header unchanged.
CadRect ElementBox(tDrawingDocument& document, const std::uint8_t* object, const std::uint8_t* element) {
    std::uint8_t scratch[kPatternHeaderLength];
    std::memcpy(scratch, object, sizeof scratch);
    // Without this the result would include the box of the whole object.
    tPatternHeader(scratch).SetEmptyExtents();
    cadExtendObjectExtents(&document, scratch, element);
    return ObjectBox(scratch);
}

}  // namespace

// Applies the filter's tests in turn; each unset one lets everything through. An object's header
// passes the kind test whatever kind is wanted, so callers tell headers from elements by the
// record type returned.
bool tPrimList::Matches(const std::uint8_t* object, const std::uint8_t* record) const {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    const bool isHeader = record == object;
    if (m_filter.kind != 0 && !isHeader && cadRecordType(record) != m_filter.kind)
        return false;
    // Layers belong to objects, so an element is judged by the layer in its object's header.
    if (m_filter.layer != -1 && h.GetLayer() != m_filter.layer)
        return false;
    if (m_filter.visibleOnly && !m_engine.GetLayerTable().IsVisible(h.GetLayer()))
        return false;
    if (m_filter.selectedOnly) {
        // A header counts as selected with any nonzero mark, an element only when its selection
        // value is exactly 1.
        if (isHeader ? h.GetMark() == 0 : tRecordFlags(const_cast<std::uint8_t*>(record)).GetSelection() != 1)
            return false;
    }
    if (m_filter.identifier != 0 && cadGet<std::int32_t>(record, 6) != m_filter.identifier)
        return false;
    if (!m_filter.areaGiven)
        return true;
    const CadRect box = ObjectBox(object);
    // A hatched object is judged by its whole box, for header and elements alike, and areaMode is
    // not consulted.
    if (h.GetHatch() != 0)
        return !box.DisjointFrom(m_filter.area);
    // Mode 1 wants elements wholly inside the area, 2 those that meet it, 0 those clear of it. The
    // object's box is tested first, which saves measuring elements of objects that cannot qualify.
    switch (m_filter.areaMode) {
        case 1:
            if (box.DisjointFrom(m_filter.area))
                return false;
            if (!isHeader) {
                const CadRect e = ElementBox(m_engine, object, record);
                const CadRect& a = m_filter.area;
                // Strict comparisons: with an area from 0 to 100, an element whose right edge is
                // at 100 is not inside.
                return e.left > a.left && e.bottom > a.bottom && e.right < a.right && e.top < a.top;
            }
            return true;
        case 2:
            if (box.DisjointFrom(m_filter.area))
                return false;
            return isHeader || !ElementBox(m_engine, object, record).DisjointFrom(m_filter.area);
        case 0:
            if (!box.DisjointFrom(m_filter.area))
                return false;
            return isHeader || ElementBox(m_engine, object, record).DisjointFrom(m_filter.area);
        default:
            return true;
    }
}

// Keeps its place as a drawing number and two offsets, and works out the pointers again on each
// call. An object offset of -1 means the drawing has not been entered yet.
std::uint8_t* tPrimList::Step() {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    for (;;) {
        if (m_inCurrent) {
            std::uint8_t* object = vd.CurrentObject();
            const std::int32_t length = tPatternHeader(object).GetObjectLength();
            // The first visit yields the header at offset 0; later ones move past the record
            // returned last.
            m_recordOffset = m_started ? m_recordOffset + cadRecordLength(object + m_recordOffset) : 0;
            if (!m_started)
                m_started = true;
            if (m_recordOffset >= length || length < kPatternHeaderLength)
                return nullptr;
            m_object = object;
            return object + m_recordOffset;
        }
        if (m_drawing >= vd.GetDrawingCount()) {
            m_inCurrent = true;
            m_started = false;
            continue;
        }
        // The offsets count from the first object in memory, so the drawing must be selected
        // before they are used. A drawing that cannot be selected ends the walk.
        if (vd.GetCurrentDrawing() != m_drawing && vd.SelectDrawing(m_drawing) != 0)
            return nullptr;
        std::uint8_t* first = vd.FirstObject();
        const std::int32_t top = static_cast<std::int32_t>(vd.TopOfObjects() - first);
        if (m_objectOffset < 0) {
            m_objectOffset = 0;
            m_recordOffset = 0;
        } else {
            std::uint8_t* object = first + m_objectOffset;
            const std::int32_t length = tPatternHeader(object).GetObjectLength();
            // In an object of length 400, once the record offset reaches 400 the object offset
            // grows by 400 and the record offset returns to 0, the next object's header. Objects
            // entered here have at least a header's length, so the walk always moves forward.
            m_recordOffset += cadRecordLength(object + m_recordOffset);
            if (m_recordOffset >= length) {
                m_objectOffset += length;
                m_recordOffset = 0;
            }
        }
        // Fewer bytes than a header means no further object in this drawing.
        if (m_objectOffset >= top || top - m_objectOffset < kPatternHeaderLength) {
            ++m_drawing;
            m_objectOffset = -1;
            continue;
        }
        // An object shorter than its own header is damaged: nothing after it can be found.
        if (tPatternHeader(first + m_objectOffset).GetObjectLength() < kPatternHeaderLength)
            return nullptr;
        m_object = first + m_objectOffset;
        return m_object + m_recordOffset;
    }
}

std::uint8_t* tPrimList::Next(std::uint8_t*& object) {
    while (!m_finished) {
        std::uint8_t* record = Step();
        if (record == nullptr) {
            // Remembered, so that Step is not called again from a position past the last record.
            m_finished = true;
            break;
        }
        if (Matches(m_object, record)) {
            m_record = record;
            object = m_object;
            return record;
        }
    }
    // With no current record, gsUpdateCurrentPrim answers -7 after the end of the walk.
    m_record = nullptr;
    return nullptr;
}

long tPrimBuffer::gsGetListHandle(short kind, short layer, short visibleOnly, double x1, double y1, double x2,
                                  double y2, short areaMode, short selectedOnly) {
    tPrimFilter filter;
    filter.kind = kind;
    filter.layer = layer;
    filter.visibleOnly = visibleOnly;
    filter.areaMode = areaMode;
    filter.selectedOnly = selectedOnly;
    // The area counts only when all four coordinates differ from 0 by more than 1e-12; a single 0
    // among them leaves the walk without an area test.
    auto given = [](double v) { return v > 1e-12 || v < -1e-12; };
    if (given(x1) && given(y1) && given(x2) && given(y2)) {
        m_engine.WorldToDrawing(x1, y1);
        m_engine.WorldToDrawing(x2, y2);
        filter.area = {x1, y1, x2, y2};
        filter.areaGiven = true;
    }
    m_list = std::make_unique<tPrimList>(m_engine, filter);
    // Numbers count upward, so the handle of a replaced list no longer matches.
    m_listId = m_nextListId++;
    return static_cast<long>(m_listId);
}

// Gives -6 for a handle that is not the open list's, 0 at the end, and otherwise the type of the
// record just loaded.
int tPrimBuffer::gsGetNextPrim(long handle) {
    if (!m_list || handle != m_listId)
        return -6;
    std::uint8_t* object = nullptr;
    std::uint8_t* record = m_list->Next(object);
    if (record == nullptr)
        return 0;
    LoadElement(record, tPatternHeader(object).GetLayer());
    return cadRecordType(record);
}

// Writes the buffer over the record the list returned last, so an edit must come before the next
// gsGetNextPrim, which replaces both.
int tPrimBuffer::gsUpdateCurrentPrim(long handle) {
    if (!m_list || handle != m_listId)
        return -6;
    const std::uint8_t* b = m_buffer.data();
    // Step finds the next object by this length, so a header with length 0 must not reach the
    // drawing.
    if (cadRecordType(b) == kRecPatternHeader &&
        tPatternHeader(const_cast<std::uint8_t*>(b)).GetObjectLength() == 0)
        return -8;
    std::uint8_t* target = m_list->CurrentRecord();
    if (target == nullptr)
        return -7;
    const int result = StoreElement(target);
    if (result == 0)
        m_engine.GetVirtualDrawing().SetChanged(true);
    return result;
}

int tPrimBuffer::gsFreeListHandle(long handle) {
    if (!m_list || handle != m_listId)
        return -6;
    m_list.reset();
    m_listId = 0;
    return 0;
}

int tPrimBuffer::gsGetPrimByID(long identifier) {
    // An identifier of 0 in the filter means no test, which would match the first record of all.
    if (identifier <= 0)
        return 0;
    tPrimFilter filter;
    filter.identifier = static_cast<std::int32_t>(identifier);
    // The search below may select another drawing, which an open list's record pointer would not
    // survive.
    m_list.reset();
    m_listId = 0;
    tPrimList walk(m_engine, filter);
    std::uint8_t* object = nullptr;
    std::uint8_t* record = walk.Next(object);
    if (record == nullptr)
        return 0;
    LoadElement(record, tPatternHeader(object).GetLayer());
    return cadRecordType(record);
}

int tPrimBuffer::gsCountPrim(short type) {
    if (type < 3 || type > 48)
        return -999;
    // Counter t + 1 holds type t; type 39 (block headers) reads the block count.
    tEntityTable counts{};
    cadCountDrawingEntities(m_engine, counts);
    // Type 3 reads counter 4 and type 48 reads counter 49.
    return counts[static_cast<std::size_t>(type) + 1];
}

int tPrimBuffer::gsCountSelected(short kind, double& minX, double& minY, double& maxX, double& maxY) {
    // Kind 0 asks for the total; kinds above 48 are taken as 48 and negative ones as 1.
    const int wanted = kind > 48 ? 48 : kind < 0 ? 1 : kind;
    cadUpdateHandles(m_engine, 1);
    const tSelectionCounters& counters = m_engine.selectionCounters;
    minX = minY = maxX = maxY = 0;
    if (counters.count > 0) {
        minX = m_engine.DrawingToWorldLength(counters.extents[0]);
        minY = m_engine.DrawingToWorldLength(counters.extents[1]);
        maxX = m_engine.DrawingToWorldLength(counters.extents[2]);
        maxY = m_engine.DrawingToWorldLength(counters.extents[3]);
    }
    return wanted == 0 ? counters.count : counters.perKind[static_cast<std::size_t>(wanted)];
}

// Expects x and y in drawing units, so callers convert first. Every miss returns -1 with null
// pointers and a distance of 9.9e100, because these are set before the first test.
int tPrimBuffer::FindNearestElement(short kind, double x, double y, double& distance, std::uint8_t*& object,
                                    std::uint8_t*& element) {
    // Near is what meets the square reaching a tenth of the view width each side.
    tElementPicks picks;
    const double found = cadNearestElementInBox(m_engine, x, y, kind, picks);
    distance = 9.9e100;
    object = element = nullptr;
    if (found >= kNothingFound || !picks.first.found)
        return -1;
    if (!cadLoadPick(m_engine, picks.first, object, element) || object == nullptr || element == nullptr)
        return -1;
    distance = found;
    return cadRecordType(element);
}

int tPrimBuffer::gsNearestPrimDistance(short kind, double x, double y, double& distance) {
    m_engine.WorldToDrawing(x, y);
    std::uint8_t *object = nullptr, *element = nullptr;
    const int type = FindNearestElement(kind, x, y, distance, object, element);
    if (type < 0)
        return -1;
    // Set only after a hit; a miss leaves the previously found record in place.
    m_foundObject = object;
    m_foundRecord = element;
    LoadElement(element, tPatternHeader(object).GetLayer());
    return type;
}

int tPrimBuffer::gsNearestPrim(short kind, double x, double y) {
    double distance;
    return gsNearestPrimDistance(kind, x, y, distance);
}

int tPrimBuffer::gsUpdateCurrentPrim(char* object, char* record) {
    if (object == nullptr || record == nullptr)
        return 0;
    return StoreElement(reinterpret_cast<std::uint8_t*>(record));
}

void tPrimBuffer::ForgetDrawingPointers() {
    m_list.reset();
    m_listId = 0;
    m_foundObject = m_foundRecord = nullptr;
}

int tPrimBuffer::gsSelectById(long identifier) {
    char line[64];
    std::snprintf(line, sizeof line, "#GISSELECTBYID %ld", identifier);
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    // An earlier pick must not pass for this one.
    vd.foundDrawing = -1;
    vd.foundObject = vd.foundElement = nullptr;
    const int result = m_engine.ExecuteCommandLine(line);
    // The pointers the verb left refer to the drawing it found, which must be the selected one
    // before they are followed.
    if (vd.foundDrawing >= 0 && vd.foundDrawing != vd.GetCurrentDrawing() &&
        vd.SelectDrawing(vd.foundDrawing) != 0)
        return result;
    // The verb answers -1 whether or not it found the element: what it put in
    // the first pick register, when it carries the identifier, is the answer.
    if (vd.foundObject != nullptr && vd.foundElement != nullptr &&
        cadGet<std::int32_t>(vd.foundElement, 6) == static_cast<std::int32_t>(identifier)) {
        m_foundObject = vd.foundObject;
        m_foundRecord = vd.foundElement;
        LoadElement(vd.foundElement, tPatternHeader(vd.foundObject).GetLayer());
        return cadRecordType(vd.foundElement);
    }
    return result;
}
